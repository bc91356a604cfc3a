// course_report: what one run of dekompviz-course computed, gathered once and printed by the
// formatters (course_text, course_json, course_dot). Each analysis is present when its
// subcommand (or "all") asked for it.
// Tested by tests/course_test.cpp and tests/course_e2e_test.cpp.
#ifndef DEKOMPVIZ_COURSE_COURSE_REPORT_H_
#define DEKOMPVIZ_COURSE_COURSE_REPORT_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "course/course_closure.h"
#include "course/course_keys.h"
#include "course/course_normal_forms.h"
#include "course/course_schema.h"
#include "course/course_synthesis.h"

namespace dekompviz {

struct LezarasJelentesT {
  IdSetT X;
  IdSetT zart;                     // X+, ascending
  std::vector<ZarLepesT> lepesek;  // with --trace: g is the dependency's index in file order
  bool nyommal = false;
};

struct KeresT {
  std::optional<IdSetT> lezaras_X;  // closure of this set
  bool nyom = false;
  bool fedes = false;
  bool osszevon = false;
  bool kulcsok = false;
  size_t max_kulcs = 256;
  bool normal = false;
  size_t korlat = 20000;
  bool szintezis3 = false;
  bool bontas = false;
};

struct JelentesT {
  SemaT S;
  KeresT keres;
  std::optional<LezarasJelentesT> lezaras;
  std::vector<FdT> fedes;  // the minimal cover (merged when keres.osszevon), when asked
  std::optional<KulcsokT> kulcsok;
  // One per component, or one for R as a whole when the file has no component.
  std::vector<NormalFormT> normal;
  std::optional<SzintezisT> szintezis3;
  std::optional<SzintezisT> bontas;

  // True when an answer stopped at a limit (--max-keys, --limit): the exit status says so.
  bool korlatos() const;
};

// Runs what keres asks for on S.
JelentesT elemez(SemaT S, const KeresT& keres);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_COURSE_COURSE_REPORT_H_
