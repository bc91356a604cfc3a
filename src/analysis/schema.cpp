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
  SemaT S;
  // Every name of in is in some list: the reader interns only what a list names.
  std::vector<AttrId> by_name(in.nevek.size());
  std::iota(by_name.begin(), by_name.end(), 0);
  std::sort(by_name.begin(), by_name.end(),
            [&](AttrId a, AttrId b) { return in.nevek[a] < in.nevek[b]; });
  std::vector<AttrId> rank(by_name.size());
  for (AttrId r = 0; r < by_name.size(); ++r) {
    rank[by_name[r]] = r;
    S.nevek.push_back(in.nevek[by_name[r]]);
  }
  S.n = static_cast<std::uint32_t>(S.nevek.size());
  for (size_t i = 0; i < in.vagasok.size(); ++i) S.vagasok.push_back(ranked(in.vagasok[i], rank));
  S.F.reserve(in.bal.size());
  for (size_t d = 0; d < in.bal.size(); ++d) {
    S.F.push_back({ranked(in.bal[d], rank), ranked(in.jobb[d], rank)});
  }
  return S;
}

std::optional<AttrId> idOf(const SemaT& S, std::string_view name) {
  const auto it = std::lower_bound(S.nevek.begin(), S.nevek.end(), name);
  if (it == S.nevek.end() || *it != name) return std::nullopt;
  return static_cast<AttrId>(it - S.nevek.begin());
}

AttributumSetT nevekOf(const SemaT& S, const IdSet& ids) {
  AttributumSetT s;
  for (const AttrId a : ids) s.emplace_hint(s.end(), S.nevek[a]);
  return s;
}

IdSet teljesR(const SemaT& S) {
  IdSet R(S.n);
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
