// key_check: see the header.
#include "analysis/key_check.h"

#include <algorithm>
#include <iterator>

namespace dekompviz {

IdSet KulcsAllitasT::kisebb() const {
  IdSet ki;
  // The order of X is kept, so the result ascends as an IdSet must.
  std::copy_if(X.begin(), X.end(), std::back_inserter(ki),
               [this](AttrId a) { return a != *felesleges; });
  return ki;
}

KulcsAllitasT kulcsAllitas(SchemaClosure& closures, const IdSet& R, const IdSet& X,
                           bool csak_szuperkulcs) {
  KulcsAllitasT k;
  k.X = X;
  k.csak_szuperkulcs = csak_szuperkulcs;
  k.lezart = closures.within(X, R);
  std::set_difference(R.begin(), R.end(), k.lezart.begin(), k.lezart.end(),
                      std::back_inserter(k.hianyzo));
  // A claim that already fails has no superkey to shrink: felesleges stays unset and hianyzo alone
  // is the witness.
  if (!k.hianyzo.empty() || csak_szuperkulcs) return k;
  IdSet kisebb;
  for (const AttrId c : X) {
    kisebb.clear();
    std::copy_if(X.begin(), X.end(), std::back_inserter(kisebb), [c](AttrId a) { return a != c; });
    // With R = X = {A, B} and A -> B, dropping A leaves {B}, which misses A; dropping B leaves a
    // superkey, so felesleges is B.
    if (closures.superkey(kisebb, R)) {
      k.felesleges = c;
      break;
    }
  }
  return k;
}

}  // namespace dekompviz
