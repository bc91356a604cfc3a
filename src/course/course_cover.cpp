// course_cover: the three steps of the minimal cover, with the shortcuts of the header.
#include "course/course_cover.h"

#include <algorithm>
#include <map>

#include "course/course_closure.h"

namespace dekompviz {

namespace {

// Past this many cached names the cache of step 2 starts again: a bound on memory, not on
// correctness.
constexpr size_t kCacheNevek = size_t{1} << 22;

// Step 1: single names on the right, trivial ones dropped, duplicates dropped, sorted.
std::vector<FdT> szetvag(const std::vector<FdT>& F) {
  std::vector<FdT> E;
  for (const FdT& f : F) {
    for (const AttrId a : f.Y) {
      if (!std::binary_search(f.X.begin(), f.X.end(), a)) E.push_back({f.X, {a}});
    }
  }
  std::sort(E.begin(), E.end(), fdKisebb);
  E.erase(std::unique(E.begin(), E.end()), E.end());
  return E;
}

// Step 2 for every dependency of E.
void balSzukit(std::vector<FdT>& E, std::uint32_t n) {
  const ZaroT Z = zaroKeszit(osszevon(E), n);
  ZaroMunkaT munka;
  std::map<IdSetT, IdSetT> cache;  // T -> T+, sorted
  size_t cache_nevek = 0;
  for (FdT& e : E) {
    const AttrId a = e.Y[0];
    for (size_t i = 0; i < e.X.size();) {
      IdSetT T = e.X;
      T.erase(T.begin() + static_cast<std::ptrdiff_t>(i));
      auto it = cache.find(T);
      if (it == cache.end()) {
        if (cache_nevek > kCacheNevek) {
          cache.clear();
          cache_nevek = 0;
        }
        IdSetT zart = zartIds(Z, munka, T);
        cache_nevek += zart.size() + T.size();
        it = cache.emplace(std::move(T), std::move(zart)).first;
      }
      if (std::binary_search(it->second.begin(), it->second.end(), a)) {
        e.X = it->first;  // B is extraneous; the next name now sits at position i
      } else {
        ++i;
      }
    }
  }
  std::sort(E.begin(), E.end(), fdKisebb);
  E.erase(std::unique(E.begin(), E.end()), E.end());
}

// Step 3: switches off every redundant entry of the merged list and returns what is left.
std::vector<FdT> redundansElhagy(const std::vector<FdT>& E, std::uint32_t n) {
  ZaroT Z = zaroKeszit(osszevon(E), n);
  ZaroMunkaT munka;
  BitSetT cel((n + 63) / 64, 0);
  for (std::uint32_t g = 0; g < Z.X.size(); ++g) {
    // Without all of X's own dependencies: whatever X still reaches needs none of them.
    Z.ki[g] = 1;
    zar(Z, munka, Z.X[g]);
    Z.ki[g] = 0;
    for (size_t j = 0; j < Z.Y[g].size(); ++j) {
      if (benne(munka, Z.Y[g][j])) elemKikapcsol(Z, g, static_cast<std::uint32_t>(j));
    }
    for (std::uint32_t j = 0; j < Z.Y[g].size(); ++j) {
      if (Z.yki[g][j] != 0) continue;
      const AttrId a = Z.Y[g][j];
      bitBe(cel, a);
      ZarasOpcioT o;
      o.kihagy_csoport = g;
      o.kihagy_elem = j;
      o.cel = &cel;
      o.cel_meret = 1;
      if (zar(Z, munka, Z.X[g], o)) elemKikapcsol(Z, g, j);
      bitKi(cel, a);
    }
  }
  std::vector<FdT> G;
  for (size_t g = 0; g < Z.X.size(); ++g) {
    for (size_t j = 0; j < Z.Y[g].size(); ++j) {
      if (Z.yki[g][j] == 0) G.push_back({Z.X[g], {Z.Y[g][j]}});
    }
  }
  return G;
}

}  // namespace

std::vector<FdT> osszevon(const std::vector<FdT>& G) {
  std::vector<FdT> M;
  for (const FdT& f : G) {
    if (!M.empty() && M.back().X == f.X) {
      M.back().Y = idUnio(M.back().Y, f.Y);
    } else {
      M.push_back(f);
    }
  }
  return M;
}

std::vector<FdT> minimalisFedes(const std::vector<FdT>& F, std::uint32_t n) {
  std::vector<FdT> E = szetvag(F);
  balSzukit(E, n);
  return redundansElhagy(E, n);
}

}  // namespace dekompviz
