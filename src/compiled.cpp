// compiled: interning through a hash map of string_views into the caller's sets, which stay
// alive and unchanged for the whole call, so no name is copied until the final id table.
// Only the names of dependencies get ids: a name that no dependency mentions is never in a
// closure and never on a side, so it cannot change Z or the verdict, and a wide component
// line costs one lookup per name instead of a table entry.
#include "compiled.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace {

using NevTablaT = std::unordered_map<std::string_view, AttrId>;

// Appends the provisional ids (order of first appearance) of the names of s as one list.
void hozzaad(IdListakT& listak, NevTablaT& tabla, const AttributumSetT& s) {
  for (const std::string& nev : s) {
    // try_emplace looks up before it allocates a node; emplace would allocate every time.
    const auto [it, uj] = tabla.try_emplace(nev, static_cast<AttrId>(tabla.size()));
    listak.ids.push_back(it->second);
  }
  listak.lezar();
}

// Appends the provisional ids of the names of s that the table already holds.
void hozzaadIsmert(IdListakT& listak, const NevTablaT& tabla, const AttributumSetT& s) {
  for (const std::string& nev : s) {
    if (const auto it = tabla.find(nev); it != tabla.end()) listak.ids.push_back(it->second);
  }
  listak.lezar();
}

}  // namespace

KodoltT kodol(const VagasokT& vagasok, const FuggosegSetT& F) {
  KodoltT K;
  NevTablaT tabla;
  for (const FuggosegT& f : F) {
    hozzaad(K.bal, tabla, f.left);
    hozzaad(K.jobb, tabla, f.right);
  }
  for (const AttributumSetT& R : vagasok) hozzaadIsmert(K.vagasok, tabla, R);

  // Renumber by name order. Each set ascends by name, so each list ascends by final id too.
  std::vector<std::string_view> nevek(tabla.size());
  for (const auto& [nev, id] : tabla) nevek[id] = nev;
  std::vector<AttrId> sorrend(nevek.size());
  for (AttrId i = 0; i < sorrend.size(); ++i) sorrend[i] = i;
  std::sort(sorrend.begin(), sorrend.end(),
            [&](AttrId x, AttrId y) { return nevek[x] < nevek[y]; });
  std::vector<AttrId> uj_id(nevek.size());
  K.nevek.reserve(nevek.size());
  for (const AttrId regi : sorrend) {
    uj_id[regi] = static_cast<AttrId>(K.nevek.size());
    K.nevek.emplace_back(nevek[regi]);
  }
  for (IdListakT* listak : {&K.vagasok, &K.bal, &K.jobb}) {
    for (AttrId& a : listak->ids) a = uj_id[a];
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
