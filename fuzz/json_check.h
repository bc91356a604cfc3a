// json_check: the explanation fuzzer's parse-back of the JSON document. It lives in a
// translation unit of its own that the fuzz presets compile without coverage instrumentation:
// the JSON parser's branches are not the program's, and instrumented they were half of every
// execution and most of the target's features, which steered the fuzzer towards odd JSON
// rather than odd input. The sanitizers still cover it.
#ifndef DEKOMPVIZ_FUZZ_JSON_CHECK_H_
#define DEKOMPVIZ_FUZZ_JSON_CHECK_H_

#include <string>

#include "analysis/explanation.h"

namespace dekompviz {

// Aborts, naming the broken check, unless doc parses and agrees with m.
void checkJson(const std::string& doc, const MagyarazatT& m);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_FUZZ_JSON_CHECK_H_
