// synthesis: two decompositions of R that a student can compare an answer with, each
// written as dekompviz input (components, a blank line, dependencies).
//
// 3NF synthesis (textbook): from a minimal cover merged by left side, one component X u Y per
// dependency X -> Y; drop a component that lies within another; when no component holds a key
// of R, add one. The result preserves every dependency and its join is lossless, and every
// component is in 3NF.
// BCNF decomposition (textbook): while some component sema has a dependency X -> Y that holds in
// sema with X not a superkey of sema, replace sema by X u Y and sema - Y, where Y = (X+ n sema) -
// X. The first violation of projection.h is taken (a smallest left side, then by names), components
// are split in place (X u Y first), and finally a component that lies within another is dropped.
// The join is lossless; dependencies may be lost, and they are listed. Cost: the 3NF synthesis is
// polynomial (a containment test per pair of components sharing a name, a superkey closure per
// component until one is found). The BCNF decomposition runs at most |R| - 1 splits, each after a
// projection drawn from the run's budget (limit_budget.h), none for a component no name of which
// follows from the others (it is in BCNF); a component the budget stopped is kept as it is and
// named. Tested by
// tests/course_test.cpp (every result checked with megoriz, the chase and the normal form of each
// component).
#ifndef DEKOMPVIZ_ANALYSIS_SYNTHESIS_H_
#define DEKOMPVIZ_ANALYSIS_SYNTHESIS_H_

#include <cstddef>
#include <vector>

#include "analysis/limit_budget.h"
#include "analysis/schema.h"

namespace dekompviz {

struct SzintezisT {
  std::vector<IdSet> vagasok;          // the components, in the order of the header
  std::vector<IdFuggosegT> F;          // the merged minimal cover of the input, written with them
  bool kulcs_hozzaadva = false;        // 3NF: the last component is the added key
  std::vector<IdFuggosegT> elveszett;  // BCNF: the dependencies of F that are not preserved
  std::vector<IdSet> korlatos;         // BCNF: components the limit kept from being checked
};

// fedes is a minimal cover of the dependencies of sema (minimalisFedes).
SzintezisT szintezis3NF(const SemaT& sema, const std::vector<IdFuggosegT>& fedes);
SzintezisT bontasBCNF(const SemaT& sema, const std::vector<IdFuggosegT>& fedes,
                      LimitBudget& budget);
// The same with a budget of its own: korlat. REQUIRES: korlat >= 1.
SzintezisT bontasBCNF(const SemaT& sema, const std::vector<IdFuggosegT>& fedes, size_t korlat);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_ANALYSIS_SYNTHESIS_H_
