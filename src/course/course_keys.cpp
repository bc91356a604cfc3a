// course_keys: Lucchesi and Osborn's key search. See the header.
#include "course_keys.h"

#include <algorithm>

#include "course_closure.h"

namespace {

struct KeresoT {
  const ZaroT& Z;
  ZaroMunkaT munka;
  BitSetT R;
};

// S shrunk to a key of R. REQUIRES: S is a superkey of R.
IdSetT minimalizal(KeresoT& k, IdSetT S) {
  for (size_t i = 0; i < S.size();) {
    IdSetT T = S;
    T.erase(T.begin() + static_cast<std::ptrdiff_t>(i));
    ZarasOpcioT o;
    o.cel = &k.R;
    if (zar(k.Z, k.munka, T, o)) {
      S = std::move(T);  // the next name now sits at position i
    } else {
      ++i;
    }
  }
  return S;
}

}  // namespace

IdSetT egyKulcs(const IdSetT& R, const std::vector<FdT>& F, std::uint32_t n) {
  const ZaroT Z = zaroKeszit(F, n);
  KeresoT k{Z, {}, bitsOf(R, (n + 63) / 64)};
  return minimalizal(k, R);
}

KulcsokT kulcsokKeres(const IdSetT& R, const std::vector<FdT>& F, std::uint32_t n,
                      size_t max_kulcs) {
  const std::uint32_t W = (n + 63) / 64;
  const ZaroT Z = zaroKeszit(F, n);
  KeresoT k{Z, {}, bitsOf(R, W)};
  KulcsokT out;
  std::vector<BitSetT> bitek;
  out.kulcsok.push_back(minimalizal(k, R));
  bitek.push_back(bitsOf(out.kulcsok[0], W));
  for (size_t i = 0; i < out.kulcsok.size() && !out.korlatos; ++i) {
    for (const FdT& f : F) {
      // S = X u (K - Y)
      BitSetT S = bitek[i];
      for (const AttrId a : f.Y) bitKi(S, a);
      for (const AttrId a : f.X) bitBe(S, a);
      const bool ismert =
          std::any_of(bitek.begin(), bitek.end(), [&](const BitSetT& K) { return bitResze(K, S); });
      if (ismert) continue;
      if (out.kulcsok.size() == max_kulcs) {
        out.korlatos = true;
        break;
      }
      out.kulcsok.push_back(minimalizal(k, idsOf(S)));
      bitek.push_back(bitsOf(out.kulcsok.back(), W));
    }
  }
  BitSetT prim(W, 0);
  for (const BitSetT& K : bitek) {
    for (size_t w = 0; w < W; ++w) prim[w] |= K[w];
  }
  out.elsodleges = idsOf(prim);
  std::sort(out.kulcsok.begin(), out.kulcsok.end(), halmazKisebb);
  return out;
}
