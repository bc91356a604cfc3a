// unary_ancestors: a breadth-first search over the right sides turned inside out. A name is
// found once; its left name joins the search only if the position it came through is live.
#include "core/unary_ancestors.h"

#include <utility>

namespace dekompviz {

UnaryAncestors::UnaryAncestors(const ClosureDeps& L) {
  entry_.assign(L.jobb.ids.size(), 0);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
  for (std::uint32_t e = 0; e < L.bal.size(); ++e) {
    for (std::uint32_t p = L.jobb.start[e]; p < L.jobb.start[e + 1]; ++p) {
      entry_[p] = e;
      if (L.bal[e].size() == 1) pairs.emplace_back(L.jobb.ids[p], p);
    }
  }
  producers_ = groupByKey(L.n, pairs);
  seen_.reset(L.n);
}

std::span<const AttrId> UnaryAncestors::find(const ClosureDeps& L, AttrId a,
                                             const ClosureCall& call, size_t limit) {
  seen_.nextRound();
  found_.clear();
  found_.push_back(a);
  seen_.mark(a);
  // found_ doubles as the queue: the names before i have been searched from.
  for (size_t i = 0; i < found_.size(); ++i) {
    for (const std::uint32_t p : producers_[found_[i]]) {
      if (limit == 0) return found_;
      --limit;
      const std::uint32_t e = entry_[p];
      if ((!L.off.empty() && L.off[p] != 0) || p == call.skip_right ||
          (e >= call.skip_first && e < call.skip_last)) {
        continue;
      }
      const AttrId b = L.bal[e][0];
      if (seen_.mark(b)) found_.push_back(b);
    }
  }
  return found_;
}

}  // namespace dekompviz
