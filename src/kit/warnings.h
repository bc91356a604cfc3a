// warnings: finds the input lines that the reader took in a way their writer most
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
// Tested by tests/warnings_test.cpp (a table per kind) and the end-to-end tests.
#ifndef DEKOMPVIZ_KIT_WARNINGS_H_
#define DEKOMPVIZ_KIT_WARNINGS_H_

#include <string>
#include <string_view>
#include <vector>

#include "core/compact_input.h"
#include "core/types.h"

namespace dekompviz {

// The kinds of input that read into something other than what the writer most likely meant.
// None of them changes a verdict; they are reported beside it.
enum class FigyelmeztetesFajtaT {
  kNyilANevben,           // a name holds '>': a missing blank line, or an arrow misplaced
  kKotojel,               // the left side was cut at a '-' before the arrow
  kRovidites,             // "AB" where A and B are names of their own
  kNemFedett,             // a dependency names what no component holds
  kIsmetlodoKomponens,    // a component equal to an earlier one
  kBennfoglaltKomponens,  // a component within another
  kIsmetlodoFuggoseg,     // a dependency equal to an earlier one
  kNincsNyil,             // a dependency line without "->"
  kBennfoglalasKorlat,    // the containment search stopped at its budget, at this component
};

// One warning, about input line sor (from 1).
struct FigyelmeztetesT {
  FigyelmeztetesFajtaT fajta{};
  size_t sor = 0;
  std::vector<std::string> nevek;  // the names involved, in the order the message names them
  // kIsmetlodoKomponens, kBennfoglaltKomponens: this component and the earlier or larger one
  // (indices from 0); kIsmetlodoFuggoseg: masik_sor only; kBennfoglalasKorlat: komponens.
  size_t komponens = 0;
  size_t masik = 0;
  size_t masik_sor = 0;
  bool komponens_szakaszban = false;  // kNyilANevben: on a component line
  size_t oszlop = 0;                  // kKotojel: the column (from 1) of the '-'
  FuggosegT olvasott;                 // kKotojel, kNincsNyil: what the line was read as
};

// The warnings that only the text of a dependency line shows: a '-' before the arrow, and no
// arrow at all. line is without its line end; sor is its number.
void sorFigyelmeztetesek(std::string_view line, size_t sor, std::vector<FigyelmeztetesT>& ki);

// The warnings about the names and sets read: arrows in names, shorthand names, names no
// component holds, repeated and contained components, repeated dependencies. vagas_sorok and
// fuggoseg_sorok hold the line of each component and each dependency of in.
// REQUIRES: the lists of in ascend by name (sortListsByName).
void halmazFigyelmeztetesek(const CompactInput& in, const std::vector<size_t>& vagas_sorok,
                            const std::vector<size_t>& fuggoseg_sorok,
                            std::vector<FigyelmeztetesT>& ki);

// The budget of subset tests (in names compared) for the containment search over an input
// of meret names.
size_t bennfoglalasKeret(size_t meret);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_WARNINGS_H_
