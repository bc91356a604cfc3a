// projection: the dependencies that hold within one component R, as a minimal cover, and the
// keys of R, from the closures of well-chosen subsets of R.
//
// By definition (tests/reference/course_reference.cpp) the projection is X -> (X+ n R) for
// every X within R: 2^|R| closures. Most of them are implied by the others, and two rules skip
// them without losing a dependency:
//   - a set X holding a name b that the rest of X already determines has (X - b)+ = X+, so X
//     adds nothing; neither does any superset of X. Only "free" sets are visited: sets none of
//     whose names lies in the closure of the others.
//   - a superset of a key of R adds nothing either; a free set whose closure holds R is a key
//     (its proper subsets are free and are not superkeys), so the keys come out on the way.
// Free sets are visited level by level (by size, then by names); a set of level k+1 is only
// formed from a free non-superkey X of level k and a name b > max(X) outside X+, and is kept
// when every set it contains one name fewer was kept (looked up in the previous level) and no
// name of it is in the closure of the rest. The first violation of BCNF is therefore one with a
// smallest left side.
// Cost: one closure of the whole dependency list per visited set, and the names it brings in,
// both drawn from the run's budget (limit_budget.h). The number of free sets can still be
// exponential in |R| (no polynomial method exists: deciding whether a projection is in BCNF is
// coNP-complete), so the visits stop when the budget is spent; the result is then partial and
// says at which level it stopped. The minimal cover of the dependencies found draws on the
// budget's cover steps: the dependencies found can be many and wide.
// Tested by tests/course_test.cpp.
#ifndef DEKOMPVIZ_ANALYSIS_PROJECTION_H_
#define DEKOMPVIZ_ANALYSIS_PROJECTION_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/limit_budget.h"
#include "analysis/schema.h"
#include "analysis/schema_closure.h"

namespace dekompviz {

struct VetitesT {
  IdSet R;
  std::vector<IdFuggosegT> G;  // a minimal cover of the projection (partial when korlatos)
  std::vector<IdSet> kulcsok;  // the keys of R found, by size then by names
  bool korlatos = false;       // the budget stopped the visits or the cover
  size_t meglatogatott = 0;    // free sets whose closure was computed
  size_t szint = 0;            // the size of the sets being visited when it stopped
  // The visits were all made, but the limit stopped the minimal cover of the talalt
  // dependencies they found: G is empty, and the keys were all found.
  bool fedes_korlatos = false;
  size_t talalt = 0;
  size_t fedes_keret = 0;  // the cover steps that were left for them
  // With csak_megsertes: the first X -> (X+ n R) - X, X not a superkey of R, with a non-empty
  // right side (a violation of BCNF), and the visits stop there.
  std::optional<IdFuggosegT> megsertes;
};

// The projection onto R of the list behind closures, over ids below n, drawing every closure,
// the names it brings in and the cover's steps from budget. With csak_megsertes nothing but the
// violation is asked for: no cover is made.
VetitesT vetit(SchemaClosure& closures, const IdSet& R, std::uint32_t n, LimitBudget& budget,
               bool csak_megsertes = false);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_ANALYSIS_PROJECTION_H_
