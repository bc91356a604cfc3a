// form_shortcuts: what closures of single sets decide about the normal form of a component R,
// without the projection of F onto it (projection.h), whose visits can be exponential in |R|.
//
// The core M of R: the names a with a not in (R - a)+. Every key of R holds every name of M (a
// key without a lies within R - a and determines a), and no name of M is on the right side of a
// non-trivial X -> a that holds in R. So:
//   - M = R: the projection holds no non-trivial dependency; R is in BCNF and R is its only key.
//     This is the case whose every subset is free, which the visits cannot finish past about
//     15 names.
//   - a name of (M+ n R) - M is in no key (a key holds M and would not be minimal), so it is
//     not prime. M+ containing R: M is the only key, and the non-prime names are R - M.
//   - 2NF: with a key K, some K - c determining a non-prime name is a violation (one closure per
//     name of K). When M is not a superkey and determines a name outside itself, a key grown
//     from M always shows one.
//   - M the only key and 2NF holding: every non-trivial X -> a of the projection has a outside M,
//     so 3NF is BCNF, and BCNF fails exactly when some a outside M lies in (R - {a, c})+ for a c
//     of M (the sets missing a name of M are the non-superkeys, R - {c} the largest of them).
//     A violation found is shrunk, name by name, to a left side from which a still follows.
// Beyond these cases (several keys, no name proved to be in none of them), primeness is
// NP-complete and BCNF of a projection coNP-complete: only a single name b whose closure holds
// another name of R but not all of R is looked for, a violation of BCNF; the rest stays unknown.
// Cost: at most |R| closures for M (none for a name on no right side), then for the bounded
// case one key (|R| closures), |K| for 2NF, and |R - M| * |M| + |R| for BCNF, or |R| single
// names; every closure is drawn from the budget's single_names, by the names it starts from and
// ends with, and the shortcuts stop where they run out. The plain definitions are in
// tests/reference/course_reference.cpp. Tested by tests/course_test.cpp.
#ifndef DEKOMPVIZ_ANALYSIS_FORM_SHORTCUTS_H_
#define DEKOMPVIZ_ANALYSIS_FORM_SHORTCUTS_H_

#include <optional>

#include "analysis/limit_budget.h"
#include "analysis/schema.h"
#include "analysis/schema_closure.h"

namespace dekompviz {

// The core of R (the names of R that the rest of R does not determine), ascending; nothing when
// the budget ran out first.
std::optional<IdSet> kulcsMag(SchemaClosure& closures, const IdSet& R, LimitBudget& budget);

// What single closures decided about R. The witnesses are those of normal_forms.h; with
// dontott, the form is the highest level none of them violates.
struct EgyenkentT {
  bool egyetlen_kulcs = false;  // M is the only key of R
  bool dontott = false;         // the witnesses are all the levels R misses
  std::optional<IdFuggosegT> bcnf_tanu;
  std::optional<IdFuggosegT> nf3_tanu;
  std::optional<IdFuggosegT> nf2_tanu;
  IdSet nf2_kulcs;
};

// What single closures decide about R, given its core M. REQUIRES: M is kulcsMag's of R.
EgyenkentT egyenkentDont(SchemaClosure& closures, const IdSet& R, const IdSet& M,
                         LimitBudget& budget);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_ANALYSIS_FORM_SHORTCUTS_H_
