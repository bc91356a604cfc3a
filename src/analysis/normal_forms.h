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
// Cost: one projection (projection.h, bounded), plus |G| + sum |K| closures.
// Tested by tests/course_test.cpp.
#ifndef DEKOMPVIZ_ANALYSIS_NORMAL_FORMS_H_
#define DEKOMPVIZ_ANALYSIS_NORMAL_FORMS_H_

#include <cstddef>
#include <cstdint>
#include <optional>

#include "analysis/projection.h"
#include "analysis/schema_closure.h"

namespace dekompviz {

// k1NF: none of the others. Every schema that reads is in 1NF: its names are atomic.
enum class NormalFormaT { kUnknown, k1NF, k2NF, k3NF, kBCNF };

struct NormalFormT {
  VetitesT vetites;
  IdSet elsodleges;                             // the prime attributes of R
  NormalFormaT forma = NormalFormaT::kUnknown;  // kUnknown exactly when the projection was bounded
  std::optional<IdFuggosegT> bcnf_tanu;         // X -> a of the cover, X not a superkey
  std::optional<IdFuggosegT> nf3_tanu;          // the same with a not prime
  std::optional<IdFuggosegT> nf2_tanu;          // K - c -> a, a not prime
  IdSet nf2_kulcs;                              // with nf2_tanu: the key K
};

// "BCNF", "3NF", "2NF" or "1NF"; nothing for an unknown form.
const char* normalFormaNev(NormalFormaT f);

// The normal form of R under the list behind closures, over ids below n; korlat bounds the
// projection.
NormalFormT normalForma(SchemaClosure& closures, const IdSet& R, std::uint32_t n, size_t korlat);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_ANALYSIS_NORMAL_FORMS_H_
