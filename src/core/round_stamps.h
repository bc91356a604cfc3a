// round_stamps: a set of small integers that empties in constant time. Each entry holds the
// round in which it was last marked; it is in the set when that equals the current round, so
// starting a new round clears every entry at once. The analysis starts a round per closure
// and per computation of Z, thousands of times over arrays as long as the input: clearing
// them each time would make the whole run quadratic.
// The trap: the round counter wraps after 2^32 - 1 rounds; nextRound clears the array then,
// once, so a stale entry never matches a reused round number.
// Tested by tests/closure_engine_test.cpp.
#ifndef DEKOMPVIZ_CORE_ROUND_STAMPS_H_
#define DEKOMPVIZ_CORE_ROUND_STAMPS_H_

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>
#include <vector>

namespace dekompviz {

class RoundStamps {
 public:
  // n entries, none marked.
  void reset(size_t n) {
    stamps_.assign(n, 0);
    round_ = 1;
  }
  size_t size() const { return stamps_.size(); }
  // n entries; the first size() keep their marks, the new ones are unmarked.
  void grow(size_t n) { stamps_.resize(n, 0); }

  // Unmarks every entry.
  void nextRound() {
    if (round_ == std::numeric_limits<std::uint32_t>::max()) {
      std::fill(stamps_.begin(), stamps_.end(), 0);
      round_ = 0;
    }
    ++round_;
  }

  // REQUIRES (for all three): i < size().
  bool marked(size_t i) const {
    assert(i < stamps_.size());
    return stamps_[i] == round_;
  }
  // Marks i; returns whether it was unmarked before.
  bool mark(size_t i) {
    assert(i < stamps_.size());
    if (stamps_[i] == round_) return false;
    stamps_[i] = round_;
    return true;
  }
  void unmark(size_t i) {
    assert(i < stamps_.size());
    stamps_[i] = 0;
  }

  // For tests: the next nextRound wraps around.
  void setRoundForTest(std::uint32_t round) { round_ = round; }

 private:
  std::vector<std::uint32_t> stamps_;
  std::uint32_t round_ = 1;
};

// The targets of one computation, counted down as they are reached: the closure and the growth
// of Z both stop when none is left. Starting a new set costs its size, not n.
class Countdown {
 public:
  // Targets among 0 .. n-1; none set.
  void reset(size_t n) {
    marks_.reset(n);
    left_ = 0;
  }
  // The targets become exactly these (repeats count once). REQUIRES: each below n.
  template <typename Range>
  void start(const Range& targets) {
    marks_.nextRound();
    left_ = 0;
    for (const auto t : targets) left_ += marks_.mark(t) ? 1 : 0;
  }
  // Notes that i has been reached, whether or not it was a target.
  void reach(size_t i) {
    if (!marks_.marked(i)) return;
    marks_.unmark(i);
    --left_;
  }
  size_t left() const { return left_; }
  // Whether i is a target not reached yet.
  bool waiting(size_t i) const { return marks_.marked(i); }

 private:
  RoundStamps marks_;
  size_t left_ = 0;
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_ROUND_STAMPS_H_
