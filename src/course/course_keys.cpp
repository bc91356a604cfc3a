// course_keys: Lucchesi and Osborn's key search. See the header.
#include "course/course_keys.h"

#include <algorithm>

#include "course/course_closure.h"

namespace dekompviz {

namespace {

struct KeresoT {
  const ZaroT& Z;
  ZaroMunkaT munka;
  BitSetT R;
  std::vector<std::uint8_t> jobbon;  // per name: on some right side
  std::vector<std::uint8_t> balon;   // per name: on some left side
};

KeresoT keresoKeszit(const ZaroT& Z, const IdSetT& R, const std::vector<FdT>& F, std::uint32_t n) {
  KeresoT k{Z,
            {},
            bitsOf(R, (n + 63) / 64),
            std::vector<std::uint8_t>(n, 0),
            std::vector<std::uint8_t>(n, 0)};
  for (const FdT& f : F) {
    for (const AttrId a : f.X) k.balon[a] = 1;
    for (const AttrId a : f.Y) k.jobbon[a] = 1;
  }
  return k;
}

// S shrunk to a key of R, trying its names in ascending order. Two kinds of names need no
// closure: one on no right side can never be derived, so it stays; one on a right side but on no
// left side is derived from any superkey without it (the rest of R is, and so a left side that
// yields it) and helps derive nothing, so it goes. REQUIRES: S is a superkey of R.
IdSetT minimalizal(KeresoT& k, IdSetT S) {
  for (size_t i = 0; i < S.size();) {
    const AttrId a = S[i];
    bool el = false;
    if (k.jobbon[a] != 0 && k.balon[a] == 0) {
      el = true;
    } else if (k.jobbon[a] != 0) {
      IdSetT T = S;
      T.erase(T.begin() + static_cast<std::ptrdiff_t>(i));
      ZarasOpcioT o;
      o.cel = &k.R;
      el = zar(k.Z, k.munka, T, o);
    }
    if (el) {
      S.erase(S.begin() + static_cast<std::ptrdiff_t>(i));  // the next name is now at i
    } else {
      ++i;
    }
  }
  return S;
}

// The first key: grown from the names on no right side (every key holds them) by the smallest
// name still outside the closure until the closure is R, then shrunk. Shrinking R itself would
// cost a closure per name, each as long as F: quadratic on a long chain, where this is one.
IdSetT elsoKulcs(KeresoT& k, const IdSetT& R) {
  IdSetT K;
  for (const AttrId a : R) {
    if (k.jobbon[a] == 0) K.push_back(a);
  }
  for (;;) {
    ZarasOpcioT o;
    o.cel = &k.R;
    if (zar(k.Z, k.munka, K, o)) break;
    const auto kivul =
        std::find_if(R.begin(), R.end(), [&](AttrId a) { return !benne(k.munka, a); });
    K.insert(std::upper_bound(K.begin(), K.end(), *kivul), *kivul);
  }
  return minimalizal(k, std::move(K));
}

}  // namespace

IdSetT egyKulcs(const IdSetT& R, const std::vector<FdT>& F, std::uint32_t n) {
  const ZaroT Z = zaroKeszit(F, n);
  KeresoT k = keresoKeszit(Z, R, F, n);
  return elsoKulcs(k, R);
}

KulcsokT kulcsokKeres(const IdSetT& R, const std::vector<FdT>& F, std::uint32_t n,
                      size_t max_kulcs) {
  const std::uint32_t W = (n + 63) / 64;
  const ZaroT Z = zaroKeszit(F, n);
  KeresoT k = keresoKeszit(Z, R, F, n);
  KulcsokT out;
  std::vector<BitSetT> bitek;
  out.kulcsok.push_back(elsoKulcs(k, R));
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

}  // namespace dekompviz
