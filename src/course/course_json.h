// course_json: the report of dekompviz-course as one JSON document, for grading scripts. Keys
// are English in every language; sets are arrays of names in ascending order; a dependency is
// {"left": [...], "right": [...]}. Names that are not valid UTF-8 have each invalid byte
// replaced by U+FFFD (JSON text must be UTF-8).
// Tested by tests/course_e2e_test.cpp (parsed back).
#ifndef DEKOMPVIZ_COURSE_COURSE_JSON_H_
#define DEKOMPVIZ_COURSE_COURSE_JSON_H_

#include <ostream>
#include <string>

#include "course/course_report.h"

namespace dekompviz {

// The version of the document's layout; a change that removes or renames a key increases it.
constexpr int kCourseJsonVersion = 1;

void kiirJson(std::ostream& out, const JelentesT& j, const std::string& input_nev);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_COURSE_COURSE_JSON_H_
