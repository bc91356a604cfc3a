// hash: one hash for the short integer lists the analysis keys its tables by (id lists, bit
// masks, strongly connected component keys). FNV-1a over whole words, then a 64-bit finalizer
// (xor-shift, multiply, xor-shift), since a multiplication carries only upwards and the
// open-addressing tables take the low bits as the slot.
// The trap: the inputs are the file's own names turned into ids, so a crafted file chooses what
// is hashed; every table that uses this hash bounds or tolerates its probe lengths itself.
// Tested through tests/closure_test.cpp and tests/preservation_test.cpp.
#ifndef DEKOMPVIZ_HASH_H_
#define DEKOMPVIZ_HASH_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

// The hash of the words of v, in order.
template <typename T>
requires std::is_integral_v<T> std::uint64_t hashWords(std::span<const T> v) {
  std::uint64_t h = 1469598103934665603ull;
  for (const T x : v) h = (h ^ static_cast<std::uint64_t>(x)) * 1099511628211ull;
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  return h ^ (h >> 33);
}

// hashWords for the std::unordered_map keys that are vectors of ids or mask words.
struct WordsHash {
  template <typename T>
  size_t operator()(const std::vector<T>& v) const {
    return static_cast<size_t>(hashWords(std::span<const T>(v)));
  }
};

#endif  // DEKOMPVIZ_HASH_H_
