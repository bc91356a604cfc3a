// compiled: interning through a hash map of string_views into the caller's sets, which stay
// alive and unchanged for the whole call, so no name is copied until the final id table.
#include "compiled.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace {

using NevTablaT = std::unordered_map<std::string_view, AttrId>;

void gyujt(NevTablaT& tabla, const AttributumSetT& s) {
  for (const std::string& nev : s) tabla.emplace(nev, 0);
}

void hozzaad(IdListakT& listak, const NevTablaT& tabla, const AttributumSetT& s) {
  // The set ascends by name and ids ascend with names, so the ids come out ascending.
  for (const std::string& nev : s) listak.ids.push_back(tabla.at(nev));
  listak.lezar();
}

}  // namespace

KodoltT kodol(const VagasokT& vagasok, const FuggosegSetT& F) {
  NevTablaT tabla;
  for (const AttributumSetT& R : vagasok) gyujt(tabla, R);
  for (const FuggosegT& f : F) {
    gyujt(tabla, f.left);
    gyujt(tabla, f.right);
  }
  std::vector<std::string_view> nevek;
  nevek.reserve(tabla.size());
  for (const auto& [nev, id] : tabla) nevek.push_back(nev);
  std::sort(nevek.begin(), nevek.end());

  KodoltT K;
  K.nevek.reserve(nevek.size());
  for (const std::string_view nev : nevek) {
    tabla[nev] = static_cast<AttrId>(K.nevek.size());
    K.nevek.emplace_back(nev);
  }
  for (const AttributumSetT& R : vagasok) hozzaad(K.vagasok, tabla, R);
  for (const FuggosegT& f : F) {
    hozzaad(K.bal, tabla, f.left);
    hozzaad(K.jobb, tabla, f.right);
  }

  // Attribute -> components, by counting sort: visiting components in order leaves every
  // list ascending.
  std::vector<std::uint32_t> darab(K.nevek.size() + 1, 0);
  for (const AttrId a : K.vagasok.ids) ++darab[a + 1];
  for (size_t a = 0; a < K.nevek.size(); ++a) darab[a + 1] += darab[a];
  K.vagasai.start = darab;
  K.vagasai.ids.resize(K.vagasok.ids.size());
  for (size_t i = 0; i < K.vagasok.size(); ++i) {
    for (const AttrId a : K.vagasok[i]) {
      K.vagasai.ids[darab[a]++] = static_cast<AttrId>(i);
    }
  }
  return K;
}

AttributumSetT dekodol(const KodoltT& K, std::span<const AttrId> ids) {
  AttributumSetT s;
  for (const AttrId a : ids) s.emplace_hint(s.end(), K.nevek[a]);
  return s;
}
