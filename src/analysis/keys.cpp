// keys: Lucchesi and Osborn's key search. See the header.
#include "analysis/keys.h"

#include <algorithm>

#include "analysis/schema_closure.h"
#include "core/bit_set.h"
#include "core/progress.h"

namespace dekompviz {

namespace {

struct Search {
  Search(const IdSet& R, const std::vector<IdFuggosegT>& F, std::uint32_t n)
      : R(R), closures(F, n), on_right(n, 0), on_left(n, 0) {
    for (const IdFuggosegT& f : F) {
      for (const AttrId a : f.X) on_left[a] = 1;
      for (const AttrId a : f.Y) on_right[a] = 1;
    }
  }

  const IdSet& R;
  SchemaClosure closures;
  std::vector<std::uint8_t> on_right;  // per name: on some right side
  std::vector<std::uint8_t> on_left;   // per name: on some left side
};

// K, a superkey, shrunk to a key of R, trying its names in ascending order. Two kinds of names need
// no closure: one on no right side can never be derived, so it stays; one on a right side but on no
// left side is derived from any superkey without it (the rest of R is, and so a left side that
// yields it) and helps derive nothing, so it goes. REQUIRES: K is a superkey of R.
IdSet minimalizal(Search& k, IdSet K) {
  IdSet T;
  for (size_t i = 0; i < K.size();) {
    const AttrId a = K[i];
    bool drop = false;
    if (k.on_right[a] != 0 && k.on_left[a] == 0) {
      drop = true;
    } else if (k.on_right[a] != 0) {
      T = K;
      T.erase(T.begin() + static_cast<std::ptrdiff_t>(i));
      drop = k.closures.superkey(T, k.R);
    }
    if (drop) {
      K.erase(K.begin() + static_cast<std::ptrdiff_t>(i));  // the next name is now at i
    } else {
      ++i;
    }
  }
  return K;
}

// The first key: grown from the names on no right side (every key holds them) by the smallest
// name still outside the closure until the closure is R, then shrunk. Shrinking R itself would
// cost a closure per name, each as long as F: quadratic on a long chain, where this is one.
IdSet elsoKulcs(Search& k) {
  IdSet K;
  for (const AttrId a : k.R) {
    if (k.on_right[a] == 0) K.push_back(a);
  }
  for (;;) {
    const IdSet reached = k.closures.within(K, k.R);
    if (reached.size() == k.R.size()) break;
    // The first name of R that the closure misses: R and reached ascend, reached within R.
    const auto miss = std::mismatch(reached.begin(), reached.end(), k.R.begin()).second;
    K.insert(std::upper_bound(K.begin(), K.end(), *miss), *miss);
  }
  return minimalizal(k, std::move(K));
}

}  // namespace

IdSet egyKulcs(const IdSet& R, const std::vector<IdFuggosegT>& F, std::uint32_t n) {
  Search k(R, F, n);
  return elsoKulcs(k);
}

KulcsokT kulcsokKeres(const IdSet& R, const std::vector<IdFuggosegT>& F, std::uint32_t n,
                      size_t max_kulcs) {
  const size_t words = wordsFor(n);
  Search k(R, F, n);
  KulcsokT out;
  std::vector<BitSet> known;
  out.kulcsok.push_back(elsoKulcs(k));
  progress::advance();
  known.push_back(bitsOf(out.kulcsok[0], words));
  BitSet candidate(words, 0);
  for (size_t i = 0; i < out.kulcsok.size() && !out.korlatos; ++i) {
    for (const IdFuggosegT& f : F) {
      // X u (K - Y) holds K itself unless Y takes a name of K that X does not give back: that
      // test costs the dependency's sides, where building the set and comparing it with every
      // known key costs their words. On a cycle of 10,000 names only one dependency in 10,000
      // gets past it.
      const bool takes = std::any_of(f.Y.begin(), f.Y.end(), [&](AttrId a) {
        return hasBit(known[i], a) && !std::binary_search(f.X.begin(), f.X.end(), a);
      });
      if (!takes) continue;
      candidate = known[i];
      for (const AttrId a : f.Y) clearBit(candidate, a);
      for (const AttrId a : f.X) setBit(candidate, a);
      // A known key within it, name by name: a key that is not within usually misses at once.
      const bool ismert = std::any_of(out.kulcsok.begin(), out.kulcsok.end(), [&](const IdSet& K) {
        return std::all_of(K.begin(), K.end(), [&](AttrId a) { return hasBit(candidate, a); });
      });
      if (ismert) continue;
      if (out.kulcsok.size() == max_kulcs) {
        out.korlatos = true;
        break;
      }
      out.kulcsok.push_back(minimalizal(k, idsOf(candidate)));
      progress::advance();
      known.push_back(bitsOf(out.kulcsok.back(), words));
    }
  }
  BitSet prime(words, 0);
  for (const BitSet& K : known) {
    for (size_t w = 0; w < words; ++w) prime[w] |= K[w];
  }
  out.elsodleges = idsOf(prime);
  std::sort(out.kulcsok.begin(), out.kulcsok.end(), halmazKisebb);
  return out;
}

}  // namespace dekompviz
