// BlockHeap against std::priority_queue: the same pops, in the same order, across the edges of
// its blocks, growing and shrinking, with ties that only the entries' sequence number breaks.
#include "core/block_heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <queue>
#include <random>
#include <string>
#include <vector>

namespace dekompviz {

namespace {

// A key with many repeats, made total by the order of pushing, as the chase's steps are.
struct Entry {
  std::uint32_t key;
  std::uint32_t seq;
  bool operator<(const Entry& o) const { return key != o.key ? key < o.key : seq > o.seq; }
};

}  // namespace

TEST(BlockHeap, PopsWhatPriorityQueuePops) {
  const struct {
    const char* name;
    int rounds;  // rounds of pushes, each followed by pops
    int pushes;  // per round, at most
    int pops;    // per round, at most
    std::uint32_t keys;
  } kCases[] = {
      {"one entry at a time", 50, 1, 1, 4},
      {"growing over many blocks", 40, 60, 20, 8},
      {"shrinking to empty and growing again", 30, 40, 80, 3},
      {"distinct keys", 20, 50, 30, 1000000},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::mt19937 rng(7);
    BlockHeap<Entry, 2> heap;  // blocks of four entries: every few pushes cross an edge
    std::priority_queue<Entry> want;
    std::uint32_t seq = 0;
    for (int round = 0; round < c.rounds; ++round) {
      const int pushes = static_cast<int>(rng() % (c.pushes + 1));
      for (int i = 0; i < pushes; ++i) {
        const Entry e{static_cast<std::uint32_t>(rng() % c.keys), seq++};
        heap.push(e);
        want.push(e);
      }
      const int pops = static_cast<int>(rng() % (c.pops + 1));
      for (int i = 0; i < pops && !want.empty(); ++i) {
        ASSERT_FALSE(heap.empty());
        ASSERT_EQ(want.top().seq, heap.top().seq) << "round " << round;
        heap.pop();
        want.pop();
      }
      ASSERT_EQ(want.size(), heap.size());
    }
    while (!want.empty()) {
      ASSERT_EQ(want.top().seq, heap.top().seq);
      heap.pop();
      want.pop();
    }
    EXPECT_TRUE(heap.empty());
  }
}

}  // namespace dekompviz
