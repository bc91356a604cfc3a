// tableau: the final tableau of a chase (core/chase.h) as every document shows it: a column per
// attribute, a row per component, "a" for the distinguished symbol and "bN" for row N's. Text
// and JSON show at most kTablaKorlat rows, each with every column, and say how many they leave
// out, so that a witness of a large decomposition stays readable.
// Tested by tests/explain_e2e_test.cpp and tests/course_e2e_test.cpp (exact bytes).
#ifndef DEKOMPVIZ_KIT_TABLEAU_H_
#define DEKOMPVIZ_KIT_TABLEAU_H_

#include <cstddef>
#include <ostream>

#include "core/chase.h"
#include "kit/json_writer.h"
#include "kit/language.h"

namespace dekompviz {

constexpr size_t kTablaKorlat = 100;

// The heading line, then each row indented by two spaces, its columns as wide as their widest
// entry (in bytes, the width of ASCII names), two spaces apart.
void kiirTablo(std::ostream& out, NyelvT nyelv, const ChaseT& c);

// {"columns": [...], "rows": [["a", "b1", ...], ...], "rows_not_shown": n}
void tabloJson(JsonWriter& w, const ChaseT& c);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_TABLEAU_H_
