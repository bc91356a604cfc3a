// bit_set: sets of small integers as vectors of 64-bit words, bit a of word a / 64 standing for
// a: the closure caches keyed by masks and the key search's known keys test membership and
// inclusion with a few word operations each. Tested by tests/closure_engine_test.cpp and
// tests/course_test.cpp.
#ifndef DEKOMPVIZ_CORE_BIT_SET_H_
#define DEKOMPVIZ_CORE_BIT_SET_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace dekompviz {

using BitSet = std::vector<std::uint64_t>;

// The widest sets the closures keep as masks: up to 1024 names; beyond, they count.
constexpr std::uint32_t kMaxMaskWords = 16;

// The words a set over 0 .. n-1 takes.
inline size_t wordsFor(size_t n) { return (n + 63) / 64; }

inline void setBit(BitSet& s, std::uint32_t a) { s[a / 64] |= std::uint64_t{1} << (a % 64); }
inline void clearBit(BitSet& s, std::uint32_t a) { s[a / 64] &= ~(std::uint64_t{1} << (a % 64)); }
inline bool hasBit(const BitSet& s, std::uint32_t a) { return (s[a / 64] >> (a % 64)) & 1U; }

// The set of ids over words words, and back: the ids of a set, ascending.
BitSet bitsOf(const std::vector<std::uint32_t>& ids, size_t words);
std::vector<std::uint32_t> idsOf(const BitSet& s);

// A list of sets laid end to end, words words each, as the closures on masks keep their
// dependencies: appends the set of ids to it.
void appendBits(BitSet& sets, std::span<const std::uint32_t> ids, size_t words);

// How many ids s holds.
size_t bitCount(const BitSet& s);

// Whether every bit of a is in b. REQUIRES: a.size() <= b.size().
inline bool bitsWithin(const BitSet& a, const BitSet& b) {
  for (size_t w = 0; w < a.size(); ++w) {
    if ((a[w] & ~b[w]) != 0) return false;
  }
  return true;
}

// Whether a and b share a bit. REQUIRES: a.size() <= b.size().
inline bool bitsMeet(const BitSet& a, const BitSet& b) {
  for (size_t w = 0; w < a.size(); ++w) {
    if ((a[w] & b[w]) != 0) return true;
  }
  return false;
}

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_BIT_SET_H_
