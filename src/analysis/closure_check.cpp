// closure_check: see the header.
#include "analysis/closure_check.h"

#include <algorithm>
#include <iterator>

namespace dekompviz {

LezarasAllitasT lezarasAllitas(const SemaT& sema, const IdSet& X, const IdSet& allitott) {
  LezarasAllitasT k;
  k.X = X;
  k.allitott = allitott;
  const LezarasJelentesT l = lezarasLepesekkel(sema, X, true);
  k.zart = l.zart;
  std::set_difference(k.zart.begin(), k.zart.end(), allitott.begin(), allitott.end(),
                      std::back_inserter(k.hianyzo));
  std::set_difference(allitott.begin(), allitott.end(), k.zart.begin(), k.zart.end(),
                      std::back_inserter(k.tobblet));
  if (k.hianyzo.empty()) return k;
  // The first missing name that a dependency brings in; a name of X itself needs none, and is
  // the witness only when every missing name is one.
  const auto in_X = [&](AttrId b) { return std::binary_search(X.begin(), X.end(), b); };
  const auto first = std::find_if_not(k.hianyzo.begin(), k.hianyzo.end(), in_X);
  const AttrId a = first != k.hianyzo.end() ? *first : k.hianyzo.front();
  k.levezetett = a;
  std::vector<char> kell(sema.n, 0);
  kell[a] = 1;
  std::vector<std::uint32_t> vissza;
  for (size_t i = l.lepesek.size(); i-- > 0;) {
    const ZarLepesT& s = l.lepesek[i];
    if (!std::any_of(s.uj.begin(), s.uj.end(), [&](AttrId b) { return kell[b] != 0; })) {
      continue;
    }
    vissza.push_back(s.g);
    for (const AttrId b : sema.F[s.g].X) kell[b] = 1;
  }
  k.levezetes.assign(vissza.rbegin(), vissza.rend());
  return k;
}

}  // namespace dekompviz
