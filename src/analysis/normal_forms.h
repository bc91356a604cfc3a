// normal_forms: the normal form of one component among BCNF, 3NF and 2NF, with a violating
// dependency as the witness for each level it misses.
//
// The definitions (tests/reference/course_reference.cpp checks them over every dependency of the
// projection): BCNF, every non-trivial X -> a that holds in R has X a superkey of R; 3NF, or a
// is prime; 2NF, no non-prime a depends on a proper subset of a key. Here the first two are
// decided on the minimal cover of the projection alone, which is enough: the first dependency of
// any derivation of a violating X -> a from the cover has its left side within X, so it violates
// too (for 3NF this is the theorem that a cover with single right sides suffices). 2NF looks at
// K - c for every key K and every c of K: a subset of K that determines a non-prime name lies in
// one of them, and closures only grow.
// Two cases need no projection, and are decided first or when the budget stops it
// (form_shortcuts.h): a component none of whose names follows from the others is in BCNF with
// itself as its only key (every subset would be free, so this is where the visits are
// exponential), and single closures may still prove a violation, or even the whole answer, of a
// component whose projection the budget stopped.
// Cost: |R| closures to look for a name that follows from the others, one projection (bounded
// by the run's budget), plus |G| + sum |K| closures; or, bounded, the shortcuts' closures.
// Tested by tests/course_test.cpp.
#ifndef DEKOMPVIZ_ANALYSIS_NORMAL_FORMS_H_
#define DEKOMPVIZ_ANALYSIS_NORMAL_FORMS_H_

#include <cstddef>
#include <cstdint>
#include <optional>

#include "analysis/limit_budget.h"
#include "analysis/projection.h"
#include "analysis/schema_closure.h"

namespace dekompviz {

// k1NF: none of the others. Every schema that reads is in 1NF: its names are atomic.
enum class NormalFormaT { kUnknown, k1NF, k2NF, k3NF, kBCNF };

// When the projection is bounded, what single closures decided: any of the keys, the form and
// the witnesses may be known (kulcsok_ismertek, forma, each witness); a witness present is a
// violation even when the form is unknown.
struct NormalFormT {
  VetitesT vetites;
  bool kulcsok_ismertek = false;                // vetites.kulcsok are all the keys of R
  IdSet elsodleges;                             // with them: the prime attributes of R
  NormalFormaT forma = NormalFormaT::kUnknown;  // kUnknown: neither the projection nor closures
  std::optional<IdFuggosegT> bcnf_tanu;         // X -> a of the cover, X not a superkey
  std::optional<IdFuggosegT> nf3_tanu;          // the same with a not prime
  std::optional<IdFuggosegT> nf2_tanu;          // K - c -> a, a not prime
  IdSet nf2_kulcs;                              // with nf2_tanu: the key K
};

// "BCNF", "3NF", "2NF" or "1NF"; nothing for an unknown form.
const char* normalFormaNev(NormalFormaT f);

// The normal form of R under the list behind closures, over ids below n, drawing on budget.
NormalFormT normalForma(SchemaClosure& closures, const IdSet& R, std::uint32_t n,
                        LimitBudget& budget);
// The same with a budget of its own: korlat. REQUIRES: korlat >= 1.
NormalFormT normalForma(SchemaClosure& closures, const IdSet& R, std::uint32_t n, size_t korlat);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_ANALYSIS_NORMAL_FORMS_H_
