// split_mix: a stream of pseudo-random numbers that a start value fixes on every machine:
// SplitMix64 (Steele, Lea and Flood), written out here, and whole numbers below a bound drawn from
// it by rejection. The standard library fixes the output of its engines but not of its
// distributions (std::uniform_int_distribution maps the same engine output differently on
// libstdc++, libc++ and MSVC), and std::hash differs between builds, so an exercise that must come
// out the same from the same start value uses neither. Its stream is as hard to guess as its start
// value, to anyone who sees none of its numbers: hash.h draws the tables' keys from it, started
// from the system's randomness. Cost: a few multiplications a number; below() redraws with
// probability bound / 2^64. Tested by tests/exercise_test.cpp (the published first outputs for the
// start value 0).
#ifndef DEKOMPVIZ_CORE_SPLIT_MIX_H_
#define DEKOMPVIZ_CORE_SPLIT_MIX_H_

#include <cstdint>

namespace dekompviz {

class SplitMix {
 public:
  explicit SplitMix(std::uint64_t start) : state_(start) {}

  // The next 64 bits of the stream.
  std::uint64_t next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // A whole number from 0 to bound - 1, each equally likely. REQUIRES: bound >= 1.
  std::uint64_t below(std::uint64_t bound) {
    // 2^64 mod bound: the draws under it would make the small results more likely.
    const std::uint64_t uneven = (0 - bound) % bound;
    for (;;) {
      const std::uint64_t x = next();
      if (x >= uneven) return x % bound;
    }
  }

  // A whole number from lo to hi, each equally likely. REQUIRES: lo <= hi < 2^64 - 1.
  std::uint64_t between(std::uint64_t lo, std::uint64_t hi) { return lo + below(hi - lo + 1); }

 private:
  std::uint64_t state_;
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_SPLIT_MIX_H_
