// course_report: runs the analyses a subcommand asks for, each on the minimal cover of F where
// the result does not depend on the cover chosen (keys, projections, synthesis): the cover is
// usually much shorter than F, and every closure is cheaper on it.
#include "analysis/course_report.h"

#include <algorithm>

#include "analysis/cover.h"
#include "analysis/schema_closure.h"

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
  if (keres.lezaras_X) j.lezaras = lezarasLepesekkel(Sm, *keres.lezaras_X, keres.nyom);
  if (!(keres.fedes || keres.kulcsok || keres.normal || keres.szintezis3 || keres.bontas)) {
    return j;
  }
  const std::vector<IdFuggosegT> fedes = minimalisFedes(Sm.F, Sm.n);
  const std::vector<IdFuggosegT> osszevont = osszevon(fedes);
  if (keres.fedes) j.fedes = keres.osszevon ? osszevont : fedes;
  if (keres.kulcsok) j.kulcsok = kulcsokKeres(teljesR(Sm), osszevont, Sm.n, keres.max_kulcs);
  if (keres.normal) {
    SchemaClosure closures(osszevont, Sm.n);
    if (Sm.vagasok.empty()) {
      j.normal.push_back(normalForma(closures, teljesR(Sm), Sm.n, keres.korlat));
    }
    for (const IdSet& C : Sm.vagasok) {
      j.normal.push_back(normalForma(closures, C, Sm.n, keres.korlat));
    }
  }
  if (keres.szintezis3) j.szintezis3 = szintezis3NF(Sm, fedes);
  if (keres.bontas) j.bontas = bontasBCNF(Sm, fedes, keres.korlat);
  return j;
}

}  // namespace dekompviz
