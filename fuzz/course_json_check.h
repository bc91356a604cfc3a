// course_json_check: the course fuzzer's parse-back of dekompviz-course's JSON document. Like
// json_check, it lives in a translation unit of its own that the fuzz presets compile without
// coverage instrumentation, so that the JSON parser's branches neither slow the target nor
// steer it; the sanitizers still cover it.
#ifndef DEKOMPVIZ_FUZZ_COURSE_JSON_CHECK_H_
#define DEKOMPVIZ_FUZZ_COURSE_JSON_CHECK_H_

#include <cstddef>
#include <string>

#include "analysis/course_report.h"

namespace dekompviz {

// Aborts, naming the broken check, unless doc parses, is laid out as nlohmann's dump(2) of
// itself, and agrees with j, written with figyelmeztetesek warnings for the input named
// input_nev: every list has j's length and every name decodes (jsonNevVissza) to its bytes.
void checkCourseJson(const std::string& doc, const JelentesT& j, size_t figyelmeztetesek,
                     const std::string& input_nev);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_FUZZ_COURSE_JSON_CHECK_H_
