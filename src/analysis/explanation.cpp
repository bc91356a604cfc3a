// explanation: the chase runs first: its working tables are the run's largest, and they are
// gone before the results of the preservation test (one per dependency) are made.
#include "analysis/explanation.h"

#include <algorithm>

#include "core/compiled.h"

namespace dekompviz {

AttributumSetT VagasNezetT::operator[](size_t i) const { return toSet(*in_, in_->vagasok[i]); }

FuggosegT FuggosegNezetT::operator[](size_t i) const {
  return FuggosegT{toSet(*in_, in_->bal[i]), toSet(*in_, in_->jobb[i])};
}

namespace {

template <typename Lepes>
FixedArray<Lepes> fajlSorrendbe(const FixedArray<Lepes>& lepesek, size_t n) {
  std::vector<Lepes> ki(lepesek.begin(), lepesek.end());
  for (Lepes& l : ki) {
    if (l.fuggoseg) l.fuggoseg = n - 1 - *l.fuggoseg;
  }
  return FixedArray<Lepes>(std::move(ki));
}

// Only the results whose steps reuse a dependency are copied.
void fajlSorrendbe(MegorzesT& e, size_t n) {
  const auto reuses = [](const auto& lepesek) {
    return std::any_of(lepesek.begin(), lepesek.end(), [](const LepesT& l) { return l.fuggoseg; });
  };
  if (reuses(e.lepesek)) e.lepesek = fajlSorrendbe(e.lepesek, n);
  if (reuses(e.naplo)) e.naplo = fajlSorrendbe(e.naplo, n);
}

}  // namespace

MagyarazatT magyaraz(const CompactInput& in, bool nyommal) {
  MagyarazatT m;
  m.vagasok = VagasNezetT(&in);
  m.fuggosegek = FuggosegNezetT(&in);
  m.chase_naplo = ChaseNaploT{nyommal ? kChaseNaploKorlat : 0, {}, 0};
  // The whole table only to print it.
  m.osszekapcsolas = chase(in, nyommal, nyommal ? &m.chase_naplo : nullptr);
  // Newest first, the list's order: reversed in place into file order, and the dependencies
  // that steps reuse with it.
  m.megorzes = megorizReszletesen(compile(in), nyommal);
  std::reverse(m.megorzes.begin(), m.megorzes.end());
  for (MegorzesT& e : m.megorzes) fajlSorrendbe(e, m.megorzes.size());
  for (const MegorzesT& e : m.megorzes) m.elveszett += e.megorzott ? 0 : 1;
  return m;
}

std::vector<EgyenlitesT> egyenlitesek(const MagyarazatT& m) {
  // The chase records one column at a time; consecutive records of one application on one
  // pair of rows belong together.
  const auto& L = m.chase_naplo.lepesek;
  std::vector<EgyenlitesT> ki;
  for (size_t i = 0; i < L.size(); ++i) {
    const size_t d = m.fuggosegek.size() - 1 - L[i].fuggoseg;  // F is newest first
    const size_t a = std::min(L[i].sor1, L[i].sor2);
    const size_t b = std::max(L[i].sor1, L[i].sor2);
    if (ki.empty() || ki.back().fuggoseg != d || ki.back().sor1 != a || ki.back().sor2 != b) {
      ki.push_back({d, a, b, {}});
    }
    ki.back().Y.emplace(m.osszekapcsolas.oszlopok[L[i].oszlop]);
  }
  return ki;
}

}  // namespace dekompviz
