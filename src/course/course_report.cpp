// course_report: runs the analyses a subcommand asks for, each on the minimal cover of F where
// the result does not depend on the cover chosen (keys, projections, synthesis): the cover is
// usually much shorter than F, and every closure is cheaper on it.
#include "course/course_report.h"

#include <algorithm>

#include "course/course_cover.h"

namespace dekompviz {

bool JelentesT::korlatos() const {
  if (kulcsok && kulcsok->korlatos) return true;
  if (std::any_of(normal.begin(), normal.end(),
                  [](const NormalFormT& nf) { return nf.vetites.korlatos; })) {
    return true;
  }
  return bontas && !bontas->korlatos.empty();
}

JelentesT elemez(SemaT S, const KeresT& keres) {
  JelentesT j;
  j.S = std::move(S);
  j.keres = keres;
  const SemaT& Sm = j.S;
  if (keres.lezaras_X) {
    const ZaroT Z = zaroKeszit(Sm.F, Sm.n);
    ZaroMunkaT munka;
    LezarasJelentesT l;
    l.X = *keres.lezaras_X;
    l.nyommal = keres.nyom;
    zar(Z, munka, l.X, {}, keres.nyom ? &l.lepesek : nullptr);
    l.zart = munka.eredmeny;
    std::sort(l.zart.begin(), l.zart.end());
    j.lezaras = std::move(l);
  }
  if (!(keres.fedes || keres.kulcsok || keres.normal || keres.szintezis3 || keres.bontas)) {
    return j;
  }
  const std::vector<FdT> fedes = minimalisFedes(Sm.F, Sm.n);
  const std::vector<FdT> osszevont = osszevon(fedes);
  if (keres.fedes) j.fedes = keres.osszevon ? osszevont : fedes;
  if (keres.kulcsok) {
    IdSetT R(Sm.n);
    for (AttrId a = 0; a < Sm.n; ++a) R[a] = a;
    j.kulcsok = kulcsokKeres(R, osszevont, Sm.n, keres.max_kulcs);
  }
  if (keres.normal) {
    const ZaroT Z = zaroKeszit(osszevont, Sm.n);
    if (Sm.vagasok.empty()) {
      IdSetT R(Sm.n);
      for (AttrId a = 0; a < Sm.n; ++a) R[a] = a;
      j.normal.push_back(normalForma(Z, R, keres.korlat));
    }
    for (const IdSetT& C : Sm.vagasok) j.normal.push_back(normalForma(Z, C, keres.korlat));
  }
  if (keres.szintezis3) j.szintezis3 = szintezis3NF(Sm, fedes);
  if (keres.bontas) j.bontas = bontasBCNF(Sm, fedes, keres.korlat);
  return j;
}

}  // namespace dekompviz
