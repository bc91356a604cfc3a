// closure_masks: the closure engine for lists over few attributes (profiled tables have tens
// of columns): every set is a bit mask of `words` 64-bit words, and a closure takes whichever
// is cheaper of two ways:
//  - while S is small, look up every subset of S in a keyed table of the left sides
//    (keyed_table.h): 2^|S| lookups find every dependency that can fire, however long the list
//    is;
//  - otherwise sweep over all merged dependencies, a few instructions each with no pointer
//    chasing.
// It can stop early: as soon as a given target lies in S, the rest of the closure is not
// computed. Cost: a sweep is words * (merged dependencies); at most |closure| sweeps or
// rounds of lookups, each of at most 2^subset_limit lookups.
// The trap: masks are rounded up to 1, 2, 4, 8 or 16 words, one instantiation each; a bit
// beyond n is never set.
// Tested by tests/closure_engine_test.cpp (every width) and tests/agreement_test.cpp.
#ifndef DEKOMPVIZ_CORE_CLOSURE_MASKS_H_
#define DEKOMPVIZ_CORE_CLOSURE_MASKS_H_

#include <cstdint>
#include <span>
#include <vector>

#include "core/bit_set.h"
#include "core/closure.h"
#include "core/keyed_table.h"

namespace dekompviz {

struct MaskDeps {
  std::uint32_t words = 0;         // 64-bit words per set: 1, 2, 4, 8 or 16
  std::vector<std::uint64_t> bal;  // merged dependency e: words [e*words, e*words + words)
  std::vector<std::uint64_t> jobb;
  std::vector<std::uint64_t> C0;   // `words` words
  KeyedTable<IdSlot> lefts;        // merged dependency e, found by its left side's mask
  std::uint32_t subset_limit = 0;  // largest |S| for which subsets are looked up
};

// The mask form of L. REQUIRES: L.n <= 64 * kMaxMaskWords.
MaskDeps prepareMasks(const ClosureDeps& L);

// Grows S towards its closure and stops as soon as every bit of target is in S, when nothing
// more fires (kWhole), or after max_sweeps sweeps over the whole list (kBudget). A sweep
// advances a chain held against the list's order by one link only, so a caller that cannot
// afford one sweep per link goes on from S with the counters (closure.h). Whatever the end, S
// lies within the closure, and with kWhole or kTarget, target n S is target n closure.
// REQUIRES: S.size() == target.size() == B.words.
ClosureEnd maskClosure(const MaskDeps& B, std::span<std::uint64_t> S,
                       std::span<const std::uint64_t> target, size_t max_sweeps = SIZE_MAX);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_CLOSURE_MASKS_H_
