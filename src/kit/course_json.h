// course_json: the report of dekompviz-course as one JSON document, for grading scripts, in the
// layout of every document of the programs (json_writer.h). Keys are English in every
// language; sets are arrays of names in ascending order, each name in the lossless form of
// names.h; a dependency is {"left": [...], "right": [...]}.
// Tested by tests/course_e2e_test.cpp (parsed back).
#ifndef DEKOMPVIZ_KIT_COURSE_JSON_H_
#define DEKOMPVIZ_KIT_COURSE_JSON_H_

#include <ostream>
#include <string>
#include <vector>

#include "analysis/course_report.h"
#include "kit/course_text.h"
#include "kit/json_writer.h"
#include "kit/warnings.h"

namespace dekompviz::course {

// Writes the document for j, read from the file named input_nev with these warnings (left out
// when empty), followed by '\n'. out is not flushed. fajlok, and the claim file's warnings,
// go with the checks that read one (course_text.h).
void kiirJson(std::ostream& out, const JelentesT& j,
              const std::vector<FigyelmeztetesT>& figyelmeztetesek, const std::string& input_nev,
              const FajlokT* fajlok = nullptr,
              const std::vector<FigyelmeztetesT>* G_figyelmeztetesek = nullptr);

// Writes each analysis present in j under its key, as kiirJson does, into the object that w has
// open: the answer key of an exercise is the same document's part. fajlok as for kiirJson.
void kiirElemzesek(JsonWriter& w, const JelentesT& j, const FajlokT* fajlok = nullptr);

}  // namespace dekompviz::course

#endif  // DEKOMPVIZ_KIT_COURSE_JSON_H_
