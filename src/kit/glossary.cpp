// glossary: two small catalogs; the component's name needs none, it is the same in both.
#include "kit/glossary.h"

#include "kit/names.h"

namespace dekompviz {

namespace {

using K = Kifejezes;

// Filled by a lambda evaluated at compile time, so the catalog is ready before any code runs. A
// new Kifejezes entry needs a text here and in kMagyar.
constexpr KatalogusT<Kifejezes> kAngol = [] {
  KatalogusT<Kifejezes> k;
  k[K::kKomponens] = "R{}";
  k[K::kSor] = "line {}";
  k[K::kSzabvanyosBemenet] = "standard input";
  k[K::kTablo] = "Final tableau (a: in the component; bN: the symbol of row N):";
  k[K::kTabloSor] = "row {}";
  k[K::kTabloCsonkolt] = "(and {} more rows, not shown)";
  return k;
}();

constexpr KatalogusT<Kifejezes> kMagyar = [] {
  KatalogusT<Kifejezes> k;
  k[K::kKomponens] = "R{}";
  // The number comes first with an ordinal point: 4 gives "4. sor".
  k[K::kSor] = "{}. sor";
  k[K::kSzabvanyosBemenet] = "szabv\u00E1nyos bemenet";
  k[K::kTablo] = "V\u00E9gs\u0151 tabl\u00F3 (a: a komponensben; bN: az N. sor jele):";
  k[K::kTabloSor] = "{}. sor";
  k[K::kTabloCsonkolt] = "(tov\u00E1bbi sorok, nem l\u00E1that\u00F3k: {})";
  return k;
}();

}  // namespace

// Any language other than kMagyar gets the English catalog.
const KatalogusT<Kifejezes>& szojegyzek(NyelvT nyelv) {
  return nyelv == NyelvT::kMagyar ? kMagyar : kAngol;
}

// Reads the English catalog directly, so the pattern in kMagyar must stay identical. k is printed
// unchanged; callers holding an index from 0 add 1 first.
std::string komponensNev(size_t k) { return kitolt(kAngol[K::kKomponens], {std::to_string(k)}); }

std::string sorSzoveg(NyelvT nyelv, size_t sor) {
  return kitolt(szojegyzek(nyelv)[K::kSor], {std::to_string(sor)});
}

std::string fajlNev(NyelvT nyelv, std::string_view fajl) {
  return fajl == "-" ? std::string(szojegyzek(nyelv)[K::kSzabvanyosBemenet]) : megjelenit(fajl);
}

}  // namespace dekompviz
