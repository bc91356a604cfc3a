// cover_check: whether a list G is a minimal cover of F, and the first condition that fails:
//   1. G is equivalent to F (equivalence_check.h);
//   2. every right side is a single name: the convention of the textbook steps, which the
//      program's own cover follows; with the merged convention (as `cover --merge` prints) a
//      right side may hold several names, but none of them may be extraneous (step 4);
//   3. no name of a left side is extraneous: for X -> Y and a of X, Y does not lie in (X - a)+;
//   4. (merged convention) no name b of a right side is extraneous: b does not follow from X
//      under G with b taken off that right side;
//   5. no dependency is redundant: X -> Y does not follow from the rest of G.
// Conditions 3 to 5 are asked of G, in G's file order and each side's names in ascending
// order; under 1, closures under G are closures under F too. An empty right side is redundant.
// Cost: |F| + |G| closures for 1, then one per name of G's left sides, one per name of its right
// sides (merged) and one per dependency, each O(|G|) and stopping as soon as its target has
// joined: quadratic in the worst case, as the minimal cover itself.
// Tested by tests/course_test.cpp against tests/reference/course_reference.cpp.
#ifndef DEKOMPVIZ_ANALYSIS_COVER_CHECK_H_
#define DEKOMPVIZ_ANALYSIS_COVER_CHECK_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/equivalence_check.h"
#include "analysis/schema.h"

namespace dekompviz {

// The condition that fails first, in the order above.
enum class FedesHibaT {
  kNincs,           // G is a minimal cover of F
  kNemEkvivalens,   // 1: ekvivalencia holds the witness
  kTobbNevJobb,     // 2: the right side of dependency index has more than one name
  kFeleslegesBal,   // 3: nev is extraneous on the left of dependency index
  kFeleslegesJobb,  // 4: nev is extraneous on the right of dependency index
  kRedundans,       // 5: dependency index follows from the others
};

struct FedesAllitasT {
  bool osszevont = false;  // the merged convention
  FedesHibaT hiba = FedesHibaT::kNincs;
  EkvivalenciaT ekvivalencia;
  size_t index = 0;           // G's dependency at fault, from 0 in file order
  std::optional<AttrId> nev;  // the extraneous name
  // 3: (X - nev)+ under G; 4: X+ under G with nev off the right side; 5: X+ under G without the
  // dependency. Each holds what the dependency at fault claims; ascending.
  IdSet lezart;

  bool teljesul() const { return hiba == FedesHibaT::kNincs; }
};

// The check of the claim that G is a minimal cover of F, over ids below n.
FedesAllitasT fedesAllitas(const std::vector<IdFuggosegT>& F, const std::vector<IdFuggosegT>& G,
                           std::uint32_t n, bool osszevont);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_ANALYSIS_COVER_CHECK_H_
