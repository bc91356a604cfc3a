// chase_candidates: which rows of the chase's tableau may still complete, from what the
// components alone show; none proves the join lossy before any step. The argument:
// a row's cell stops being its own only through a dependency whose left side it shares with
// another row, and it can share only cells that stopped being its own, so its non-own cells,
// its "a" among them, lie within the closure of its component under F. Hence:
//  - the "a" of column y leaves the rows that hold y only through a dependency X -> y with X
//    within the closure of some holder's component. When X fits nowhere in the closure of the
//    union of the holders' components, y is closed: a complete row holds it. A column that no
//    right side names (a source) is closed without a closure;
//  - a complete row's component has a closure that covers the schema, so when y is closed and
//    the closure of its holders' union misses a schema column, no row can complete.
// The candidates are the rows whose component holds every closed column: the chase queues their
// steps first (chase_tableau.h), and without a full table it takes no step at all when there
// are none, since a lossy chase to its end can fill most of the tableau.
// The trap: this runs before any step, while each column's "a" class is exactly its holders.
// The closures run on the core's counter engine (closure.h) over the chase's left sides.
// Cost: the sources are taken first, then at most kClosureTries other columns: the ones that
// the fewest distinct left sides determine first (the fewer ways in, the likelier none fits),
// then the ones the fewest components hold (their closure is the smallest). Each try is a
// closure, O(n + L) for n columns and L column occurrences of the sides, and a scan of the
// sides; preparing the closures is O(L log L).
// Tested through tests/chase_test.cpp (ColumnWhoseAStaysWithItsHoldersProvesLossyBeforeAnyStep
// and the reference on random inputs, with and without a full table).
#ifndef DEKOMPVIZ_CORE_CHASE_CANDIDATES_H_
#define DEKOMPVIZ_CORE_CHASE_CANDIDATES_H_

#include <vector>

#include "core/chase_tableau.h"

namespace dekompviz {

// Whether some row of T may still complete; candidate[r] (one per row) then tells whether row r
// may. False proves the join lossy, and leaves candidate all 0.
// REQUIRES: T has its sides and has taken no step.
bool markCandidates(const ChaseTableau& T, std::vector<char>& candidate);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_CHASE_CANDIDATES_H_
