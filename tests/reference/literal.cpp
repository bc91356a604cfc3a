/*
 * Computes closures over string sets and decides in two ways whether a decomposition preserves its
 * dependencies. megoriz grows a set for each left side through novel, which closes the part of it
 * that one component sees at a time. megorizProjekciokkal first collects the projected
 * dependencies and then closes each left side under them. Both paths rest on lezaras and keep no
 * state between calls.
 */
#include "literal.h"

#include <vector>

namespace dekompviz {

namespace literal {

AttributumSetT lezaras(FuggosegSetT F, AttributumSetT X) {
  FuggosegSetT G = F;
  AttributumSetT X_elozo;
  do {
    X_elozo = X;
    for (auto it = G.begin(); it != G.end();) {
      if (MyIsSubSet(it->left, X_elozo)) {
        X = unio(X, it->right);
        it = G.erase(it);  // erase returns the element that followed
      } else {
        ++it;
      }
    }
  } while (X_elozo != X);
  return X;
}

AttributumSetT novel(const VagasokT& szetvagas, const FuggosegSetT& F, AttributumSetT X) {
  AttributumSetT Z = std::move(X);
  AttributumSetT W;
  do {
    W = Z;
    for (const AttributumSetT& R : szetvagas) {
      // The closure of an empty intersection is taken too: empty left sides fire in it.
      const AttributumSetT Z_metszet_Szetvagas = metszet(Z, R);
      const AttributumSetT E = lezaras(F, Z_metszet_Szetvagas);
      const AttributumSetT E_metszet_Szetvagas = metszet(E, R);
      // Z grows at once, so later components in the same pass already see the new names.
      Z = unio(Z, E_metszet_Szetvagas);
    }
  } while (Z != W);
  return Z;
}

bool megoriz(VagasokT szetvagas, FuggosegSetT F) {
  for (const FuggosegT& fuggoseg : F) {
    if (!MyIsSubSet(fuggoseg.right, novel(szetvagas, F, fuggoseg.left))) return false;
  }
  return true;
}

bool megorizProjekciokkal(const VagasokT& szetvagas, const FuggosegSetT& F) {
  FuggosegSetT G;
  for (const AttributumSetT& R : szetvagas) {
    const std::vector<std::string> nevek(R.begin(), R.end());
    for (size_t mask = 0; mask < (size_t{1} << nevek.size()); ++mask) {
      AttributumSetT S;
      for (size_t i = 0; i < nevek.size(); ++i) {
        if (mask & (size_t{1} << i)) S.insert(nevek[i]);
      }
      // With A -> C, C -> B and R = {A, B}, the subset {A} closes to {A, B, C} and gives A -> {A,
      // B}.
      G.push_front(FuggosegT{S, metszet(lezaras(F, S), R)});
    }
  }
  for (const FuggosegT& fuggoseg : F) {
    if (!MyIsSubSet(fuggoseg.right, lezaras(G, fuggoseg.left))) return false;
  }
  return true;
}

}  // namespace literal

}  // namespace dekompviz
