// course_report: runs the analyses a subcommand asks for, each on the minimal cover of F where
// the result does not depend on the cover chosen (keys, projections, synthesis): the cover is
// usually much shorter than F, and every closure is cheaper on it.
#include "analysis/course_report.h"

#include <algorithm>

#include "analysis/cover.h"
#include "analysis/limit_budget.h"
#include "analysis/schema_closure.h"
#include "core/progress.h"

namespace dekompviz {

bool JelentesT::korlatos() const {
  if (kulcsok && kulcsok->korlatos) return true;
  if (std::any_of(normal.begin(), normal.end(),
                  [](const NormalFormT& nf) { return nf.vetites.korlatos; })) {
    return true;
  }
  return bontas && !bontas->korlatos.empty();
}

JelentesT elemez(SemaT beolvasott, const KeresT& keres, const CompactInput* bemenet) {
  JelentesT j;
  j.sema = std::move(beolvasott);
  j.keres = keres;
  if (keres.G || keres.kulcs_allitas || keres.lezaras_allitas || keres.szetvagas_allitas) {
    progress::begin(progress::Stage::kChecking);
  }
  if (keres.G) {
    j.G = *keres.G;
    j.keres.G.reset();  // held once, in j.G
    if (keres.fedes_allitas) {
      j.fedes_allitas = fedesAllitas(j.sema.F, j.G, j.sema.n, keres.osszevont_allitas);
    } else {
      j.ekvivalencia_allitas = ekvivalencia(j.sema.F, j.G, j.sema.n);
    }
  }
  const SemaT& sema = j.sema;
  if (keres.lezaras_X && keres.lezaras_allitas) {
    j.lezaras_allitas = lezarasAllitas(sema, *keres.lezaras_X, *keres.lezaras_allitas);
  } else if (keres.lezaras_X) {
    j.lezaras = lezarasLepesekkel(sema, *keres.lezaras_X, keres.nyom);
  }
  if (keres.kulcs_allitas) {
    SchemaClosure closures(sema.F, sema.n);
    j.kulcs_allitas =
        kulcsAllitas(closures, teljesR(sema), *keres.kulcs_allitas, keres.csak_szuperkulcs);
  }
  if (!(keres.fedes || keres.kulcsok || keres.normal || keres.szintezis3 || keres.bontas ||
        keres.szetvagas_allitas)) {
    return j;
  }
  if (!keres.szetvagas_allitas) progress::begin(progress::Stage::kCover);
  const std::vector<IdFuggosegT> fedes = minimalisFedes(sema.F, sema.n);
  if (keres.szetvagas_allitas) {
    j.szetvagas_allitas = szetvagasAllitas(*bemenet, sema, fedes, *keres.szetvagas_allitas,
                                           keres.megorzes_allitas, keres.korlat);
  }
  const std::vector<IdFuggosegT> osszevont = osszevon(fedes);
  if (keres.fedes) j.fedes = keres.osszevon ? osszevont : fedes;
  if (keres.kulcsok) progress::begin(progress::Stage::kKeys);
  if (keres.kulcsok) j.kulcsok = kulcsokKeres(teljesR(sema), osszevont, sema.n, keres.max_kulcs);
  // --limit bounds the run: the components and the BCNF decomposition draw on one budget.
  LimitBudget budget(keres.korlat);
  if (keres.normal) {
    progress::begin(progress::Stage::kNormalForms, std::max<size_t>(sema.vagasok.size(), 1));
    SchemaClosure closures(osszevont, sema.n);
    if (sema.vagasok.empty()) {
      j.normal.push_back(normalForma(closures, teljesR(sema), sema.n, budget));
      progress::advance();
    }
    for (const IdSet& C : sema.vagasok) {
      j.normal.push_back(normalForma(closures, C, sema.n, budget));
      progress::advance();
    }
  }
  if (keres.szintezis3) {
    progress::begin(progress::Stage::kSynthesis);
    j.szintezis3 = szintezis3NF(sema, fedes);
  }
  if (keres.bontas) {
    progress::begin(progress::Stage::kDecomposition);
    j.bontas = bontasBCNF(sema, fedes, budget);
  }
  return j;
}

}  // namespace dekompviz
