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

// How prepareClosure keeps the list.
enum class ClosureList : std::uint8_t {
  // Dependencies with the same left side merged, names of a right side that are on its left
  // side dropped, and the empty left side folded into C0: none changes a closure, and profiled
  // dependency sets repeat left sides many times. For closures alone.
  kMerged,
  // Entry e is dependency e as given, nothing merged or dropped, and the empty left sides fire
  // at the start of every closure: for an analysis that names the dependencies that fired
  // (a trace), switches some off, or leaves one out of a closure (a minimal cover).
  kAsGiven,
};

// A dependency list prepared for many closures, over attribute ids 0 .. n-1.
struct ClosureDeps {
  std::uint32_t n = 0;  // number of attribute ids
  ClosureList list = ClosureList::kMerged;
  IdLists bal;        // entry e: left side, ascending; never empty in kMerged
  IdLists jobb;       // entry e: right side, ascending (kMerged: minus the left side)
  IdLists elofordul;  // attribute a: the entries whose left side holds it, ascending
  // kMerged: the closure of the empty set, ascending; every closure starts from it.
  std::vector<AttrId> C0;
  // kAsGiven: the entries with an empty left side, ascending, and per position of jobb.ids
  // whether that name of a right side is switched off (switchOff).
  std::vector<std::uint32_t> empty_left;
  std::vector<char> off;
};

// Prepares the dependency list bal[d] -> jobb[d] (ascending id lists) for closures.
// REQUIRES: bal.size() == jobb.size(); every id in bal and jobb is below n.
ClosureDeps prepareClosure(const IdLists& bal, const IdLists& jobb, std::uint32_t n,
                           ClosureList list = ClosureList::kMerged);

// Takes b off the right side of entry e for every later closure. REQUIRES: L is kAsGiven and b
// is on the right side of e.
void switchOff(ClosureDeps& L, std::uint32_t e, AttrId b);

// Scratch space for closures under one ClosureDeps, reused between calls so that a closure costs
// what it touches, not the size of the list. It belongs to one ClosureDeps at a time: a call with
// another one of a different size starts it afresh.
struct ClosureWork {
  std::vector<std::uint32_t> missing;  // per entry: left names not yet in
  RoundStamps counting;                // entries whose missing is set this round
  RoundStamps joined;                  // attributes in the closure
  RoundStamps leads;                   // attributes of call.leads
  bool led = false;                    // a name of call.leads joined
  Countdown wanted;                    // attributes of the target not yet joined
  std::vector<AttrId> result;          // the closure, in the order names joined it
  std::vector<std::uint32_t> first;    // a trace's entries whose left side X holds
  bool based = false;                  // the closure holds call.base, which result leaves out
  bool rebase = false;                 // a name of call.base->reachers joined, not yet used
  // What the computation has spent of call.budget. The budget only cuts a computation short:
  // the same start set and call under another budget take the same path, so one that ended
  // after spending s ends so under every budget of s or more, and one that ran out of a
  // budget b runs out of every budget up to b.
  size_t spent = 0;
};

// How a closure computation ended.
enum class ClosureEnd : std::uint8_t {
  kWhole,   // the result is the whole closure
  kTarget,  // every name of the target joined first; the result is part of the closure
  kBudget,  // the budget ran out first; the result is part of the closure
};

// One step of a traced closure: entry fired and these names joined, in the order they joined.
struct ClosureStep {
  std::uint32_t entry = 0;
  std::vector<AttrId> added;
};

constexpr std::uint32_t kNoPosition = UINT32_MAX;

// A closed set B of a list and the state of the counters after computing it, so that a closure
// that is known to hold B goes on from there instead of walking B again (closure_base.h builds
// one). Memory: a byte per name twice and a counter per entry.
struct ClosureBase {
  std::vector<char> holds;             // per name: in B
  std::vector<char> reachers;          // per name: its closure holds all of B
  std::vector<std::uint32_t> missing;  // per entry: left names not in B
  size_t size = 0;                     // names in B
};

// What one closure computation asks beside its start set.
struct ClosureCall {
  // Stop as soon as every name of target has joined.
  std::span<const AttrId> target;
  // Names whose closure under this call's list holds all of target: the computation stops,
  // kTarget, as soon as one of them joins. A search from the target backwards fills it, so
  // that a closure meets it halfway instead of walking until the target itself joins.
  std::span<const AttrId> leads;
  // Each look at an entry through one of its left names costs one; the computation stops when
  // the budget would go below zero.
  size_t budget = SIZE_MAX;
  // kAsGiven only: the entries skip_first .. skip_last - 1 do not fire in this call, nor does
  // the name at position skip_right of jobb.ids join through its entry.
  std::uint32_t skip_first = 0;
  std::uint32_t skip_last = 0;
  std::uint32_t skip_right = kNoPosition;
  // kAsGiven only: every firing that added a name, in the textbook's order: first the empty
  // left sides, then the entries whose left side X holds, each in list order, then the rest
  // breadth first. The trace ends when every name has joined.
  std::vector<ClosureStep>* trace = nullptr;
  // Per name, the position of jobb.ids through which it joined, written for every name that
  // joins through an entry (not those of X): a derivation of each, kept by an analysis that
  // checks it later (root_derivation.h). REQUIRES: L.n entries.
  std::vector<std::uint32_t>* joined_through = nullptr;
  // As soon as a name of base->reachers joins, the closure holds all of base's set B: the
  // computation drops what it walked, at most doubling its cost, and goes on from B's counters.
  // work.result then leaves B out (work.based). REQUIRES: base computed under this list as it
  // stands, and no trace, skip or name switched off in this call.
  const ClosureBase* base = nullptr;
};

// Computes the closure of X under L into work.result (not sorted); work.joined.marked(a) tells
// membership until the next call, together with call.base->holds[a] when work.based. It also
// stops, whole, once every name has joined.
// REQUIRES: every id of X, call.target and call.leads is below L.n; call.leads is empty when
// call.target is.
ClosureEnd counterClosure(const ClosureDeps& L, ClosureWork& work, std::span<const AttrId> X,
                          const ClosureCall& call);

// counterClosure with a target and a budget only.
inline ClosureEnd counterClosure(const ClosureDeps& L, ClosureWork& work, std::span<const AttrId> X,
                                 std::span<const AttrId> target = {}, size_t budget = SIZE_MAX) {
  ClosureCall call;
  call.target = target;
  call.budget = budget;
  return counterClosure(L, work, X, call);
}

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_CLOSURE_H_
