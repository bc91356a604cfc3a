// hash: one hash for the short integer lists the analysis keys its tables by (id lists, bit
// masks, strongly connected component keys). FNV-1a over whole words, then a 64-bit finalizer
// (xor-shift, multiply, xor-shift), since a multiplication carries only upwards and the
// open-addressing tables take the low bits as the slot.
// The trap: the inputs are the file's own names turned into ids, so a crafted file chooses what
// is hashed. The hash starts from a key drawn once per process, so the file cannot know which
// lists collide; tables of names and of whole lists hash bytes with fastHash (or sipHash13, the
// stronger) under a key of their own and bound their probes (keyed_table.h).
// Tested through tests/closure_test.cpp and tests/preservation_test.cpp.
#ifndef DEKOMPVIZ_CORE_HASH_H_
#define DEKOMPVIZ_CORE_HASH_H_

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/split_mix.h"

namespace dekompviz {

// A fresh 64-bit key for a keyed table. One stream per thread, SplitMix (split_mix.h) from a start
// of 128 bits drawn once from the system's randomness, the second word mixed into every key:
// asking std::random_device for every table costs more than a small run (a library caller or a
// fuzz target builds tables many times a second), and filling a Mersenne Twister's 312 words
// from it cost more than the rest of a small run's start. The keys are as unpredictable as the
// start to anyone who sees none of them, and none leaves the process (name_table.h).
inline std::uint64_t drawKey() {
  struct Keys {
    SplitMix stream;
    std::uint64_t mask;
  };
  thread_local Keys keys = [] {
    std::random_device device;
    const auto word = [&] { return (std::uint64_t{device()} << 32) | device(); };
    const std::uint64_t start = word();
    return Keys{SplitMix(start), word()};
  }();
  return keys.stream.next() ^ keys.mask;
}

// The process's key for hashWords.
inline const std::uint64_t kWordsKey = drawKey();

// The hash of the words of v, in order, under key (by default the process's).
template <typename T>
requires std::is_integral_v<T> std::uint64_t hashWords(std::span<const T> v,
                                                       std::uint64_t key = kWordsKey) {
  std::uint64_t h = 1469598103934665603ull ^ key;
  for (const T x : v) h = (h ^ static_cast<std::uint64_t>(x)) * 1099511628211ull;
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  return h ^ (h >> 33);
}

// A strong mix of one 64-bit word (splitmix64's finalizer): every input bit reaches every output
// bit, so the low bits that pick a slot depend on the whole word. Unkeyed: the tables that hash
// numbers the input shapes mix their key in first (keyed_table.h).
inline std::uint64_t mixWord(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// hashWords for the std::unordered_map keys that are vectors of ids or mask words.
struct WordsHash {
  template <typename T>
  size_t operator()(const std::vector<T>& v) const {
    return static_cast<size_t>(hashWords(std::span<const T>(v)));
  }
};

// The 128-bit product of a and b, as its low and high words.
inline void multiply128(std::uint64_t a, std::uint64_t b, std::uint64_t& lo, std::uint64_t& hi) {
#if defined(__SIZEOF_INT128__)
  __extension__ using U128 = unsigned __int128;
  const U128 r = static_cast<U128>(a) * b;
  lo = static_cast<std::uint64_t>(r);
  hi = static_cast<std::uint64_t>(r >> 64);
#else
  const std::uint64_t a_lo = a & 0xFFFFFFFFu;
  const std::uint64_t a_hi = a >> 32;
  const std::uint64_t b_lo = b & 0xFFFFFFFFu;
  const std::uint64_t b_hi = b >> 32;
  const std::uint64_t ll = a_lo * b_lo;
  const std::uint64_t lh = a_lo * b_hi;
  const std::uint64_t hl = a_hi * b_lo;
  const std::uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
  lo = (mid << 32) | (ll & 0xFFFFFFFFu);
  hi = a_hi * b_hi + (lh >> 32) + (hl >> 32) + (mid >> 32);
#endif
}

// The 128-bit product of a and b folded to 64 bits: every bit of each factor reaches the middle
// of the product, and the fold brings the middle to both ends.
inline std::uint64_t foldedProduct(std::uint64_t a, std::uint64_t b) {
  std::uint64_t lo;
  std::uint64_t hi;
  multiply128(a, b, lo, hi);
  return lo ^ hi;
}

inline std::uint64_t readWord(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}
inline std::uint64_t readHalf(const char* p) {
  std::uint32_t w;
  std::memcpy(&w, p, 4);
  return w;
}

// The part of fastHash (below) for more than 16 bytes: folds all but the last 16 bytes into
// chain and reads those last 16 as a and b. Out of line, so that the short names, which are
// most names, pay nothing for its set-up.
[[gnu::noinline]] inline void fastHashFold(std::uint64_t k1, const char* p, size_t n,
                                           std::uint64_t& chain, std::uint64_t& a,
                                           std::uint64_t& b) {
  size_t left = n;
  for (; left > 16; left -= 16, p += 16) {
    chain = foldedProduct(readWord(p) ^ k1, readWord(p + 8) ^ chain);
  }
  a = readWord(p + left - 16);
  b = readWord(p + left - 8);
}

// A fast keyed hash of the bytes of s under the key (k0, k1), for the tables of names and lists
// (keyed_table.h says when they use it). The multiply-and-fold construction of wyhash (public
// domain), written here: a name of up to 16 bytes is read as two words by four overlapping
// reads of 4 bytes (three single bytes below 4), so that the two words hold every byte and the
// length picks the reads; a longer one is folded 16 bytes at a time into a chain started from
// k0. The two words, each masked by a key word, are multiplied to 128 bits, and the two halves,
// with the length, multiplied again. About 20 instructions for a name of up to 16 bytes, a fifth
// of SipHash-1-3's; the words are read in the machine's byte order, so the values (never the
// ids) differ between machines. Not a pseudo-random function: keyedTableHash says what that
// leaves to an attacker.
inline std::uint64_t fastHash(std::uint64_t k0, std::uint64_t k1, std::string_view s) {
  const char* p = s.data();
  const size_t n = s.size();
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  std::uint64_t chain = k0;
  if (n <= 16) {
    if (n >= 4) {
      const size_t mid = (n >> 3) << 2;  // 0 below 8 bytes, 4 from 8 to 15, 8 at 16
      a = (readHalf(p) << 32) | readHalf(p + mid);
      b = (readHalf(p + n - 4) << 32) | readHalf(p + n - 4 - mid);
    } else if (n > 0) {
      const auto byte = [&](size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
      a = (byte(0) << 16) | (byte(n >> 1) << 8) | byte(n - 1);
    }
  } else {
    fastHashFold(k1, p, n, chain, a, b);
  }
  std::uint64_t lo;
  std::uint64_t hi;
  multiply128(a ^ k1, b ^ chain, lo, hi);
  return foldedProduct(lo ^ k0 ^ n, hi ^ k1);
}

// SipHash-1-3 of the bytes of s under the key (k0, k1): a keyed pseudo-random function, so that
// no one who cannot see the key can make names collide under it, whatever the number of keys.
inline std::uint64_t sipHash13(std::uint64_t k0, std::uint64_t k1, std::string_view s) {
  std::uint64_t v0 = 0x736F6D6570736575ull ^ k0;
  std::uint64_t v1 = 0x646F72616E646F6Dull ^ k1;
  std::uint64_t v2 = 0x6C7967656E657261ull ^ k0;
  std::uint64_t v3 = 0x7465646279746573ull ^ k1;
  const auto round = [&] {
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
  };
  size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t m;
    std::memcpy(&m, s.data() + i, 8);
    v3 ^= m;
    round();
    v0 ^= m;
  }
  std::uint64_t last = static_cast<std::uint64_t>(s.size()) << 56;
  for (size_t j = 0; i + j < s.size(); ++j) {
    last |= static_cast<std::uint64_t>(static_cast<unsigned char>(s[i + j])) << (8 * j);
  }
  v3 ^= last;
  round();
  v0 ^= last;
  v2 ^= 0xFF;
  round();
  round();
  round();
  return v0 ^ v1 ^ v2 ^ v3;
}

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_HASH_H_
