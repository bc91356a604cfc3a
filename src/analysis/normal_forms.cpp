// normal_forms: the witnesses of each level. See the header.
#include "analysis/normal_forms.h"

#include <algorithm>

namespace dekompviz {

const char* normalFormaNev(NormalFormaT f) {
  switch (f) {
    case NormalFormaT::kBCNF:
      return "BCNF";
    case NormalFormaT::k3NF:
      return "3NF";
    case NormalFormaT::k2NF:
      return "2NF";
    case NormalFormaT::k1NF:
      return "1NF";
    case NormalFormaT::kUnknown:
      break;
  }
  return nullptr;
}

NormalFormT normalForma(SchemaClosure& closures, const IdSet& R, std::uint32_t n, size_t korlat) {
  NormalFormT nf;
  nf.vetites = vetit(closures, R, n, korlat);
  if (nf.vetites.korlatos) return nf;
  const VetitesT& v = nf.vetites;
  for (const IdSet& K : v.kulcsok) nf.elsodleges = idUnio(nf.elsodleges, K);
  const auto prim = [&](AttrId a) {
    return std::binary_search(nf.elsodleges.begin(), nf.elsodleges.end(), a);
  };
  for (const IdFuggosegT& f : v.G) {
    if (closures.superkey(f.X, R)) continue;
    if (!nf.bcnf_tanu) nf.bcnf_tanu = f;
    if (!prim(f.Y[0])) {
      nf.nf3_tanu = f;
      break;
    }
  }
  for (const IdSet& K : v.kulcsok) {
    for (size_t c = 0; c < K.size() && !nf.nf2_tanu; ++c) {
      IdSet T = K;
      T.erase(T.begin() + static_cast<std::ptrdiff_t>(c));
      const IdSet zart = closures.within(T, R);
      for (const AttrId a : R) {
        if (!prim(a) && std::binary_search(zart.begin(), zart.end(), a)) {
          nf.nf2_tanu = IdFuggosegT{T, {a}};
          nf.nf2_kulcs = K;
          break;
        }
      }
    }
    if (nf.nf2_tanu) break;
  }
  nf.forma = !nf.bcnf_tanu  ? NormalFormaT::kBCNF
             : !nf.nf3_tanu ? NormalFormaT::k3NF
             : !nf.nf2_tanu ? NormalFormaT::k2NF
                            : NormalFormaT::k1NF;
  return nf;
}

}  // namespace dekompviz
