// glossary: two small catalogs; the component's name needs none, it is the same in both.
#include "kit/glossary.h"

#include "kit/names.h"

namespace dekompviz {

namespace {

using K = Kifejezes;

constexpr KatalogusT<Kifejezes> kAngol = [] {
  KatalogusT<Kifejezes> k;
  k[K::kKomponens] = "R{}";
  k[K::kSor] = "line {}";
  k[K::kSzabvanyosBemenet] = "standard input";
  return k;
}();

constexpr KatalogusT<Kifejezes> kMagyar = [] {
  KatalogusT<Kifejezes> k;
  k[K::kKomponens] = "R{}";
  k[K::kSor] = "{}. sor";
  k[K::kSzabvanyosBemenet] = "szabv\u00E1nyos bemenet";
  return k;
}();

}  // namespace

const KatalogusT<Kifejezes>& szojegyzek(NyelvT nyelv) {
  return nyelv == NyelvT::kMagyar ? kMagyar : kAngol;
}

std::string komponensNev(size_t k) { return kitolt(kAngol[K::kKomponens], {std::to_string(k)}); }

std::string sorSzoveg(NyelvT nyelv, size_t sor) {
  return kitolt(szojegyzek(nyelv)[K::kSor], {std::to_string(sor)});
}

std::string fajlNev(NyelvT nyelv, std::string_view fajl) {
  return fajl == "-" ? std::string(szojegyzek(nyelv)[K::kSzabvanyosBemenet]) : megjelenit(fajl);
}

}  // namespace dekompviz
