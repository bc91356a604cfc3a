// explain_warnings: finds the input lines that the reader took in a way their writer most
// likely did not mean. The reader itself never rejects a line (a name may hold any byte but a
// comma, a dependency line splits at its first '-' and its first '>'), so a hyphenated name, a
// missing blank line or the shorthand "AB -> C" silently changes a verdict; these checks say
// so, and change nothing.
//
// Cost: linear in the input (expected), the names interned and the sets compared through the
// keyed tables of name_table.h and list_table.h, which crafted names cannot cluster; except the
// search for components contained in another: that is a subset query per component over the
// components sharing its rarest name, quadratic when every component shares one name. It
// stops at a budget of a few times the input's size and says so in a warning of its own.
// Tested by tests/explain_test.cpp (a table per kind) and tests/explain_e2e_test.cpp.
#ifndef DEKOMPVIZ_EXPLAIN_EXPLAIN_WARNINGS_H_
#define DEKOMPVIZ_EXPLAIN_EXPLAIN_WARNINGS_H_

#include <string_view>
#include <vector>

#include "explain.h"

namespace dekompviz {

// The warnings that only the text of a dependency line shows: a '-' before the arrow, and no
// arrow at all. line is without its line end; sor is its number.
void sorFigyelmeztetesek(std::string_view line, size_t sor, std::vector<FigyelmeztetesT>& ki);

// The warnings about the names and sets read: arrows in names, shorthand names, names no
// component holds, repeated and contained components, repeated dependencies.
// REQUIRES: m.vagasok, m.vagas_sorok, m.fuggosegek and m.fuggoseg_sorok are filled.
void halmazFigyelmeztetesek(const MagyarazatT& m, std::vector<FigyelmeztetesT>& ki);

// The budget of subset tests (in names compared) for the containment search over an input
// of meret names.
size_t bennfoglalasKeret(size_t meret);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_EXPLAIN_EXPLAIN_WARNINGS_H_
