// preservation: for each X -> Y, grow Z from X one component at a time by the closure of the
// part of Z inside the component, cut back to the component, until a pass adds nothing.
#include "preservation.h"

#include "closure.h"

std::string megoriz(const VagasokT& szetvagas, const FuggosegSetT& F) {
  for (const FuggosegT& fuggoseg : F) {
    const AttributumSetT& X = fuggoseg.left;
    const AttributumSetT& Y = fuggoseg.right;
    AttributumSetT Z = X;
    AttributumSetT W;
    do {
      W = Z;
      for (const AttributumSetT& R : szetvagas) {
        // The closure of an empty intersection is still taken: dependencies with an empty left
        // side make it non-empty.
        const AttributumSetT E = lezaras(F, metszet(Z, R));
        Z = unio(Z, metszet(E, R));
      }
    } while (Z != W);
    if (!MyIsSubSet(Y, Z)) return kNemFuggosegorzo;
  }
  return kFuggosegorzo;
}
