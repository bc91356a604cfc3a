// schema: the ids of the read input are renumbered by name rank, which is one sort of the
// distinct names and a lookup per occurrence; no name is hashed or compared again.
#include "analysis/schema.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace dekompviz {

namespace {

// The list of in's ids as ranks, ascending.
IdSet ranked(std::span<const AttrId> ids, const std::vector<AttrId>& rank) {
  IdSet out;
  out.reserve(ids.size());
  for (const AttrId a : ids) out.push_back(rank[a]);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

SemaT semaOf(const CompactInput& in) {
  SemaT sema;
  // Every name of in is in some list: the reader interns only what a list names.
  std::vector<AttrId> by_name(in.nevek.size());
  std::iota(by_name.begin(), by_name.end(), 0);
  std::sort(by_name.begin(), by_name.end(),
            [&](AttrId a, AttrId b) { return in.nevek[a] < in.nevek[b]; });
  std::vector<AttrId> rank(by_name.size());
  for (AttrId r = 0; r < by_name.size(); ++r) {
    rank[by_name[r]] = r;
    sema.nevek.push_back(in.nevek[by_name[r]]);
  }
  sema.n = static_cast<std::uint32_t>(sema.nevek.size());
  for (size_t i = 0; i < in.vagasok.size(); ++i)
    sema.vagasok.push_back(ranked(in.vagasok[i], rank));
  sema.F.reserve(in.bal.size());
  for (size_t d = 0; d < in.bal.size(); ++d) {
    sema.F.push_back({ranked(in.bal[d], rank), ranked(in.jobb[d], rank)});
  }
  return sema;
}

std::optional<AttrId> idOf(const SemaT& sema, std::string_view name) {
  const auto it = std::lower_bound(sema.nevek.begin(), sema.nevek.end(), name);
  if (it == sema.nevek.end() || *it != name) return std::nullopt;
  return static_cast<AttrId>(it - sema.nevek.begin());
}

std::variant<std::vector<IdFuggosegT>, std::string_view> fuggosegekSemaban(const SemaT& sema,
                                                                           const CompactInput& in) {
  // Only the names the dependencies use are looked up: the other file's components, if any,
  // are not part of the claim.
  constexpr AttrId kUnseen = UINT32_MAX;
  std::vector<AttrId> id(in.nevek.size(), kUnseen);
  const auto map = [&](std::span<const AttrId> side) -> std::optional<std::string_view> {
    for (const AttrId a : side) {
      if (id[a] != kUnseen) continue;
      const std::optional<AttrId> b = idOf(sema, in.nevek[a]);
      if (!b) return in.nevek[a];
      id[a] = *b;
    }
    return std::nullopt;
  };
  std::vector<IdFuggosegT> G;
  G.reserve(in.bal.size());
  for (size_t d = 0; d < in.bal.size(); ++d) {
    if (auto bad = map(in.bal[d])) return *bad;
    if (auto bad = map(in.jobb[d])) return *bad;
    G.push_back({ranked(in.bal[d], id), ranked(in.jobb[d], id)});
  }
  return G;
}

AttributumSetT nevekOf(const SemaT& sema, const IdSet& ids) {
  AttributumSetT s;
  for (const AttrId a : ids) s.emplace_hint(s.end(), sema.nevek[a]);
  return s;
}

IdSet teljesR(const SemaT& sema) {
  IdSet R(sema.n);
  std::iota(R.begin(), R.end(), 0);
  return R;
}

bool halmazKisebb(const IdSet& a, const IdSet& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

bool fuggosegKisebb(const IdFuggosegT& a, const IdFuggosegT& b) {
  if (a.X != b.X) return halmazKisebb(a.X, b.X);
  return halmazKisebb(a.Y, b.Y);
}

void toLists(const std::vector<IdFuggosegT>& F, IdLists& bal, IdLists& jobb) {
  for (const IdFuggosegT& f : F) {
    bal.ids.insert(bal.ids.end(), f.X.begin(), f.X.end());
    bal.endList();
    jobb.ids.insert(jobb.ids.end(), f.Y.begin(), f.Y.end());
    jobb.endList();
  }
}

IdSet idUnio(const IdSet& a, const IdSet& b) {
  IdSet c;
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(c));
  return c;
}

IdSet idKulonbseg(const IdSet& a, const IdSet& b) {
  IdSet c;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(c));
  return c;
}

bool idResze(const IdSet& a, const IdSet& b) {
  return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

}  // namespace dekompviz
