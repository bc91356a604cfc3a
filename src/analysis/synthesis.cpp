// synthesis: 3NF synthesis and BCNF decomposition. See the header.
#include "analysis/synthesis.h"

#include <algorithm>

#include "analysis/cover.h"
#include "analysis/form_shortcuts.h"
#include "analysis/keys.h"
#include "analysis/projection.h"
#include "analysis/schema_closure.h"
#include "core/preservation.h"

namespace dekompviz {

namespace {

// Drops every component that lies within another (of two equal ones, the later). Each is only
// compared with the components holding its rarest name.
std::vector<IdSet> tartalmazottElhagy(const std::vector<IdSet>& v, std::uint32_t n) {
  std::vector<std::vector<std::uint32_t>> hol(n);
  for (std::uint32_t i = 0; i < v.size(); ++i) {
    for (const AttrId a : v[i]) hol[a].push_back(i);
  }
  std::vector<IdSet> out;
  for (std::uint32_t i = 0; i < v.size(); ++i) {
    bool benne = false;
    if (v[i].empty()) {
      benne = v.size() > 1;
    } else {
      const AttrId ritka = *std::min_element(v[i].begin(), v[i].end(), [&](AttrId a, AttrId b) {
        return hol[a].size() < hol[b].size();
      });
      for (const std::uint32_t j : hol[ritka]) {
        if (j == i || !idResze(v[i], v[j])) continue;
        if (v[i] != v[j] || j < i) {
          benne = true;
          break;
        }
      }
    }
    if (!benne) out.push_back(v[i]);
  }
  return out;
}

}  // namespace

SzintezisT szintezis3NF(const SemaT& sema, const std::vector<IdFuggosegT>& fedes) {
  SzintezisT s;
  s.F = osszevon(fedes);
  std::vector<IdSet> v;
  for (const IdFuggosegT& f : s.F) v.push_back(idUnio(f.X, f.Y));
  s.vagasok = tartalmazottElhagy(v, sema.n);
  const IdSet R = teljesR(sema);
  SchemaClosure closures(s.F, sema.n);
  const bool van_kulcs = std::any_of(s.vagasok.begin(), s.vagasok.end(),
                                     [&](const IdSet& C) { return closures.superkey(C, R); });
  if (!van_kulcs) {
    s.vagasok.push_back(egyKulcs(R, s.F, sema.n));
    s.kulcs_hozzaadva = true;
  }
  return s;
}

SzintezisT bontasBCNF(const SemaT& sema, const std::vector<IdFuggosegT>& fedes, size_t korlat) {
  LimitBudget budget(korlat);
  return bontasBCNF(sema, fedes, budget);
}

SzintezisT bontasBCNF(const SemaT& sema, const std::vector<IdFuggosegT>& fedes,
                      LimitBudget& budget) {
  SzintezisT s;
  s.F = osszevon(fedes);
  SchemaClosure closures(s.F, sema.n);
  // A stack of components still to check, the next one on top, so splits stay in place.
  std::vector<IdSet> verem{teljesR(sema)};
  std::vector<IdSet> kesz;
  while (!verem.empty()) {
    IdSet C = std::move(verem.back());
    verem.pop_back();
    // A component none of whose names follows from the others is in BCNF: no visits.
    const std::optional<IdSet> M = kulcsMag(closures, C, budget);
    if (M && *M == C) {
      kesz.push_back(std::move(C));
      continue;
    }
    const VetitesT v = vetit(closures, C, sema.n, budget, true);
    if (v.megsertes) {
      const IdSet& X = v.megsertes->X;
      const IdSet& Y = v.megsertes->Y;
      verem.push_back(idKulonbseg(C, Y));
      verem.push_back(idUnio(X, Y));
      continue;
    }
    if (v.korlatos) s.korlatos.push_back(C);
    kesz.push_back(std::move(C));
  }
  s.vagasok = tartalmazottElhagy(kesz, sema.n);

  // The lost dependencies, by the main tool's own test on the merged cover.
  VagasokT vagasok;
  for (const IdSet& C : s.vagasok) vagasok.push_back(nevekOf(sema, C));
  FuggosegSetT F;
  for (const IdFuggosegT& f : s.F) F.push_front({nevekOf(sema, f.X), nevekOf(sema, f.Y)});
  const std::vector<MegorzesT> m = megorizReszletesen(vagasok, F);
  // m is newest first, the reverse of s.F.
  for (size_t i = 0; i < s.F.size(); ++i) {
    if (!m[s.F.size() - 1 - i].megorzott) s.elveszett.push_back(s.F[i]);
  }
  return s;
}

}  // namespace dekompviz
