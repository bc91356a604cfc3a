// explain_view: what a user asked dekompviz-explain (or the page) to show of an explanation:
// the language, the dependencies selected, the trace and the warnings. The verdicts and the
// exit status always cover the whole file, whatever the view selects.
// Tested by tests/explain_e2e_test.cpp.
#ifndef DEKOMPVIZ_KIT_EXPLAIN_VIEW_H_
#define DEKOMPVIZ_KIT_EXPLAIN_VIEW_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/explanation.h"
#include "kit/language.h"
#include "kit/source_file.h"
#include "kit/tableau.h"

namespace dekompviz::explain {

struct NezetT {
  NyelvT nyelv = NyelvT::kAngol;
  bool nyommal = false;
  bool figyelmeztetesekkel = true;
  std::vector<size_t> mutatott;  // the dependencies shown, indices in file order
  std::optional<size_t> sor;     // --line: the warnings of this line only
};

// Every dependency, or with csak_elveszett the lost ones only, or with sor the one on that
// line; in file order.
std::vector<size_t> kivalaszt(const ForrasT& f, const MagyarazatT& m, bool csak_elveszett,
                              std::optional<size_t> sor);

}  // namespace dekompviz::explain

#endif  // DEKOMPVIZ_KIT_EXPLAIN_VIEW_H_
