// course_ids: see the header.
#include "course_ids.h"

#include <algorithm>

#include "course_reference.h"

namespace dekompviz::course_ref {

namespace {

// Whether a lies in the closure of X under G without its dependency skip, sweep by sweep.
bool zarasban(const std::vector<IdFuggosegT>& G, size_t skip, const IdSet& X, AttrId a,
              std::uint32_t n) {
  std::vector<char> Z(n, 0);
  for (const AttrId b : X) Z[b] = 1;
  for (bool nott = true; nott;) {
    nott = false;
    for (size_t g = 0; g < G.size(); ++g) {
      if (g == skip) continue;
      if (!std::all_of(G[g].X.begin(), G[g].X.end(), [&](AttrId b) { return Z[b] != 0; })) {
        continue;
      }
      for (const AttrId b : G[g].Y) {
        if (Z[b] == 0) nott = true;
        Z[b] = 1;
      }
    }
  }
  return Z[a] != 0;
}

void rendez(std::vector<IdFuggosegT>& G) {
  std::sort(G.begin(), G.end(), fuggosegKisebb);
  G.erase(std::unique(G.begin(), G.end()), G.end());
}

}  // namespace

FuggosegT nevesen(const SemaT& sema, const IdFuggosegT& f) {
  return {nevekOf(sema, f.X), nevekOf(sema, f.Y)};
}

FuggosegSetT nevesen(const SemaT& sema, const std::vector<IdFuggosegT>& G) {
  FuggosegSetT out;
  for (const IdFuggosegT& g : G) out.push_back(nevesen(sema, g));
  return out;
}

bool csereUtanIs(const SemaT& sema, const std::vector<IdFuggosegT>& G, size_t g,
                 const std::optional<IdFuggosegT>& h) {
  // The change is made on a copy that keeps G's order, so g means the same place in both lists and
  // G stays the yardstick.
  std::vector<IdFuggosegT> masik = G;
  if (h) {
    masik[g] = *h;
  } else {
    // Leaving out A -> C from A -> B, B -> C, A -> C gives true, since the other two still imply
    // it.
    masik.erase(masik.begin() + static_cast<std::ptrdiff_t>(g));
  }
  return ekvivalens(nevesen(sema, G), nevesen(sema, masik));
}

std::vector<IdFuggosegT> lepesenkentFedes(const std::vector<IdFuggosegT>& F, std::uint32_t n) {
  // 1. Single names on the right, a name of the left side dropped.
  std::vector<IdFuggosegT> G;
  for (const IdFuggosegT& f : F) {
    for (const AttrId a : f.Y) {
      if (!std::binary_search(f.X.begin(), f.X.end(), a)) G.push_back({f.X, {a}});
    }
  }
  rendez(G);
  // 2. Each name of each left side, in ascending order, dropped when the rest still gives the
  // right side under the list as it stands.
  for (size_t g = 0; g < G.size(); ++g) {
    for (size_t i = 0; i < G[g].X.size();) {
      IdSet T = G[g].X;
      T.erase(T.begin() + static_cast<std::ptrdiff_t>(i));
      if (zarasban(G, G.size(), T, G[g].Y[0], n)) {
        G[g].X = T;
      } else {
        ++i;
      }
    }
  }
  rendez(G);
  // 3. Each dependency in order, dropped when the others as they stand give it.
  for (size_t g = 0; g < G.size();) {
    if (zarasban(G, g, G[g].X, G[g].Y[0], n)) {
      G.erase(G.begin() + static_cast<std::ptrdiff_t>(g));
    } else {
      ++g;
    }
  }
  return G;
}

}  // namespace dekompviz::course_ref
