// course_grade: the rows of dekompviz-course grade, one per submission: JSON Lines (one
// compact object per line, for scripts) or CSV (RFC 4180, a header line first, for
// spreadsheets). Keys and column names are English in every language; the witness is the
// check's own text, in the run's language, on one line.
// Tested by tests/course_check_e2e_test.cpp (exact bytes).
#ifndef DEKOMPVIZ_KIT_COURSE_GRADE_H_
#define DEKOMPVIZ_KIT_COURSE_GRADE_H_

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

namespace dekompviz::course {

// One graded submission.
struct OsztalyzatT {
  std::string fajl;              // as given on the command line
  const char* allitas = "";      // "equivalent", "cover" or "decomposition"
  int statusz = 0;               // what check would exit with: 0 holds, 1 not, 2 error, 3 undecided
  std::optional<bool> teljesul;  // none for an error or an undecided claim
  std::string tanu;              // the witness, one line; empty when the claim holds
  size_t figyelmeztetesek = 0;   // the submission's input warnings
  std::string hiba;              // the error that stopped the check, one line
};

// {"file": ..., "claim": ..., "status": ..., "holds": ..., "witness": ..., "warnings": ...,
// "error": ...} and a line end. The file name is in the lossless form of names.h.
void kiirJsonSor(std::ostream& out, const OsztalyzatT& o);

// The CSV header line, and one row with the same columns.
void kiirCsvFej(std::ostream& out);
void kiirCsvSor(std::ostream& out, const OsztalyzatT& o);

}  // namespace dekompviz::course

#endif  // DEKOMPVIZ_KIT_COURSE_GRADE_H_
