// decomposition_check: whether the components of a file are a good decomposition of its schema
// R (every name the file mentions): the join is lossless, every component is in the normal form
// asked for (3NF or BCNF), and, when asked, the decomposition is dependency-preserving. Every
// property that fails gets its witness:
//   - lossless: the chase's final tableau, in which no row is "a" in every column, or the names
//     of R that no component holds (the components are then not a decomposition of R at all);
//   - preserving: the first dependency, in file order, that is lost, with its Z and the names
//     of its right side that Z misses, from the computation dekompviz runs (preservation.h);
//   - normal form: per component that is not in it, a violating dependency of its projection
//     (normal_forms.h).
// The limit of the normal forms (--limit) may leave a component's form unknown without a
// witness: the claim is then undecided, never false.
// Cost: the chase and the preservation test as dekompviz runs them, the minimal cover of F, and
// per component what normal_forms.h says, within the run's budget.
// Tested by tests/course_test.cpp against tests/reference/course_reference.cpp.
#ifndef DEKOMPVIZ_ANALYSIS_DECOMPOSITION_CHECK_H_
#define DEKOMPVIZ_ANALYSIS_DECOMPOSITION_CHECK_H_

#include <cstddef>
#include <optional>
#include <vector>

#include "analysis/normal_forms.h"
#include "analysis/schema.h"
#include "core/chase.h"
#include "core/compact_input.h"

namespace dekompviz {

// A component that is not in the normal form asked for, and a dependency that violates it.
struct KomponensHibaT {
  size_t vagas = 0;  // from 0, in file order
  IdFuggosegT tanu;
};

struct SzetvagasAllitasT {
  NormalFormaT cel = NormalFormaT::k3NF;  // k3NF or kBCNF
  bool megorzessel = false;               // preservation is part of the claim
  ChaseT tablo;                           // the chase over the components
  IdSet nem_fedett;                       // the names of R no component holds
  std::optional<size_t> elveszett;        // the first lost dependency, from 0 in file order
  IdSet Z;                                // with it: its Z
  IdSet hianyzik;                         // ... and its right side minus Z
  std::vector<KomponensHibaT> rossz;      // the components not in cel, in file order
  std::vector<size_t> eldontetlen;        // the components whose form the limit left unknown

  bool vesztesegmentes() const { return nem_fedett.empty() && tablo.vesztesegmentes(); }
  bool megorzo() const { return !elveszett; }
  // A property is known to fail.
  bool hamis() const { return !vesztesegmentes() || !megorzo() || !rossz.empty(); }
  bool teljesul() const { return !hamis() && eldontetlen.empty(); }
};

// The check of in's components as a decomposition of sema's R (sema is semaOf(in)), under the
// minimal cover fedes of sema.F, within korlat (as --limit). REQUIRES: in's lists ascend by
// name (source_file.h reads them so), cel is k3NF or kBCNF, korlat >= 1.
SzetvagasAllitasT szetvagasAllitas(const CompactInput& in, const SemaT& sema,
                                   const std::vector<IdFuggosegT>& fedes, NormalFormaT cel,
                                   bool megorzessel, size_t korlat);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_ANALYSIS_DECOMPOSITION_CHECK_H_
