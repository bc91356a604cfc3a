// key_check: whether a claimed set X is a candidate key of R (or, asked for less, a superkey),
// and the witness a student can follow when it is not: X+ and the names it misses, or a name of
// X without which X still determines R.
// A candidate key is a superkey none of whose proper subsets is one. Closures only grow, so
// when no X - c (one per name c) is a superkey, no smaller subset is: |X| + 1 closures decide.
// The plain definition (every subset) is in tests/reference/course_reference.cpp.
// Cost: at most |X| + 1 closures under F. Tested by tests/course_test.cpp.
#ifndef DEKOMPVIZ_ANALYSIS_KEY_CHECK_H_
#define DEKOMPVIZ_ANALYSIS_KEY_CHECK_H_

#include <optional>

#include "analysis/schema.h"
#include "analysis/schema_closure.h"

namespace dekompviz {

struct KulcsAllitasT {
  IdSet X;                           // the claim
  bool csak_szuperkulcs = false;     // only "X is a superkey" is claimed
  IdSet lezart;                      // X+ within R, ascending
  IdSet hianyzo;                     // R - X+, ascending: empty exactly for a superkey
  std::optional<AttrId> felesleges;  // for a superkey: the first c of X with X - c one too

  bool teljesul() const { return hianyzo.empty() && (csak_szuperkulcs || !felesleges); }
  // X without felesleges: the smaller superkey of the witness. REQUIRES: felesleges.
  IdSet kisebb() const;
};

// The check of the claim that X is a candidate key (or with csak_szuperkulcs, a superkey) of R
// under the list behind closures. REQUIRES: X within R, both ascending.
KulcsAllitasT kulcsAllitas(SchemaClosure& closures, const IdSet& R, const IdSet& X,
                           bool csak_szuperkulcs);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_ANALYSIS_KEY_CHECK_H_
