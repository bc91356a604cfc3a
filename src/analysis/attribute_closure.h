// attribute_closure: the closure X+ of an attribute set under the file's dependencies, with the
// derivation a student can follow: which dependency brought in which names, in the textbook's
// order (the dependencies that fire on X itself in list order, then breadth first). The steps
// are what the core's counter closure recorded while it ran (core/closure.h, a list kept as
// given), so they always add up to the closure printed beside them.
// Cost: one closure, at most the size of the dependency list.
// Tested by tests/course_test.cpp.
#ifndef DEKOMPVIZ_ANALYSIS_ATTRIBUTE_CLOSURE_H_
#define DEKOMPVIZ_ANALYSIS_ATTRIBUTE_CLOSURE_H_

#include <cstdint>
#include <vector>

#include "analysis/schema.h"

namespace dekompviz {

// One derivation step: the dependency g (its index in file order) fired and brought in uj, the
// names that were new, ascending.
struct ZarLepesT {
  std::uint32_t g = 0;
  IdSet uj;
};

struct LezarasJelentesT {
  IdSet X;
  IdSet zart;                      // X+, ascending
  std::vector<ZarLepesT> lepesek;  // with nyommal
  bool nyommal = false;
};

// The closure of X under sema.F. REQUIRES: X ascending, every id below sema.n.
LezarasJelentesT lezarasLepesekkel(const SemaT& sema, const IdSet& X, bool nyommal);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_ANALYSIS_ATTRIBUTE_CLOSURE_H_
