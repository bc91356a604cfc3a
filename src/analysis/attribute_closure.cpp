// attribute_closure: the list is kept as given, so that each step names the dependency of the
// file that fired.
#include "analysis/attribute_closure.h"

#include <algorithm>

#include "core/closure.h"

namespace dekompviz {

LezarasJelentesT lezarasLepesekkel(const SemaT& sema, const IdSet& X, bool nyommal) {
  IdLists bal;
  IdLists jobb;
  toLists(sema.F, bal, jobb);
  const ClosureDeps L = prepareClosure(bal, jobb, sema.n, ClosureList::kAsGiven);
  ClosureWork work;
  std::vector<ClosureStep> steps;
  ClosureCall call;
  call.trace = nyommal ? &steps : nullptr;
  counterClosure(L, work, X, call);
  LezarasJelentesT l;
  l.X = X;
  l.nyommal = nyommal;
  l.zart = work.result;
  std::sort(l.zart.begin(), l.zart.end());
  for (ClosureStep& s : steps) {
    std::sort(s.added.begin(), s.added.end());
    l.lepesek.push_back({s.entry, std::move(s.added)});
  }
  return l;
}

}  // namespace dekompviz
