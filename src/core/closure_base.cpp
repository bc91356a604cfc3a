// closure_base: a part's names all reach one another, so the backward search from any one of
// them finds every name above the part, the part included.
#include "core/closure_base.h"

#include <algorithm>

#include "core/strong_parts.h"

namespace dekompviz {

std::optional<ClosureBase> largestPartBase(const ClosureDeps& L,
                                           const std::vector<std::uint32_t>& part,
                                           UnaryAncestors& ancestors) {
  const std::vector<AttrId> X = largestPart(part);
  if (X.empty()) return std::nullopt;
  ClosureWork work;
  counterClosure(L, work, X);
  ClosureBase B;
  B.holds.assign(L.n, 0);
  for (const AttrId a : work.result) B.holds[a] = 1;
  B.size = work.result.size();
  B.missing.resize(L.bal.size());
  for (std::uint32_t e = 0; e < L.bal.size(); ++e) {
    const auto left = L.bal[e];
    B.missing[e] = static_cast<std::uint32_t>(
        std::count_if(left.begin(), left.end(), [&](AttrId a) { return B.holds[a] == 0; }));
  }
  B.reachers.assign(L.n, 0);
  for (const AttrId a : ancestors.find(L, X[0], ClosureCall{}, SIZE_MAX)) B.reachers[a] = 1;
  return B;
}

}  // namespace dekompviz
