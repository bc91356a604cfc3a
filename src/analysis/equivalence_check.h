// equivalence_check: whether two dependency lists over one schema are equivalent, each implying
// every dependency of the other, and the witness a student can follow when they are not: the
// first dependency (F's in file order, then G's) that the other list does not imply, with the
// closure of its left side under that list and the names of its right side that closure misses.
// A list implies X -> Y exactly when Y lies within X+ under it: the textbook test, which
// tests/reference/course_reference.cpp also runs literally.
// Cost: one closure per dependency of the two lists under the other, each stopping as soon as
// its right side has joined: O((|F| + |G|) x the longer list) in the worst case, as the minimal
// cover; the witness costs one more closure.
// Tested by tests/course_test.cpp.
#ifndef DEKOMPVIZ_ANALYSIS_EQUIVALENCE_CHECK_H_
#define DEKOMPVIZ_ANALYSIS_EQUIVALENCE_CHECK_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/schema.h"

namespace dekompviz {

// A dependency that a list does not imply.
struct NemKovetkezikT {
  bool G_bol = false;  // the dependency is G's and F does not imply it; else F's, not by G
  size_t index = 0;    // its place in its list, from 0, in file order
  IdSet lezart;        // the closure of its left side under the other list, ascending
  IdSet hianyzo;       // its right side minus lezart: never empty
};

struct EkvivalenciaT {
  std::optional<NemKovetkezikT> tanu;

  bool teljesul() const { return !tanu; }
};

// The first dependency of lista, in its order, that masik does not imply; G_bol is left false.
// REQUIRES: every id of both lists below n.
std::optional<NemKovetkezikT> elsoNemKovetkezo(const std::vector<IdFuggosegT>& lista,
                                               const std::vector<IdFuggosegT>& masik,
                                               std::uint32_t n);

// Whether F and G, over ids below n, are equivalent.
EkvivalenciaT ekvivalencia(const std::vector<IdFuggosegT>& F, const std::vector<IdFuggosegT>& G,
                           std::uint32_t n);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_ANALYSIS_EQUIVALENCE_CHECK_H_
