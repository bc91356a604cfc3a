// closure_engine: the one closure operation the preservation test needs, (S)+ n R for a start
// set S inside a component R, behind one interface. It chooses the representation, bit masks
// (closure_masks) over few attributes or counters (closure) over many, and owns the caches of
// earlier closures, their memory budget and the strongly connected components that key one of
// them. Nothing outside this pair knows which representation runs; tests choose one through
// ClosureOptions.
//
// Both representations stop as soon as the whole target R \ S has joined, so a step along a
// chain of n attributes costs a few dependencies, not the n - i names of the rest of the chain.
// Caches: with masks, by the exact start set, keeping what is known of its closure (a closure
// that stopped at its target is partial, and is continued when a later target needs more);
// with counters, whole closures only, by the strongly connected components of the start set
// under the dependencies with one name on the left (every name of such a component determines
// all the others, so start sets with the same components have one closure); and, with counters,
// how each computation that stopped at its target or ran out of its budget ended, by start set
// and target: a budget only cuts a computation short, so the same one under any other budget
// ends as that one did on the same side of what it spent, and needs no run (a step of Z meets
// the same Z n R in group after group).
// Cost: building is linear in the dependency list (plus words per merged dependency for
// masks, and the backward index of reaches, built once on its first call); a closure costs at
// most the size of the merged list, a closure answered from a cache the size of its start set
// and target; the caches hold at most their budget, by default a multiple
// of the input's size, and start afresh when it is full.
// Tested by tests/closure_engine_test.cpp (every mode and width, and the caches under
// pressure), tests/preservation_test.cpp and tests/agreement_test.cpp.
#ifndef DEKOMPVIZ_CORE_CLOSURE_ENGINE_H_
#define DEKOMPVIZ_CORE_CLOSURE_ENGINE_H_

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/closure_options.h"
#include "core/compiled.h"

namespace dekompviz {

// What the caches did, for tests and benchmarks.
struct ClosureStats {
  size_t computed = 0;  // closures computed (or continued)
  size_t hits = 0;      // answered from the cache alone
  size_t restarts = 0;  // the cache was full and started afresh
  size_t uncached = 0;  // closures larger than the whole budget, kept only until the next call
  size_t foreseen = 0;  // computed closures answered by how the last one with the same start
                        // set and target ended, without running
};

class ClosureEngine {
 public:
  // Prepares the dependencies of K for closures. options.mode decides the representation.
  explicit ClosureEngine(const Compiled& K, const ClosureOptions& options = {});
  // Prepares the list bal[d] -> jobb[d] over ids below n; input_size, the ids of the input the
  // list comes from, sizes the caches. REQUIRES: as prepareClosure.
  ClosureEngine(const IdLists& bal, const IdLists& jobb, std::uint32_t n, size_t input_size,
                const ClosureOptions& options = {});
  ~ClosureEngine();
  ClosureEngine(const ClosureEngine&) = delete;
  ClosureEngine& operator=(const ClosureEngine&) = delete;

  // The closure of the empty set (what the empty left sides reach), ascending.
  std::span<const AttrId> emptyClosure() const;

  // Writes to added the names of R \ S that lie in the closure of S, ascending: the names a
  // step on R adds to a Z with Z n R == S. Stops computing as soon as all of R is reached.
  // budget bounds the work of this call in looks at a dependency (a sweep over the list costs
  // the list's length): returns false, with added not meaningful, when it ran out first; what
  // was found may still serve the next call on the same S.
  // REQUIRES: S and R ascending, S within R, every id below the number of names of K.
  bool closureWithin(std::span<const AttrId> S, std::span<const AttrId> R,
                     std::vector<AttrId>& added, size_t budget = SIZE_MAX);

  // Whether a lies in the closure of S. With counters, a closure that is not in the cache stops
  // as soon as it meets a name that reaches a through one-name left sides (unary_ancestors.h),
  // so a name deep inside a large strongly connected part costs about the square root of it;
  // and once a name above the largest such part joins, it goes on from that part's closure,
  // computed once (closure_base.h), instead of walking it again; when a name of S is above it
  // and a lies in it, no closure is needed.
  // REQUIRES: S ascending, a not in S, every id below the number of names.
  bool reaches(std::span<const AttrId> S, AttrId a);

  // The strongly connected component of a under the dependencies with one name on the left.
  // Components are numbered in reverse topological order: if a determines b through such
  // dependencies, sccOf(b) <= sccOf(a).
  std::uint32_t sccOf(AttrId a) const;

  // 64-bit words per mask (1, 2, 4, 8 or 16), or 0 where closures run on counters.
  std::uint32_t maskWords() const;
  const ClosureStats& stats() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_CLOSURE_ENGINE_H_
