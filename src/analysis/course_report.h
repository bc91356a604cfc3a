// course_report: what one run of dekompviz-course computed, gathered once and printed by the
// documents of the kit (course_text, course_json, course_dot). Each analysis is present when
// its subcommand (or "all") asked for it.
// Tested by tests/course_test.cpp and tests/course_e2e_test.cpp.
#ifndef DEKOMPVIZ_ANALYSIS_COURSE_REPORT_H_
#define DEKOMPVIZ_ANALYSIS_COURSE_REPORT_H_

#include <cstddef>
#include <optional>
#include <vector>

#include "analysis/attribute_closure.h"
#include "analysis/closure_check.h"
#include "analysis/cover_check.h"
#include "analysis/decomposition_check.h"
#include "analysis/equivalence_check.h"
#include "analysis/key_check.h"
#include "analysis/keys.h"
#include "analysis/normal_forms.h"
#include "analysis/schema.h"
#include "analysis/synthesis.h"

namespace dekompviz {

// What a run asks for.
struct KeresT {
  std::optional<IdSet> lezaras_X;  // closure of this set
  bool nyom = false;
  bool fedes = false;
  bool osszevon = false;
  bool kulcsok = false;
  size_t max_kulcs = 256;
  bool normal = false;
  size_t korlat = 20000;
  bool szintezis3 = false;
  bool bontas = false;
  std::optional<IdSet> kulcs_allitas;    // check the claim that this set is a candidate key
  bool csak_szuperkulcs = false;         // ... or only a superkey
  std::optional<IdSet> lezaras_allitas;  // with lezaras_X: check the claim that this is X+
  // The dependencies of the claim file, over the schema's ids: check the claim that they are
  // equivalent to F, or (fedes_allitas) a minimal cover of F, merged when osszevont_allitas.
  std::optional<std::vector<IdFuggosegT>> G;
  bool fedes_allitas = false;
  bool osszevont_allitas = false;
  // Check the claim that the file's components are a decomposition in this normal form (k3NF
  // or kBCNF), lossless, and with megorzes_allitas dependency-preserving.
  std::optional<NormalFormaT> szetvagas_allitas;
  bool megorzes_allitas = false;
};

struct JelentesT {
  SemaT sema;
  KeresT keres;
  std::optional<LezarasJelentesT> lezaras;
  std::vector<IdFuggosegT> fedes;  // the minimal cover (merged when keres.osszevon), when asked
  std::optional<KulcsokT> kulcsok;
  // One per component, or one for R as a whole when the file has no component.
  std::vector<NormalFormT> normal;
  std::optional<SzintezisT> szintezis3;
  std::optional<SzintezisT> bontas;
  std::optional<KulcsAllitasT> kulcs_allitas;
  std::optional<LezarasAllitasT> lezaras_allitas;
  std::vector<IdFuggosegT> G;  // the claim file's dependencies, when there is one
  std::optional<EkvivalenciaT> ekvivalencia_allitas;
  std::optional<FedesAllitasT> fedes_allitas;
  std::optional<SzetvagasAllitasT> szetvagas_allitas;

  // True when an answer stopped at a limit (--max-keys, --limit): the exit status says so.
  bool korlatos() const;
};

// Runs what keres asks for on the schema. A decomposition's check also runs the chase and the
// preservation test on bemenet, the input sema was made from. REQUIRES: bemenet with
// keres.szetvagas_allitas.
JelentesT elemez(SemaT sema, const KeresT& keres, const CompactInput* bemenet = nullptr);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_ANALYSIS_COURSE_REPORT_H_
