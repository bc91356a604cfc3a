// decomposition_check: see the header.
#include "analysis/decomposition_check.h"

#include "analysis/cover.h"
#include "core/compiled.h"
#include "core/preservation.h"

namespace dekompviz {

namespace {

// Names is any ascending range of names (a set, views of names).
template <typename Names>
IdSet idsOfNames(const SemaT& sema, const Names& names) {
  IdSet out;
  out.reserve(names.size());
  for (const std::string_view nev : names) out.push_back(*idOf(sema, nev));
  return out;  // ascending: names and ids ascend together
}

// The witness of cel missed, if normal form nf shows one.
const std::optional<IdFuggosegT>& violation(const NormalFormT& nf, NormalFormaT cel) {
  return cel == NormalFormaT::kBCNF ? nf.bcnf_tanu : nf.nf3_tanu;
}

}  // namespace

SzetvagasAllitasT szetvagasAllitas(const CompactInput& in, const SemaT& sema,
                                   const std::vector<IdFuggosegT>& fedes, NormalFormaT cel,
                                   bool megorzessel, size_t korlat) {
  SzetvagasAllitasT k;
  k.cel = cel;
  k.megorzessel = megorzessel;
  k.tablo = chase(in, true);
  k.nem_fedett = idsOfNames(sema, k.tablo.nem_fedett);
  if (megorzessel) {
    // Newest first, the list's order: the last lost one is the first in the file.
    const std::vector<MegorzesT> m = megorizReszletesen(compile(in));
    for (size_t i = m.size(); i-- > 0;) {
      if (m[i].megorzott) continue;
      k.elveszett = m.size() - 1 - i;
      k.Z = idsOfNames(sema, m[i].veszteseg->Z);
      k.hianyzik = idsOfNames(sema, m[i].veszteseg->hianyzik);
      break;
    }
  }
  SchemaClosure closures(osszevon(fedes), sema.n);
  LimitBudget budget(korlat);
  for (size_t c = 0; c < sema.vagasok.size(); ++c) {
    const NormalFormT nf = normalForma(closures, sema.vagasok[c], sema.n, budget);
    if (nf.forma == NormalFormaT::kBCNF || nf.forma == cel) continue;
    // A form below cel always comes with its witness; a form the limit left unknown may too.
    if (const std::optional<IdFuggosegT>& tanu = violation(nf, cel)) {
      k.rossz.push_back({c, *tanu});
    } else {
      k.eldontetlen.push_back(c);
    }
  }
  return k;
}

}  // namespace dekompviz
