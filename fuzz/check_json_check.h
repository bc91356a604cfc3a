// check_json_check: the check fuzzer's parse-back of the course document of a check and of the
// rows of grade, in a translation unit the fuzz presets compile without coverage
// instrumentation, as json_check.h says why.
#ifndef DEKOMPVIZ_FUZZ_CHECK_JSON_CHECK_H_
#define DEKOMPVIZ_FUZZ_CHECK_JSON_CHECK_H_

#include <optional>
#include <string>

namespace dekompviz {

// Aborts, naming the broken check, unless doc parses, its "check" has the claim and holds
// (true, false, or null for undecided: none), and every line of rows parses with the same
// holds.
void checkAllitasJson(const std::string& doc, const char* claim, std::optional<bool> holds,
                      const std::string& rows);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_FUZZ_CHECK_JSON_CHECK_H_
