// closure_check: whether a claimed set is the closure X+, and the witness a student can follow
// when it is not: the names missing from the claim and those it has too many, and for the first
// missing name outside X the dependencies that bring it in, in the order they fire.
// The derivation is cut from the traced closure (attribute_closure.h): walking its steps back
// from the one that adds the name, a step stays when it adds a name that a later kept step
// needs on its left side. Every kept step's left side is then within X and the names added by
// the kept steps before it.
// Cost: one traced closure, at most the size of the dependency list, and one pass back over its
// steps. Tested by tests/course_test.cpp.
#ifndef DEKOMPVIZ_ANALYSIS_CLOSURE_CHECK_H_
#define DEKOMPVIZ_ANALYSIS_CLOSURE_CHECK_H_

#include <optional>
#include <vector>

#include "analysis/attribute_closure.h"
#include "analysis/schema.h"

namespace dekompviz {

struct LezarasAllitasT {
  IdSet X;
  IdSet allitott;  // the claim, ascending
  IdSet zart;      // X+, ascending
  IdSet hianyzo;   // X+ minus the claim
  IdSet tobblet;   // the claim minus X+
  // With hianyzo: its first name outside X (else its first name) and the dependencies (indexes
  // in file order) that bring it in, in firing order; none for a name of X.
  std::optional<AttrId> levezetett;
  std::vector<std::uint32_t> levezetes;

  bool teljesul() const { return hianyzo.empty() && tobblet.empty(); }
};

// The check of the claim that allitott is X+ under sema.F. REQUIRES: both ascending, every id
// below sema.n.
LezarasAllitasT lezarasAllitas(const SemaT& sema, const IdSet& X, const IdSet& allitott);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_ANALYSIS_CLOSURE_CHECK_H_
