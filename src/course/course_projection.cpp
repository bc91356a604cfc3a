// course_projection: the level-by-level visit of the free sets of a component. See the header.
#include "course/course_projection.h"

#include <algorithm>
#include <map>

#include "course/course_cover.h"

namespace dekompviz {

namespace {

// A free, non-superkey set of the current level, in local ids (positions in S), with its
// closure cut back to S as local bits.
struct SzabadT {
  IdSetT X;
  BitSetT zart;
};

struct LatogatoT {
  const ZaroT& Z;
  const IdSetT& S;
  std::uint32_t w = 0;  // words of a local bit set
  ZaroMunkaT munka;
  BitSetT S_bits;  // all of S, local
  std::vector<FdT> fuggosegek;
};

// (X+ n S) as local bits, X in local ids.
BitSetT lezartHelyi(LatogatoT& l, const IdSetT& X) {
  IdSetT globalis;
  globalis.reserve(X.size());
  for (const AttrId i : X) globalis.push_back(l.S[i]);
  zar(l.Z, l.munka, globalis);
  BitSetT b(l.w, 0);
  for (std::uint32_t i = 0; i < l.S.size(); ++i) {
    if (benne(l.munka, l.S[i])) bitBe(b, i);
  }
  return b;
}

IdSetT globalisan(const IdSetT& S, const IdSetT& helyi) {
  IdSetT g;
  g.reserve(helyi.size());
  for (const AttrId i : helyi) g.push_back(S[i]);
  return g;
}

}  // namespace

VetitesT vetit(const ZaroT& Z, const IdSetT& S, size_t korlat, bool csak_megsertes) {
  VetitesT v;
  v.S = S;
  const auto k = static_cast<std::uint32_t>(S.size());
  LatogatoT l{Z, S, (k + 63) / 64, {}, {}, {}};
  l.S_bits.assign(l.w, 0);
  for (std::uint32_t i = 0; i < k; ++i) bitBe(l.S_bits, i);

  // Records the visited free set X with closure c: its dependency, and whether it is a key.
  // Returns true when X is not a superkey (so it stays for the next level).
  const auto rogzit = [&](const IdSetT& X, const BitSetT& c) {
    BitSetT uj = c;
    for (const AttrId i : X) bitKi(uj, i);
    const bool kulcs = bitResze(l.S_bits, c);
    if (bitMeret(uj) > 0) {
      FdT f{globalisan(S, X), globalisan(S, idsOf(uj))};
      if (!kulcs && csak_megsertes && !v.megsertes) v.megsertes = f;
      l.fuggosegek.push_back(std::move(f));
    }
    if (kulcs) v.kulcsok.push_back(globalisan(S, X));
    return !kulcs;
  };

  std::vector<SzabadT> szint;
  ++v.meglatogatott;
  BitSetT c0 = lezartHelyi(l, {});
  if (rogzit({}, c0)) szint.push_back({{}, std::move(c0)});
  while (!szint.empty() && !v.megsertes && !v.korlatos) {
    ++v.szint;
    std::map<IdSetT, size_t> elozo;
    for (size_t i = 0; i < szint.size(); ++i) elozo.emplace(szint[i].X, i);
    std::vector<SzabadT> kovetkezo;
    for (const SzabadT& x : szint) {
      const AttrId tol = x.X.empty() ? 0 : x.X.back() + 1;
      for (AttrId b = tol; b < k && !v.megsertes && !v.korlatos; ++b) {
        if (bitBenne(x.zart, b)) continue;  // b is determined by X
        IdSetT Y = x.X;
        Y.push_back(b);
        bool szabad = true;
        for (size_t j = 0; j + 1 < Y.size() && szabad; ++j) {
          IdSetT T = Y;
          T.erase(T.begin() + static_cast<std::ptrdiff_t>(j));
          const auto it = elozo.find(T);
          szabad = it != elozo.end() && !bitBenne(szint[it->second].zart, Y[j]);
        }
        if (!szabad) continue;
        if (v.meglatogatott == korlat) {
          v.korlatos = true;
          break;
        }
        ++v.meglatogatott;
        BitSetT c = lezartHelyi(l, Y);
        if (rogzit(Y, c)) kovetkezo.push_back({std::move(Y), std::move(c)});
      }
      if (v.megsertes || v.korlatos) break;
    }
    szint = std::move(kovetkezo);
  }
  if (!v.korlatos && !v.megsertes) v.szint = 0;
  v.G = minimalisFedes(l.fuggosegek, Z.n);
  std::sort(v.kulcsok.begin(), v.kulcsok.end(), halmazKisebb);
  return v;
}

}  // namespace dekompviz
