// equivalence_check: see the header.
#include "analysis/equivalence_check.h"

#include <algorithm>
#include <numeric>

#include "analysis/schema_closure.h"

namespace dekompviz {

std::optional<NemKovetkezikT> elsoNemKovetkezo(const std::vector<IdFuggosegT>& lista,
                                               const std::vector<IdFuggosegT>& masik,
                                               std::uint32_t n) {
  SchemaClosure closures(masik, n);
  for (size_t i = 0; i < lista.size(); ++i) {
    const IdFuggosegT& f = lista[i];
    // One name at a time: reaches meets the name halfway through one-name left sides and
    // goes on from a large part's closure computed once, where a closure walks it each time.
    if (std::all_of(f.Y.begin(), f.Y.end(), [&](AttrId a) {
          return std::binary_search(f.X.begin(), f.X.end(), a) || closures.reaches(f.X, a);
        })) {
      continue;
    }
    IdSet R(n);
    std::iota(R.begin(), R.end(), 0);
    NemKovetkezikT t;
    t.index = i;
    t.lezart = closures.within(f.X, R);
    t.hianyzo = idKulonbseg(f.Y, t.lezart);
    return t;
  }
  return std::nullopt;
}

EkvivalenciaT ekvivalencia(const std::vector<IdFuggosegT>& F, const std::vector<IdFuggosegT>& G,
                           std::uint32_t n) {
  EkvivalenciaT e;
  e.tanu = elsoNemKovetkezo(F, G, n);
  if (e.tanu) return e;
  e.tanu = elsoNemKovetkezo(G, F, n);
  if (e.tanu) e.tanu->G_bol = true;
  return e;
}

}  // namespace dekompviz
