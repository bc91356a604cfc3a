// chase_reference: columns are looked up by a linear search over names, and a rename walks
// the whole column: nothing here is clever, so that nothing here can be wrong in a clever way.
#include "chase_reference.h"

#include <algorithm>

namespace dekompviz {

namespace literal {

TablaT chase(const VagasokT& szetvagas, const FuggosegSetT& F) {
  TablaT t;
  AttributumSetT sema, tobbi;
  for (const AttributumSetT& R : szetvagas) sema.insert(R.begin(), R.end());
  for (const FuggosegT& f : F) {
    for (const std::string& a : f.left) tobbi.insert(a);
    for (const std::string& a : f.right) tobbi.insert(a);
  }
  t.oszlopok.assign(sema.begin(), sema.end());
  t.sema_meret = sema.size();
  for (const std::string& a : tobbi) {
    if (!sema.count(a)) t.oszlopok.push_back(a);
  }
  const auto idx = [&](const std::string& a) {
    return static_cast<size_t>(std::find(t.oszlopok.begin(), t.oszlopok.end(), a) -
                               t.oszlopok.begin());
  };

  // "a" in the component's columns, the row's own "b" elsewhere.
  const size_t k = szetvagas.size();
  t.tabla.assign(k, std::vector<size_t>(t.oszlopok.size()));
  for (size_t r = 0; r < k; ++r) {
    for (size_t j = 0; j < t.oszlopok.size(); ++j) {
      t.tabla[r][j] = j < t.sema_meret && szetvagas[r].count(t.oszlopok[j]) ? 0 : r + 1;
    }
  }

  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const FuggosegT& f : F) {
      for (size_t r = 0; r < k; ++r) {
        for (size_t s = r + 1; s < k; ++s) {
          bool egyezik = true;
          for (const std::string& a : f.left) {
            egyezik = egyezik && t.tabla[r][idx(a)] == t.tabla[s][idx(a)];
          }
          if (!egyezik) continue;
          for (const std::string& a : f.right) {
            const size_t j = idx(a);
            const size_t x = t.tabla[r][j];
            const size_t y = t.tabla[s][j];
            if (x == y) continue;
            // "a" wins, otherwise the smaller row's symbol.
            const size_t uj = x == 0 || y == 0 ? 0 : std::min(x, y);
            for (auto& sor : t.tabla) {
              if (sor[j] == x || sor[j] == y) sor[j] = uj;
            }
            valtozott = true;
          }
        }
      }
    }
  }
  for (const auto& sor : t.tabla) {
    bool teljes = true;
    for (size_t j = 0; j < t.sema_meret; ++j) teljes = teljes && sor[j] == 0;
    t.vesztesegmentes = t.vesztesegmentes || teljes;
  }
  return t;
}

}  // namespace literal

}  // namespace dekompviz
