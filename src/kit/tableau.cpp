// tableau: see the header.
#include "kit/tableau.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kit/glossary.h"
#include "kit/names.h"

namespace dekompviz {

namespace {

// Symbol 0 is the distinguished one; another s is spelled from its own number, so 2 gives "b2".
// Text and JSON both call this and thus agree on the spelling.
std::string jelSzoveg(size_t s) { return s == 0 ? std::string("a") : elotagSzam("b", s); }

}  // namespace

void kiirTablo(std::ostream& out, NyelvT nyelv, const ChaseT& c) {
  const KatalogusT<Kifejezes>& sz = szojegyzek(nyelv);
  // The heading starts with an empty cell above the row labels, so attribute j stands in cell j +
  // 1 here and in each row below.
  std::vector<std::vector<std::string>> cellak{{""}};
  for (const std::string_view o : c.oszlopok) cellak[0].push_back(megjelenit(o));
  const size_t sorok = std::min(c.sorok, kTablaKorlat);
  for (size_t r = 0; r < sorok; ++r) {
    cellak.push_back({kitolt(sz[Kifejezes::kTabloSor], {std::to_string(r + 1)})});
    for (size_t j = 0; j < c.oszlopok.size(); ++j) cellak.back().push_back(jelSzoveg(jel(c, r, j)));
  }
  std::vector<size_t> szeles(cellak[0].size(), 0);
  for (const auto& sor : cellak) {
    for (size_t j = 0; j < sor.size(); ++j) szeles[j] = std::max(szeles[j], sor[j].size());
  }
  out << sz[Kifejezes::kTablo] << '\n';
  for (const auto& sor : cellak) {
    std::string line = " ";
    for (size_t j = 0; j < sor.size(); ++j) {
      line += " " + sor[j] + std::string(szeles[j] - sor[j].size() + 1, ' ');
    }
    // Padding after the last entry is cut. A line of spaces alone (no attributes) gives npos, and
    // npos + 1 wraps to 0, so it comes out empty.
    out << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
  }
  if (sorok < c.sorok) {
    out << "  " << kitolt(sz[Kifejezes::kTabloCsonkolt], {std::to_string(c.sorok - sorok)}) << '\n';
  }
}

void tabloJson(JsonWriter& w, const ChaseT& c) {
  w.beginObject();
  w.key("columns");
  w.names(c.oszlopok);
  w.key("rows");
  w.beginArray();
  for (size_t r = 0; r < c.sorok && r < kTablaKorlat; ++r) {
    w.beginArray();
    for (size_t j = 0; j < c.oszlopok.size(); ++j) w.string(jelSzoveg(jel(c, r, j)));
    w.endArray();
  }
  w.endArray();
  w.key("rows_not_shown");
  // Capping first keeps the unsigned difference from wrapping: 40 rows give 0, 250 give 150.
  w.number(c.sorok - std::min(c.sorok, kTablaKorlat));
  w.endObject();
}

}  // namespace dekompviz
