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

std::vector<MegorzesT> megorizReszletesen(const VagasokT& szetvagas, const FuggosegSetT& F) {
  std::vector<MegorzesT> result;
  for (const FuggosegT& fuggoseg : F) {
    MegorzesT m;
    const AttributumSetT XY = unio(fuggoseg.left, fuggoseg.right);
    for (size_t i = 0; i < szetvagas.size() && !m.vagas; ++i) {
      if (MyIsSubSet(XY, szetvagas[i])) m.vagas = i;
    }
    if (!m.vagas) {
      AttributumSetT Z = fuggoseg.left;
      AttributumSetT W;
      do {
        W = Z;
        for (size_t i = 0; i < szetvagas.size() && !MyIsSubSet(fuggoseg.right, Z); ++i) {
          const AttributumSetT& R = szetvagas[i];
          const AttributumSetT uj = unio(Z, metszet(lezaras(F, metszet(Z, R)), R));
          if (uj != Z) m.lepesek.push_back(i);
          Z = uj;
        }
      } while (Z != W);
      m.megorzott = MyIsSubSet(fuggoseg.right, Z);
      if (!m.megorzott) {
        m.lepesek.clear();
        AttributumSetT hianyzik;
        for (const std::string& a : fuggoseg.right) {
          if (!Z.count(a)) hianyzik.insert(a);
        }
        m.Z = Z;
        m.hianyzik = hianyzik;
      }
    }
    result.push_back(std::move(m));
  }
  return result;
}
