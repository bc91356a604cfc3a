// closure: the closure of an attribute set under a dependency list, and the counter engine
// behind it.
//
// The closure is computed with one counter per dependency: the number of names of its left
// side not yet in the closure. A name that enters the closure decrements the counters of the
// dependencies whose left side holds it, and a dependency fires when its counter reaches zero.
// Every dependency therefore fires at most once and is looked at once per name of its left
// side: a closure costs at most the size of the dependency list, with no limit on how long a
// chain of dependencies may be. The result equals the textbook's sweep by sweep closure, which
// only differs in the order in which the same dependencies fire.
//
// The preservation test does not call this engine directly: closure_engine chooses between it
// and the bit masks of closure_masks and caches what they compute.
// Tested by tests/closure_test.cpp and tests/agreement_test.cpp.
#ifndef DEKOMPVIZ_CORE_CLOSURE_H_
#define DEKOMPVIZ_CORE_CLOSURE_H_

#include <cstdint>
#include <span>
#include <vector>

#include "core/compiled.h"
#include "core/round_stamps.h"
#include "core/types.h"

namespace dekompviz {

// Returns the closure of X under F: every attribute that X determines through the
// dependencies of F applied repeatedly. The result contains X; a dependency with an empty left
// side always fires. Neither argument changes.
AttributumSetT lezaras(const FuggosegSetT& F, const AttributumSetT& X);

// A dependency list prepared for many closures, over attribute ids 0 .. n-1. Dependencies with
// the same left side are merged, and names of a right side that are on its left side are
// dropped: neither changes a closure, and profiled dependency sets repeat left sides many
// times. The empty left side is not a merged dependency: what it reaches is C0, which every
// closure starts from.
struct ClosureDeps {
  std::uint32_t n = 0;     // number of attribute ids
  IdLists bal;             // merged dependency e: left side, ascending, never empty
  IdLists jobb;            // merged dependency e: right side minus left side, ascending
  IdLists elofordul;       // attribute a: the merged dependencies whose left side holds it
  std::vector<AttrId> C0;  // the closure of the empty set, ascending
};

// Merges the dependency list bal[d] -> jobb[d] (ascending id lists) for closures.
// REQUIRES: bal.size() == jobb.size(); every id in bal and jobb is below n.
ClosureDeps prepareClosure(const IdLists& bal, const IdLists& jobb, std::uint32_t n);

// Scratch space for closures under one ClosureDeps, reused between calls so that a closure costs
// what it touches, not the size of the list. It belongs to one ClosureDeps at a time: a call with
// another one of a different size starts it afresh.
struct ClosureWork {
  std::vector<std::uint32_t> missing;  // per merged dependency: left names not yet in
  RoundStamps counting;                // merged dependencies whose missing is set this round
  RoundStamps joined;                  // attributes in the closure
  Countdown wanted;                    // attributes of the target not yet joined
  std::vector<AttrId> result;          // the closure, in the order names joined it
};

// How a closure computation ended.
enum class ClosureEnd : std::uint8_t {
  kWhole,   // the result is the whole closure
  kTarget,  // every name of the target joined first; the result is part of the closure
  kBudget,  // the budget ran out first; the result is part of the closure
};

// Computes the closure of X under L into work.result (not sorted); work.joined.marked(a) tells
// membership until the next call. With a target, stops as soon as every name of target has
// joined. budget bounds the work: each look at a merged dependency through one of its left
// names costs one, and the computation stops when the budget would go below zero.
// REQUIRES: every id of X and target is below L.n.
ClosureEnd counterClosure(const ClosureDeps& L, ClosureWork& work, std::span<const AttrId> X,
                          std::span<const AttrId> target = {}, size_t budget = SIZE_MAX);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_CLOSURE_H_
