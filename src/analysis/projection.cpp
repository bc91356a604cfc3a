// projection: the level-by-level visit of the free sets of a component. See the header.
#include "analysis/projection.h"

#include <algorithm>
#include <map>

#include "analysis/cover.h"
#include "core/bit_set.h"

namespace dekompviz {

namespace {

// A free, non-superkey set of the current level, in local ids (positions in R), with its
// closure cut back to R as local bits.
struct Szabad {
  IdSet X;
  BitSet zart;
};

struct Visit {
  SchemaClosure& closures;
  const IdSet& R;
  size_t words = 0;  // of a local bit set
  BitSet R_bits;     // all of R, local
  std::vector<IdFuggosegT> fuggosegek;
};

IdSet globalisan(const IdSet& R, const IdSet& helyi) {
  IdSet g;
  g.reserve(helyi.size());
  for (const AttrId i : helyi) g.push_back(R[i]);
  return g;
}

// (X+ n R) as local bits, X in local ids.
BitSet lezartHelyi(Visit& l, const IdSet& X) {
  BitSet b(l.words, 0);
  for (const AttrId i : X) setBit(b, i);
  for (const AttrId a : l.closures.added(globalisan(l.R, X), l.R)) {
    setBit(b, static_cast<AttrId>(std::lower_bound(l.R.begin(), l.R.end(), a) - l.R.begin()));
  }
  return b;
}

}  // namespace

VetitesT vetit(SchemaClosure& closures, const IdSet& R, std::uint32_t n, LimitBudget& budget,
               bool csak_megsertes) {
  VetitesT v;
  v.R = R;
  const auto k = static_cast<std::uint32_t>(R.size());
  Visit l{closures, R, wordsFor(k), {}, {}};
  l.R_bits.assign(l.words, 0);
  for (std::uint32_t i = 0; i < k; ++i) setBit(l.R_bits, i);

  // Records the visited free set X with closure c: its dependency, and whether it is a key.
  // Returns true when X is not a superkey (so it stays for the next level).
  const auto rogzit = [&](const IdSet& X, const BitSet& c) {
    BitSet uj = c;
    for (const AttrId i : X) clearBit(uj, i);
    const bool kulcs = bitsWithin(l.R_bits, c);
    if (bitCount(uj) > 0) {
      IdFuggosegT f{globalisan(R, X), globalisan(R, idsOf(uj))};
      if (!kulcs && csak_megsertes && !v.megsertes) v.megsertes = f;
      l.fuggosegek.push_back(std::move(f));
    }
    if (kulcs) v.kulcsok.push_back(globalisan(R, X));
    return !kulcs;
  };

  std::vector<Szabad> szint;
  if (budgetTake(budget.sets, 1)) {
    ++v.meglatogatott;
    BitSet c0 = lezartHelyi(l, {});
    if (rogzit({}, c0)) szint.push_back({{}, std::move(c0)});
  } else {
    v.korlatos = true;
  }
  while (!szint.empty() && !v.megsertes && !v.korlatos) {
    ++v.szint;
    std::map<IdSet, size_t> elozo;
    for (size_t i = 0; i < szint.size(); ++i) elozo.emplace(szint[i].X, i);
    std::vector<Szabad> kovetkezo;
    for (const Szabad& x : szint) {
      const AttrId tol = x.X.empty() ? 0 : x.X.back() + 1;
      for (AttrId b = tol; b < k && !v.megsertes && !v.korlatos; ++b) {
        if (hasBit(x.zart, b)) continue;  // b is determined by X
        IdSet Y = x.X;
        Y.push_back(b);
        bool szabad = true;
        for (size_t j = 0; j + 1 < Y.size() && szabad; ++j) {
          IdSet T = Y;
          T.erase(T.begin() + static_cast<std::ptrdiff_t>(j));
          const auto it = elozo.find(T);
          szabad = it != elozo.end() && !hasBit(szint[it->second].zart, Y[j]);
        }
        if (!szabad) continue;
        if (!budgetTake(budget.sets, 1)) {
          v.korlatos = true;
          break;
        }
        ++v.meglatogatott;
        BitSet c = lezartHelyi(l, Y);
        if (!budgetTake(budget.names, bitCount(c))) {
          v.korlatos = true;
          break;
        }
        if (rogzit(Y, c)) kovetkezo.push_back({std::move(Y), std::move(c)});
      }
      if (v.megsertes || v.korlatos) break;
    }
    szint = std::move(kovetkezo);
  }
  if (!v.korlatos && !v.megsertes) v.szint = 0;
  std::sort(v.kulcsok.begin(), v.kulcsok.end(), halmazKisebb);
  if (csak_megsertes) return v;
  const size_t keret = budget.cover_steps;
  if (auto G = minimalisFedes(l.fuggosegek, n, budget.cover_steps)) {
    v.G = std::move(*G);
  } else if (!v.korlatos) {
    v.korlatos = true;
    v.fedes_korlatos = true;
    v.talalt = l.fuggosegek.size();
    v.fedes_keret = keret;
  }
  return v;
}

}  // namespace dekompviz
