// input_reader: line parsers over string_views, so a long line is scanned once and never
// copied piece by piece (cutting the rest of the line after each comma would be quadratic), nor
// copied whole to append a comma.
#include "core/input_reader.h"

#include <cassert>
#include <string>

namespace dekompviz {

namespace {

// Inserts name unless it is already there. A repeated name costs a comparison, not an
// allocation: a line that repeats a few names millions of times builds no node per piece.
void addName(AttributumSetT& names, std::string_view name) {
  std::string key(name);
  const auto it = names.lower_bound(key);
  if (it == names.end() || *it != key) names.emplace_hint(it, std::move(key));
}

// What readAttributumSet reads from list + ",", without copying list to append the comma: on a
// 50 MB line that copy would be another 50 MB.
AttributumSetT readNevek(std::string_view list) {
  AttributumSetT result;
  forEachName(list, [&](std::string_view name) { addName(result, name); });
  return result;
}

}  // namespace

std::string trimString(std::string_view str) { return std::string(trimView(str)); }

AttributumSetT readAttributumSet(std::string_view line) {
  // The text after the last comma is not a name here.
  const size_t last_comma = line.rfind(',');
  return last_comma == std::string_view::npos ? AttributumSetT{}
                                              : readNevek(line.substr(0, last_comma));
}

std::string eleje(std::string_view fuggoseg) { return trimString(cutSides(fuggoseg).bal); }

std::string vege(std::string_view fuggoseg) { return trimString(cutSides(fuggoseg).jobb); }

// The sides as eleje and vege cut them: the names are trimmed one by one, so trimming a side
// first would change nothing.
FuggosegT readFuggoseg(std::string_view line) {
  const SidesView sides = cutSides(line);
  return FuggosegT{readNevek(sides.bal), readNevek(sides.jobb)};
}

namespace {

// Sets a stream to throw on badbit for the lifetime of the guard. A stream catches every
// exception inside its operations and turns it into badbit, so an allocation failure inside
// a read or inside a growing string stream would otherwise look like a read or write error;
// with badbit in the mask the stream rethrows the original exception instead, and
// std::bad_alloc reaches main as what it is.
class RethrowGuard {
 public:
  // A stream that is bad already would throw at once; it stays as it is, and the reader
  // reports it as it finds it.
  explicit RethrowGuard(std::ios& s) : s_(s), mask_(s.exceptions()) {
    if (!s.bad()) s.exceptions(mask_ | std::ios::badbit);
  }
  ~RethrowGuard() {
    // Restoring a mask never throws here: the old mask is a subset of the current one.
    try {
      s_.exceptions(mask_);
    } catch (...) {
    }
  }
  RethrowGuard(const RethrowGuard&) = delete;
  RethrowGuard& operator=(const RethrowGuard&) = delete;

 private:
  std::ios& s_;
  std::ios::iostate mask_;
};

}  // namespace

OlvasasT read_input(std::istream& input, VagasokT& vagasok, FuggosegSetT& fuggosegek,
                    std::ostream& output) {
  CompactInput in;
  const OlvasasT how = read_input(input, in, output);
  // What was read is kept whichever way the reading ends.
  toSets(in, vagasok, fuggosegek);
  return how;
}

OlvasasT read_input(std::istream& input, CompactInput& in, std::ostream& output) {
  assert(input.good());
  const RethrowGuard input_guard(input);
  const RethrowGuard output_guard(output);
  CompactReader reader(in, [&output](std::string_view bytes) {
    try {
      output.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    } catch (const std::ios::failure&) {
      return false;
    }
    return static_cast<bool>(output);
  });
  // On a read error the report keeps the echo of the lines complete before it.
  const auto read_error = [&] {
    reader.flushEcho();
    return OlvasasT::kOlvasasiHiba;
  };
  // Line by line, so that a read error stops at a line boundary: getline leaves nothing behind
  // half read, where a block read that fails part way does not say how much it delivered.
  std::string line;
  try {
    while (true) {
      try {
        std::getline(input, line);
      } catch (const std::ios::failure&) {
        return read_error();
      }
      // A directory or a device error sets badbit without eofbit; a loop that waited for end of
      // file alone would spin forever on it.
      if (input.bad() || (input.fail() && !input.eof())) return read_error();
      if (input.eof()) {
        if (!reader.feed(line)) return OlvasasT::kIrasiHiba;
        break;
      }
      line.push_back('\n');
      if (!reader.feed(line)) return OlvasasT::kIrasiHiba;
    }
  } catch (const std::bad_alloc&) {
    // A line larger than memory: the lines before it are in the report, as on a read error.
    reader.flushEcho();
    throw;
  }
  if (!reader.finish()) return OlvasasT::kIrasiHiba;
  try {
    output.flush();
  } catch (const std::ios::failure&) {
    return OlvasasT::kIrasiHiba;
  }
  return output ? OlvasasT::kRendben : OlvasasT::kIrasiHiba;
}

}  // namespace dekompviz
