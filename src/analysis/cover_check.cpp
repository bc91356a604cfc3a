// cover_check: see the header. Every closure of conditions 3 to 5 runs on one EditableClosure
// over G as given: an entry is a dependency of G, and a call leaves out one entry (5) or one
// name of one entry (4), which is what the conditions ask.
#include "analysis/cover_check.h"

#include <algorithm>

#include "core/editable_closure.h"

namespace dekompviz {

namespace {

// The names of the last closure, ascending.
IdSet joinedNames(const EditableClosure& closures, std::uint32_t n) {
  IdSet out;
  for (AttrId a = 0; a < n; ++a) {
    if (closures.joined(a)) out.push_back(a);
  }
  return out;
}

// Whether the last closure holds all of Y.
bool holdsAll(const EditableClosure& closures, const IdSet& Y) {
  return std::all_of(Y.begin(), Y.end(), [&](AttrId b) { return closures.joined(b); });
}

}  // namespace

FedesAllitasT fedesAllitas(const std::vector<IdFuggosegT>& F, const std::vector<IdFuggosegT>& G,
                           std::uint32_t n, bool osszevont) {
  FedesAllitasT k;
  k.osszevont = osszevont;
  k.ekvivalencia = ekvivalencia(F, G, n);
  if (!k.ekvivalencia.teljesul()) {
    k.hiba = FedesHibaT::kNemEkvivalens;
    return k;
  }
  const auto fault = [&](FedesHibaT hiba, size_t g, std::optional<AttrId> nev, IdSet lezart) {
    k.hiba = hiba;
    k.index = g;
    k.nev = nev;
    k.lezart = std::move(lezart);
    return k;
  };
  if (!osszevont) {
    for (size_t g = 0; g < G.size(); ++g) {
      if (G[g].Y.size() > 1) return fault(FedesHibaT::kTobbNevJobb, g, std::nullopt, {});
    }
  }
  IdLists bal;
  IdLists jobb;
  toLists(G, bal, jobb);
  EditableClosure closures(bal, jobb, n);
  // 3. A closure that stops once Y has joined says enough; the witness is computed whole.
  IdSet T;
  for (size_t g = 0; g < G.size(); ++g) {
    const IdFuggosegT& f = G[g];
    for (const AttrId a : f.X) {
      T = idKulonbseg(f.X, {a});
      ClosureCall call;
      call.target = f.Y;
      closures.closure(T, call);
      if (!holdsAll(closures, f.Y)) continue;
      closures.closure(T, {});
      return fault(FedesHibaT::kFeleslegesBal, g, a, joinedNames(closures, n));
    }
  }
  // 4. b on X itself is extraneous whatever the rest is; the closure finds that too.
  if (osszevont) {
    for (std::uint32_t g = 0; g < G.size(); ++g) {
      for (std::uint32_t p = jobb.start[g]; p < jobb.start[g + 1]; ++p) {
        ClosureCall call;
        call.skip_right = p;
        call.target = std::span<const AttrId>(&jobb.ids[p], 1);
        closures.closure(G[g].X, call);
        if (!closures.joined(jobb.ids[p])) continue;
        ClosureCall whole;
        whole.skip_right = p;
        closures.closure(G[g].X, whole);
        return fault(FedesHibaT::kFeleslegesJobb, g, jobb.ids[p], joinedNames(closures, n));
      }
    }
  }
  // 5.
  for (std::uint32_t g = 0; g < G.size(); ++g) {
    ClosureCall call;
    call.skip_first = g;
    call.skip_last = g + 1;
    call.target = G[g].Y;
    closures.closure(G[g].X, call);
    if (!holdsAll(closures, G[g].Y)) continue;
    ClosureCall whole;
    whole.skip_first = g;
    whole.skip_last = g + 1;
    closures.closure(G[g].X, whole);
    return fault(FedesHibaT::kRedundans, g, std::nullopt, joinedNames(closures, n));
  }
  return k;
}

}  // namespace dekompviz
