// block_heap: a binary max-heap, std::priority_queue's contract, kept in blocks of a power of
// two entries. A vector's doubling would hold the old and the new array at once and up to twice
// the entries in use; std::deque grows by blocks too, but its blocks hold 512 bytes' worth of
// entries, a number that is not a power of two, so every step of a sift divides and walks
// iterators, which made the heap the largest part of a long chase. Here an entry is found by a
// shift and a mask, the blocks never move, and the unused room is at most two blocks (a block
// goes when the heap has shrunk a whole block below it).
// The order of pops is the order of T alone: for a strict total order, any heap pops the same
// sequence as std::priority_queue would.
// Cost: push and pop O(log n) comparisons and moves; memory n entries plus at most two blocks
// and a pointer per block.
// Tested by tests/block_heap_test.cpp against std::priority_queue.
#ifndef DEKOMPVIZ_CORE_BLOCK_HEAP_H_
#define DEKOMPVIZ_CORE_BLOCK_HEAP_H_

#include <cassert>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace dekompviz {

// REQUIRES: T's operator< a strict weak order; top() is a largest entry.
template <typename T, unsigned kBlockBits = 12>
class BlockHeap {
 public:
  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }

  // REQUIRES (top and pop): not empty.
  const T& top() const { return at(0); }

  void push(T x) {
    if (size_ == blocks_.size() * kBlock) blocks_.push_back(std::make_unique<T[]>(kBlock));
    size_t i = size_++;
    while (i > 0) {
      const size_t parent = (i - 1) / 2;
      if (!(at(parent) < x)) break;
      at(i) = std::move(at(parent));
      i = parent;
    }
    at(i) = std::move(x);
  }

  void pop() {
    assert(size_ > 0);
    T last = std::move(at(--size_));
    if (size_ > 0) siftDown(std::move(last));
    if (blocks_.size() * kBlock >= size_ + 2 * kBlock) blocks_.pop_back();
  }

 private:
  static constexpr size_t kBlock = size_t{1} << kBlockBits;

  T& at(size_t i) { return blocks_[i >> kBlockBits][i & (kBlock - 1)]; }
  const T& at(size_t i) const { return blocks_[i >> kBlockBits][i & (kBlock - 1)]; }

  // Places x, which left the end, from the root down: each step lifts the larger child.
  void siftDown(T x) {
    size_t i = 0;
    for (;;) {
      size_t child = 2 * i + 1;
      if (child >= size_) break;
      if (child + 1 < size_ && at(child) < at(child + 1)) ++child;
      if (!(x < at(child))) break;
      at(i) = std::move(at(child));
      i = child;
    }
    at(i) = std::move(x);
  }

  std::vector<std::unique_ptr<T[]>> blocks_;
  size_t size_ = 0;
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_BLOCK_HEAP_H_
