// schema_closure: each question is one closureWithin call; the list is prepared once.
#include "analysis/schema_closure.h"

#include <algorithm>
#include <iterator>

namespace dekompviz {

namespace {

ClosureEngine engineOf(const std::vector<IdFuggosegT>& F, std::uint32_t n) {
  IdLists bal;
  IdLists jobb;
  toLists(F, bal, jobb);
  return ClosureEngine(bal, jobb, n, bal.ids.size() + jobb.ids.size());
}

}  // namespace

SchemaClosure::SchemaClosure(const std::vector<IdFuggosegT>& F, std::uint32_t n)
    : engine_(engineOf(F, n)), on_right_(n, 0) {
  for (const IdFuggosegT& f : F) {
    for (const AttrId a : f.Y) on_right_[a] = 1;
  }
}

// The result refers to the one member buffer, which the next call of added, within or superkey
// refills; copy it to keep it longer.
const std::vector<AttrId>& SchemaClosure::added(const IdSet& X, const IdSet& S) {
  engine_.closureWithin(X, S, added_);
  return added_;
}

IdSet SchemaClosure::within(const IdSet& X, const IdSet& S) {
  added(X, S);
  IdSet out;
  out.reserve(X.size() + added_.size());
  // Both lists ascend and share no name, so {1, 4} and {2} merge to {1, 2, 4} without duplicates.
  std::merge(X.begin(), X.end(), added_.begin(), added_.end(), std::back_inserter(out));
  return out;
}

bool SchemaClosure::superkey(const IdSet& X, const IdSet& S) {
  // X's own names are not in added: with |S| = 5 and |X| = 2, exactly 3 must join.
  return added(X, S).size() == S.size() - X.size();
}

bool SchemaClosure::reaches(const IdSet& X, AttrId a) {
  // A name of X is in its own closure, so the engine is not asked.
  const auto at = std::lower_bound(X.begin(), X.end(), a);
  if (at != X.end() && *at == a) return true;
  return engine_.reaches(X, a);
}

}  // namespace dekompviz
