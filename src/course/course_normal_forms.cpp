// course_normal_forms: the witnesses of each level. See the header.
#include "course/course_normal_forms.h"

#include <algorithm>

namespace dekompviz {

NormalFormT normalForma(const ZaroT& Z, const IdSetT& S, size_t korlat) {
  NormalFormT nf;
  nf.vetites = vetit(Z, S, korlat);
  if (nf.vetites.korlatos) return nf;
  const VetitesT& v = nf.vetites;
  for (const IdSetT& K : v.kulcsok) nf.elsodleges = idUnio(nf.elsodleges, K);
  const auto prim = [&](AttrId a) {
    return std::binary_search(nf.elsodleges.begin(), nf.elsodleges.end(), a);
  };
  ZaroMunkaT munka;
  const BitSetT S_bits = bitsOf(S, (Z.n + 63) / 64);
  const auto szuperkulcs = [&](const IdSetT& X) {
    ZarasOpcioT o;
    o.cel = &S_bits;
    return zar(Z, munka, X, o);
  };
  // The first left side that is no superkey breaks BCNF; the loop goes on until one also has a
  // non-prime right side, which breaks 3NF. Testing only f.Y[0] relies on single-name right sides
  // in v.G.
  for (const FdT& f : v.G) {
    if (szuperkulcs(f.X)) continue;
    if (!nf.bcnf_tanu) nf.bcnf_tanu = f;
    if (!prim(f.Y[0])) {
      nf.nf3_tanu = f;
      break;
    }
  }
  // Dropping one name at a time is enough, because a smaller subset's closure lies within that of
  // a larger one. With key {0,1} and 0 -> 2, dropping 1 leaves {0}, whose closure holds non-prime
  // 2.
  for (const IdSetT& K : v.kulcsok) {
    for (size_t c = 0; c < K.size() && !nf.nf2_tanu; ++c) {
      IdSetT T = K;
      T.erase(T.begin() + static_cast<std::ptrdiff_t>(c));
      const IdSetT zart = zartIds(Z, munka, T);
      for (const AttrId a : S) {
        if (!prim(a) && std::binary_search(zart.begin(), zart.end(), a)) {
          nf.nf2_tanu = FdT{T, {a}};
          break;
        }
      }
    }
    if (nf.nf2_tanu) break;
  }
  nf.forma = !nf.bcnf_tanu  ? NormalFormaT::kBCNF
             : !nf.nf3_tanu ? NormalFormaT::k3NF
             : !nf.nf2_tanu ? NormalFormaT::k2NF
                            : NormalFormaT::kNone;
  return nf;
}

}  // namespace dekompviz
