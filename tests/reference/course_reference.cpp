// course_reference: the definitions, literally. See the header.
#include "course_reference.h"

#include <algorithm>
#include <iterator>

namespace dekompviz {

namespace course_ref {

namespace {

bool resze(const AttributumSetT& a, const AttributumSetT& b) {
  // std::includes needs both ranges sorted alike, which the ordered sets give. An empty a lies in
  // every b.
  return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

}  // namespace

AttributumSetT lezaras(const FuggosegSetT& F, const AttributumSetT& X) {
  AttributumSetT Z = X;
  for (;;) {
    // Left sides are tested against Z while additions go to the copy, so a name added now counts
    // from the next sweep. With A -> B, B -> C and X = {A}, the sweeps give {A, B}, {A, B, C}, and
    // a third that changes nothing and ends the loop.
    AttributumSetT Z_uj = Z;
    for (const FuggosegT& f : F) {
      if (resze(f.left, Z)) Z_uj.insert(f.right.begin(), f.right.end());
    }
    if (Z_uj == Z) return Z;
    Z = std::move(Z_uj);
  }
}

bool kovetkezik(const FuggosegSetT& F, const FuggosegT& f) {
  return resze(f.right, lezaras(F, f.left));
}

bool ekvivalens(const FuggosegSetT& F, const FuggosegSetT& G) {
  return std::all_of(G.begin(), G.end(), [&](const FuggosegT& g) { return kovetkezik(F, g); }) &&
         std::all_of(F.begin(), F.end(), [&](const FuggosegT& f) { return kovetkezik(G, f); });
}

std::vector<AttributumSetT> reszhalmazok(const AttributumSetT& S) {
  const std::vector<std::string> v(S.begin(), S.end());
  std::vector<AttributumSetT> out;
  // Bit i of maszk picks v[i]: over A, B, C the mask 5 gives {A, C}, and 0 gives the empty set.
  // The shift needs fewer names than unsigned long has bits.
  for (unsigned long maszk = 0; maszk < (1UL << v.size()); ++maszk) {
    AttributumSetT X;
    for (size_t i = 0; i < v.size(); ++i) {
      if ((maszk >> i) & 1U) X.insert(v[i]);
    }
    out.push_back(std::move(X));
  }
  // Stability keeps mask order within one size: {}, {A}, {B}, {C}, {A, B}, {A, C}, {B, C}, {A, B,
  // C}. kulcsok relies on smaller sets coming first.
  std::stable_sort(out.begin(), out.end(), [](const AttributumSetT& a, const AttributumSetT& b) {
    return a.size() < b.size();
  });
  return out;
}

std::vector<AttributumSetT> kulcsok(const AttributumSetT& S, const FuggosegSetT& F) {
  std::vector<AttributumSetT> K;
  for (const AttributumSetT& X : reszhalmazok(S)) {
    if (!resze(S, lezaras(F, X))) continue;
    // Subsets come by size, so a superkey with no smaller key inside is minimal.
    if (std::none_of(K.begin(), K.end(), [&](const AttributumSetT& k) { return resze(k, X); })) {
      K.push_back(X);
    }
  }
  return K;
}

FuggosegSetT vetulet(const AttributumSetT& S, const FuggosegSetT& F) {
  FuggosegSetT P;
  for (const AttributumSetT& X : reszhalmazok(S)) {
    AttributumSetT Y;
    const AttributumSetT zart = lezaras(F, X);
    // F may name attributes outside S, so the closure is cut back to S.
    std::set_intersection(zart.begin(), zart.end(), S.begin(), S.end(), std::inserter(Y, Y.end()));
    P.push_back({X, Y});
  }
  return P;
}

bool minimalisFedes(const FuggosegSetT& F, const FuggosegSetT& G) {
  if (!ekvivalens(F, G)) return false;
  for (auto it = G.begin(); it != G.end(); ++it) {
    if (it->right.size() != 1 || resze(it->right, it->left)) return false;
    // An iterator into G is no good in a copy, so the place is carried over by distance.
    FuggosegSetT H = G;
    H.erase(std::next(H.begin(), std::distance(G.begin(), it)));
    if (ekvivalens(G, H)) return false;  // the dependency can be removed
    for (const std::string& b : it->left) {
      FuggosegSetT H2 = G;
      auto h = std::next(H2.begin(), std::distance(G.begin(), it));
      h->left.erase(b);
      if (ekvivalens(G, H2)) return false;  // b is extraneous
    }
  }
  return true;
}

int normalForma(const AttributumSetT& S, const FuggosegSetT& F) {
  const std::vector<AttributumSetT> K = kulcsok(S, F);
  AttributumSetT prim;
  for (const AttributumSetT& k : K) prim.insert(k.begin(), k.end());
  bool bcnf = true;
  bool nf3 = true;
  bool nf2 = true;
  for (const FuggosegT& p : vetulet(S, F)) {
    // p.right is already the closure within S, so holding all of S makes p.left a superkey.
    const bool szuperkulcs = resze(S, p.right);
    for (const std::string& a : p.right) {
      if (p.left.count(a) > 0 || szuperkulcs) continue;
      bcnf = false;
      if (prim.count(a) == 0) {
        nf3 = false;
        // A proper subset of a key determines a non-prime name.
        for (const AttributumSetT& k : K) {
          // The empty left side counts too, as a proper subset of any non-empty key.
          if (resze(p.left, k) && p.left != k) nf2 = false;
        }
      }
    }
  }
  // nf2 falls only where nf3 falls, and nf3 only where bcnf falls, so the first flag still true is
  // the strongest form. For A, B, C with A -> B, B -> C the key is {A}; B -> C breaks 3NF, but {B}
  // is no part of the key, so the result is 2.
  return bcnf ? 4 : nf3 ? 3 : nf2 ? 2 : 1;
}

}  // namespace course_ref

}  // namespace dekompviz
