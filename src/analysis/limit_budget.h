// limit_budget: what --limit allows one run of the course analyses, in all. Every projection of
// the run (the normal form of each component, each step of the BCNF decomposition) draws on one
// budget in turn, and so do the closures that decide a component without its projection, so the
// work of a run is proportional to the limit however many components it has. A component that
// finds the budget spent says so (its projection is bounded) and the run goes on to the next.
// Tested by tests/course_test.cpp and tests/course_e2e_test.cpp.
#ifndef DEKOMPVIZ_ANALYSIS_LIMIT_BUDGET_H_
#define DEKOMPVIZ_ANALYSIS_LIMIT_BUDGET_H_

#include <cstddef>

namespace dekompviz {

// Cover steps per set of the limit: cover.h counts a step per closure and per single dependency;
// the dependencies a projection finds can be many and wide, and a closure on them is cheaper
// than the visit of a set.
constexpr size_t kCoverSteps = 16;
// The names the closures of the visited sets may bring in, in all, per set of the limit: the
// closure of a set of a wide component can hold thousands of names, and each is kept on the
// right side of its dependency, so the count of sets alone would let a cycle of 20,000 names
// take 20,000 closures of 20,000 names (1.5 GB) within the default limit.
constexpr size_t kNamesPerSet = 64;

struct LimitBudget {
  // korlat sets, and the names and cover steps that go with them. REQUIRES: korlat >= 1.
  explicit LimitBudget(size_t korlat);

  size_t sets;         // closures of the sets the projections visit
  size_t names;        // the names those closures bring in
  size_t cover_steps;  // the steps of the projections' minimal covers
  // The closures that decide without a projection, counted by the names each starts from and
  // brings in, plus one: kept apart from the visits so that a projection that spends every set
  // still leaves its component the few closures that may decide it.
  size_t single_names;
};

// Takes n from pool and returns true; false, taking nothing, when fewer than n are left.
bool budgetTake(size_t& pool, size_t n);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_ANALYSIS_LIMIT_BUDGET_H_
