// cover: the three steps of the header; step 3 runs on a list kept as given, so that it can take
// names off right sides as it finds them redundant.
#include "analysis/cover.h"

#include <algorithm>
#include <optional>

#include "analysis/schema_closure.h"
#include "core/editable_closure.h"
#include "core/root_derivation.h"
#include "core/strong_parts.h"
#include "core/unary_ancestors.h"

namespace dekompviz {

namespace {

// Step 1: single names on the right, trivial ones dropped, duplicates dropped, sorted.
std::vector<IdFuggosegT> szetvag(const std::vector<IdFuggosegT>& F) {
  std::vector<IdFuggosegT> single;
  for (const IdFuggosegT& f : F) {
    for (const AttrId a : f.Y) {
      if (!std::binary_search(f.X.begin(), f.X.end(), a)) single.push_back({f.X, {a}});
    }
  }
  std::sort(single.begin(), single.end(), fuggosegKisebb);
  single.erase(std::unique(single.begin(), single.end()), single.end());
  return single;
}

// Spends one closure of the budget; false when there was none left.
bool spend(size_t& closures_left) {
  if (closures_left == 0) return false;
  --closures_left;
  return true;
}

// Step 2 for every dependency of single; false when the budget ran out.
bool balSzukit(std::vector<IdFuggosegT>& single, std::uint32_t n, size_t& closures_left) {
  SchemaClosure closures(osszevon(single), n);
  IdSet T;
  for (IdFuggosegT& e : single) {
    const AttrId a = e.Y[0];
    for (size_t i = 0; i < e.X.size();) {
      T = e.X;
      T.erase(T.begin() + static_cast<std::ptrdiff_t>(i));
      if (!spend(closures_left)) return false;
      if (closures.reaches(T, a)) {
        e.X = T;  // the name is extraneous; the next one now sits at position i
      } else {
        ++i;
      }
    }
  }
  std::sort(single.begin(), single.end(), fuggosegKisebb);
  single.erase(std::unique(single.begin(), single.end()), single.end());
  return true;
}

// Step 3: takes every redundant name off the merged list and returns what is left; nothing when
// the budget ran out.
std::optional<std::vector<IdFuggosegT>> redundansElhagy(const std::vector<IdFuggosegT>& single,
                                                        std::uint32_t n, size_t& closures_left) {
  const std::vector<IdFuggosegT> merged = osszevon(single);
  IdLists bal;
  IdLists jobb;
  toLists(merged, bal, jobb);
  EditableClosure closures(bal, jobb, n);
  const ClosureDeps& L = closures.deps();
  UnaryAncestors ancestors(L);
  std::optional<RootDerivation> derivations;
  if (const std::vector<AttrId> part = largestPart(stronglyConnectedComponents(L)); !part.empty()) {
    derivations.emplace(L, part[0]);
  }
  // Per name, the positions of right sides that still give it: when X -> a is the last one, a
  // cannot follow without it, and no closure needs to say so.
  std::vector<std::uint32_t> givers(n, 0);
  for (const AttrId a : L.jobb.ids) ++givers[a];
  const auto remove = [&](std::uint32_t g, std::uint32_t p) {
    closures.switchOff(g, L.jobb.ids[p]);
    --givers[L.jobb.ids[p]];
    if (derivations) derivations->switchedOff(L, p);
  };
  for (std::uint32_t g = 0; g < merged.size(); ++g) {
    // Without all of X's own dependencies: whatever X still reaches needs none of them.
    ClosureCall without_X;
    without_X.skip_first = g;
    without_X.skip_last = g + 1;
    if (!spend(closures_left)) return std::nullopt;
    closures.closure(merged[g].X, without_X);
    size_t live = 0;  // names of X's right side still on
    for (std::uint32_t p = L.jobb.start[g]; p < L.jobb.start[g + 1]; ++p) {
      if (closures.joined(L.jobb.ids[p])) {
        remove(g, p);
      } else {
        ++live;
      }
    }
    for (std::uint32_t p = L.jobb.start[g]; p < L.jobb.start[g + 1]; ++p) {
      if (L.off[p] != 0) continue;
      const AttrId a = L.jobb.ids[p];
      // The budget counts this closure even when it is not needed, so that what a bound run
      // finds does not depend on these shortcuts.
      if (!spend(closures_left)) return std::nullopt;
      if (givers[a] == 1) continue;
      // With a the last name on, leaving it out leaves out all of X's dependencies, and the
      // closure without them, computed above, did not hold a.
      if (live == 1) continue;
      if (derivations && derivations->shows(L, p)) {
        remove(g, p);
        --live;
        continue;
      }
      ClosureCall without_a;
      without_a.skip_right = p;
      without_a.target = std::span<const AttrId>(&a, 1);
      without_a.leads = ancestors.find(L, a, without_a, kAncestorLooks);
      const ClosureEnd end = closures.closure(merged[g].X, without_a);
      if (derivations) derivations->closureComputed(L, closures.joinedCount());
      if (end == ClosureEnd::kTarget) {
        remove(g, p);
        --live;
      }
    }
  }
  std::vector<IdFuggosegT> G;
  for (std::uint32_t g = 0; g < merged.size(); ++g) {
    for (std::uint32_t p = L.jobb.start[g]; p < L.jobb.start[g + 1]; ++p) {
      if (L.off[p] == 0) G.push_back({merged[g].X, {L.jobb.ids[p]}});
    }
  }
  return G;
}

}  // namespace

std::vector<IdFuggosegT> osszevon(const std::vector<IdFuggosegT>& G) {
  std::vector<IdFuggosegT> merged;
  for (const IdFuggosegT& f : G) {
    if (!merged.empty() && merged.back().X == f.X) {
      merged.back().Y = idUnio(merged.back().Y, f.Y);
    } else {
      merged.push_back(f);
    }
  }
  return merged;
}

std::vector<IdFuggosegT> minimalisFedes(const std::vector<IdFuggosegT>& F, std::uint32_t n) {
  size_t unbounded = SIZE_MAX;
  return *minimalisFedes(F, n, unbounded);
}

std::optional<std::vector<IdFuggosegT>> minimalisFedes(const std::vector<IdFuggosegT>& F,
                                                       std::uint32_t n, size_t& closures_left) {
  size_t made = 0;  // what step 1 makes, counted before it is made
  for (const IdFuggosegT& f : F) made += f.Y.size();
  if (made > closures_left) {
    closures_left = 0;
    return std::nullopt;
  }
  closures_left -= made;
  std::vector<IdFuggosegT> single = szetvag(F);
  if (!balSzukit(single, n, closures_left)) return std::nullopt;
  return redundansElhagy(single, n, closures_left);
}

}  // namespace dekompviz
