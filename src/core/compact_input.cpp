// compact_input: a line is classified, echoed and parsed the moment it is complete; the
// parsing primitives are line_syntax's, so every reader cuts names in one way.
#include "core/compact_input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/line_syntax.h"
#include "core/name_order.h"

namespace dekompviz {

CompactReader::CompactReader(CompactInput& into, ByteWriter echo, LineObserver observe)
    : into_(into), write_(std::move(echo)), observe_(std::move(observe)) {}

bool CompactReader::echoLine(std::string_view text, bool verbatim) {
  if (!write_) return true;
  // A line that the block holds with its line feed right after it echoes as those bytes: it
  // extends the run, which goes out uncopied, so the file is copied once, by the system.
  if (verbatim && run_.data() + run_.size() == text.data()) {
    run_ = std::string_view(run_.data(), run_.size() + text.size() + 1);
    return true;
  }
  // Whatever the run holds comes before this line.
  if (!endRun()) return false;
  if (verbatim) {
    run_ = std::string_view(text.data(), text.size() + 1);
    return true;
  }
  // A line too long for the block goes out on its own, so it is never copied a second time.
  if (echo_.size() + text.size() >= kEchoBlock) {
    if (!echo_.empty() && !write_(echo_)) return false;
    echo_.clear();
    if (text.size() >= kEchoBlock) {
      return write_(text) && write_("\n");
    }
  }
  echo_.append(text);
  echo_.push_back('\n');
  return true;
}

void CompactReader::list(IdLists& lists, std::string_view text) {
  NameTable& names = into_.nevek;
  in_list_.nextRound();
  forEachName(text, [&](std::string_view name) {
    const std::uint32_t id = names.intern(name);
    if (id >= in_list_.size()) in_list_.grow(names.size());
    if (in_list_.mark(id)) lists.ids.push_back(id);
  });
  lists.endList();
}

bool CompactReader::line(std::string_view text, bool last, bool in_block) {
  // Only a CR that stood before a '\n' is a line end; a CR at the very end of an unterminated
  // last line stays part of it.
  bool verbatim = in_block;
  if (!last && !text.empty() && text.back() == '\r') {
    text.remove_suffix(1);
    verbatim = false;
  }
  if (!echoLine(text, verbatim)) return false;
  if (first_) {
    text = stripBom(text);
    first_ = false;
  }
  ++lines_;
  LineKind kind = LineKind::kDependency;
  if (isBlank(text)) {
    vagasok_jonnek_ = false;
    kind = LineKind::kBlank;
  } else if (vagasok_jonnek_) {
    list(into_.vagasok, text);
    kind = LineKind::kComponent;
  } else {
    const SidesView sides = cutSides(text);
    list(into_.bal, sides.bal);
    list(into_.jobb, sides.jobb);
  }
  if (observe_) observe_(lines_, text, kind);
  return true;
}

bool CompactReader::feed(std::string_view block) {
  size_t at = 0;
  size_t lf = block.find('\n');
  if (!carry_.empty()) {
    if (lf == std::string_view::npos) {
      carry_.append(block);
      return true;
    }
    carry_.append(block.substr(0, lf));
    if (!line(carry_, false, false)) return false;
    carry_.clear();
    at = lf + 1;
    lf = block.find('\n', at);
  }
  for (; lf != std::string_view::npos; lf = block.find('\n', at)) {
    if (!line(block.substr(at, lf - at), false, true)) return false;
    at = lf + 1;
  }
  carry_.assign(block.substr(at));
  // The run is a view into the block, which the caller reuses.
  return endRun();
}

bool CompactReader::endRun() {
  // A long run goes out as it is, after the copied echo before it; a short one (a caller that
  // feeds a line at a time, a line between two that lost their CR) joins the copied echo, which
  // still leaves in blocks of about kEchoBlock.
  if (run_.empty()) return true;
  if (run_.size() < kEchoBlock / 2 && echo_.size() + run_.size() < kEchoBlock) {
    echo_.append(run_);
    run_ = {};
    return true;
  }
  return flushEcho();
}

bool CompactReader::finish() {
  if (!line(carry_, true, false)) return false;
  carry_.clear();
  carry_.shrink_to_fit();
  return flushEcho();
}

bool CompactReader::feedWhole(std::string_view bytes) {
  const size_t lf = bytes.rfind('\n');
  const size_t tail = lf == std::string_view::npos ? 0 : lf + 1;
  // Up to and including the last line feed, feed leaves nothing to carry.
  if (!feed(bytes.substr(0, tail))) return false;
  return line(bytes.substr(tail), true, false) && flushEcho();
}

bool CompactReader::flushEcho() {
  if (!write_) return true;
  if (!echo_.empty() && !write_(echo_)) return false;
  echo_.clear();
  if (!run_.empty() && !write_(run_)) return false;
  run_ = {};
  return true;
}

void sortListsByName(CompactInput& in) {
  const std::vector<AttrId> rank = nameRanks(in.nevek.names());
  for (IdLists* lists : {&in.vagasok, &in.bal, &in.jobb}) {
    for (size_t i = 0; i < lists->size(); ++i) {
      std::sort(lists->ids.begin() + lists->start[i], lists->ids.begin() + lists->start[i + 1],
                [&](AttrId a, AttrId b) { return rank[a] < rank[b]; });
    }
  }
}

AttributumSetT toSet(const CompactInput& in, std::span<const AttrId> ids) {
  AttributumSetT s;
  for (const AttrId a : ids) s.emplace(in.nevek[a]);
  return s;
}

void toSets(const CompactInput& in, VagasokT& vagasok, FuggosegSetT& fuggosegek) {
  for (size_t i = 0; i < in.vagasok.size(); ++i) vagasok.push_back(toSet(in, in.vagasok[i]));
  for (size_t d = 0; d < in.bal.size(); ++d) {
    fuggosegek.push_front(FuggosegT{toSet(in, in.bal[d]), toSet(in, in.jobb[d])});
  }
}

}  // namespace dekompviz
