// listing: plain stream output; '\n' rather than std::endl, since a flush per line costs a
// system call per line on a large dependency list.
#include "core/listing.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/name_order.h"

namespace dekompviz {

namespace {

// The listing's bytes before they are written: a block that grows only for a line longer than
// it. A name is copied in without the capacity check and the terminator that a std::string
// keeps up on every append.
struct Bytes {
  std::unique_ptr<char[]> data;
  size_t size = 0;
  size_t capacity = 0;

  // Room for n more bytes after size; the caller writes them and adds n to size.
  char* room(size_t n) {
    if (n > capacity - size) {
      const size_t grown = std::max(size + n, std::max(capacity * 2, CompactReader::kEchoBlock));
      std::unique_ptr<char[]> more(new char[grown]);
      if (size > 0) std::memcpy(more.get(), data.get(), size);
      data = std::move(more);
      capacity = grown;
    }
    return data.get() + size;
  }
  void add(std::string_view s) {
    std::memcpy(room(s.size()), s.data(), s.size());
    size += s.size();
  }
  std::string_view view() const { return {data.get(), size}; }
};

// Copies n bytes, sizeof(Word) <= n <= 2 sizeof(Word), as a head and a tail word that overlap.
template <typename Word>
inline void copyTwoWords(char* at, const char* p, size_t n) {
  Word head;
  Word tail;
  std::memcpy(&head, p, sizeof head);
  std::memcpy(&tail, p + n - sizeof tail, sizeof tail);
  std::memcpy(at, &head, sizeof head);
  std::memcpy(at + n - sizeof tail, &tail, sizeof tail);
}

// Copies name to at. Most names are 4 to 16 bytes: two overlapping reads and writes of a word
// (or half a word) copy those without a call, and without reading or writing past either end.
inline void copyName(char* at, std::string_view name) {
  const size_t n = name.size();
  if (n >= 8 && n <= 16) {
    copyTwoWords<std::uint64_t>(at, name.data(), n);
  } else if (n >= 4 && n < 8) {
    copyTwoWords<std::uint32_t>(at, name.data(), n);
  } else {
    std::memcpy(at, name.data(), n);
  }
}

}  // namespace

void kiirAttributumSet(std::ostream& out, const AttributumSetT& s) {
  for (const std::string& name : s) out << name << ',';
}

void kiiras(const VagasokT& v, const FuggosegSetT& f, std::ostream& out) {
  out << "Vagasok:\n";
  for (const AttributumSetT& vagas : v) {
    kiirAttributumSet(out, vagas);
    out << '\n';
  }
  out << "\nfuggosegek:\n";
  for (const FuggosegT& fuggoseg : f) {
    kiirAttributumSet(out, fuggoseg.left);
    out << " -> ";
    kiirAttributumSet(out, fuggoseg.right);
    out << '\n';
  }
}

bool kiiras(const CompactInput& in, const ByteWriter& write) {
  const std::vector<std::string_view>& names = in.nevek.names();
  // Unsigned byte order of the distinct names, once (name_order.h).
  const std::vector<AttrId> by_name = idsByName(names);
  std::vector<AttrId> rank(names.size());
  std::vector<std::string_view> ranked(names.size());
  for (AttrId r = 0; r < by_name.size(); ++r) {
    rank[by_name[r]] = r;
    ranked[r] = names[by_name[r]];
  }

  // A list's ranks, sorted, in one of two buffers as long as the longest list; then its bytes.
  size_t longest = 0;
  for (const IdLists* lists : {&in.vagasok, &in.bal, &in.jobb}) {
    for (size_t i = 0; i < lists->size(); ++i) longest = std::max(longest, (*lists)[i].size());
  }
  std::vector<AttrId> left_ranks(longest);
  std::vector<AttrId> right_ranks(longest);
  // Puts the ranks of ids, sorted, at ranks; returns the bytes that their names and commas
  // take. A list holds each name once already (compact_input.h).
  const auto rankList = [&](std::span<const AttrId> ids, AttrId* ranks) {
    size_t bytes = ids.size();
    for (size_t k = 0; k < ids.size(); ++k) {
      ranks[k] = rank[ids[k]];
      bytes += names[ids[k]].size();
    }
    sortIds(std::span<AttrId>(ranks, ids.size()));
    return bytes;
  };
  const auto putList = [&](const AttrId* ranks, size_t n, char* at) {
    for (size_t k = 0; k < n; ++k) {
      const std::string_view name = ranked[ranks[k]];
      copyName(at, name);
      at += name.size();
      *at++ = ',';
    }
    return at;
  };
  Bytes out;
  // Ends a line whose bytes fill out.room up to at, and writes out a full block.
  const auto endLine = [&](char* at) {
    *at++ = '\n';
    out.size = static_cast<size_t>(at - out.data.get());
    if (out.size < CompactReader::kEchoBlock) return true;
    const bool ok = write(out.view());
    out.size = 0;
    return ok;
  };
  out.add("Vagasok:\n");
  for (size_t i = 0; i < in.vagasok.size(); ++i) {
    const auto R = in.vagasok[i];
    const size_t bytes = rankList(R, left_ranks.data());
    if (!endLine(putList(left_ranks.data(), R.size(), out.room(bytes + 1)))) return false;
  }
  out.add("\nfuggosegek:\n");
  constexpr std::string_view kNyil = " -> ";
  for (size_t d = in.bal.size(); d-- > 0;) {  // newest first
    const auto X = in.bal[d];
    const auto Y = in.jobb[d];
    const size_t bytes = rankList(X, left_ranks.data()) + rankList(Y, right_ranks.data());
    char* at = putList(left_ranks.data(), X.size(), out.room(bytes + kNyil.size() + 1));
    std::memcpy(at, kNyil.data(), kNyil.size());
    if (!endLine(putList(right_ranks.data(), Y.size(), at + kNyil.size()))) return false;
  }
  return write(out.view());
}

}  // namespace dekompviz
