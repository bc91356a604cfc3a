// course_closure: the counter closure. See the header for the idea and the cost.
#include "course_closure.h"

#include <algorithm>

ZaroT zaroKeszit(const std::vector<FdT>& F, std::uint32_t n) {
  ZaroT Z;
  Z.n = n;
  Z.X.reserve(F.size());
  Z.Y.reserve(F.size());
  Z.elofordul.resize(n);
  for (const FdT& f : F) {
    const auto g = static_cast<std::uint32_t>(Z.X.size());
    Z.X.push_back(f.X);
    Z.Y.push_back(f.Y);
    Z.yki.emplace_back(f.Y.size(), 0);
    if (f.X.empty()) Z.ures_bal.push_back(g);
    for (const AttrId a : f.X) Z.elofordul[a].push_back(g);
  }
  Z.ki.assign(F.size(), 0);
  return Z;
}

namespace {

void ujKor(const ZaroT& Z, ZaroMunkaT& m) {
  if (m.hatra.size() != Z.X.size() || m.benne_kor.size() != Z.n ||
      m.kor == std::numeric_limits<std::uint32_t>::max()) {
    m.hatra.assign(Z.X.size(), 0);
    m.hatra_kor.assign(Z.X.size(), 0);
    m.benne_kor.assign(Z.n, 0);
    m.kor = 0;
  }
  ++m.kor;
  m.eredmeny.clear();
}

}  // namespace

bool zar(const ZaroT& Z, ZaroMunkaT& m, std::span<const AttrId> X, const ZarasOpcioT& o,
         std::vector<ZarLepesT>* nyom) {
  ujKor(Z, m);
  std::uint32_t cel_hatra = 0;
  if (o.cel != nullptr) cel_hatra = bitMeret(*o.cel);
  // Adds a; true when the target is complete.
  const auto belep = [&](AttrId a) {
    if (m.benne_kor[a] == m.kor) return false;
    m.benne_kor[a] = m.kor;
    m.eredmeny.push_back(a);
    return o.cel != nullptr && bitBenne(*o.cel, a) && --cel_hatra == 0;
  };
  if (o.cel != nullptr && cel_hatra == 0) {
    for (const AttrId a : X) belep(a);
    return true;
  }
  for (const AttrId a : X) {
    if (belep(a)) return true;
  }
  // Fires g: its right side joins. True when the target is complete.
  const auto tuzel = [&](std::uint32_t g) {
    if (Z.ki[g] != 0 || g == o.kihagy) return false;
    const size_t elott = m.eredmeny.size();
    bool kesz = false;
    for (size_t j = 0; j < Z.Y[g].size() && !kesz; ++j) {
      if (Z.yki[g][j] != 0 || (g == o.kihagy_csoport && j == o.kihagy_elem)) continue;
      kesz = belep(Z.Y[g][j]);
    }
    if (nyom != nullptr && m.eredmeny.size() > elott) {
      nyom->push_back(
          {g, IdSetT(m.eredmeny.begin() + static_cast<std::ptrdiff_t>(elott), m.eredmeny.end())});
    }
    return kesz;
  };
  for (const std::uint32_t g : Z.ures_bal) {
    if (tuzel(g)) return true;
  }
  // The dependencies whose left side X already holds fire first, in list order, so that a trace
  // reads like the first sweep of the textbook.
  if (nyom != nullptr) {
    std::vector<std::uint32_t> elso;
    for (const AttrId a : X) {
      for (const std::uint32_t g : Z.elofordul[a]) {
        if (m.hatra_kor[g] != m.kor) {
          m.hatra_kor[g] = m.kor;
          m.hatra[g] = static_cast<std::uint32_t>(Z.X[g].size());
        }
        if (--m.hatra[g] == 0) elso.push_back(g);
      }
    }
    std::sort(elso.begin(), elso.end());
    const size_t alap = X.size();
    for (const std::uint32_t g : elso) {
      if (tuzel(g)) return true;
    }
    for (size_t i = alap; i < m.eredmeny.size(); ++i) {
      const AttrId a = m.eredmeny[i];
      for (const std::uint32_t g : Z.elofordul[a]) {
        if (m.hatra_kor[g] != m.kor) {
          m.hatra_kor[g] = m.kor;
          m.hatra[g] = static_cast<std::uint32_t>(Z.X[g].size());
        }
        if (--m.hatra[g] == 0 && tuzel(g)) return true;
      }
    }
    return false;
  }
  for (size_t i = 0; i < m.eredmeny.size(); ++i) {
    const AttrId a = m.eredmeny[i];
    for (const std::uint32_t g : Z.elofordul[a]) {
      if (m.hatra_kor[g] != m.kor) {
        m.hatra_kor[g] = m.kor;
        m.hatra[g] = static_cast<std::uint32_t>(Z.X[g].size());
      }
      if (--m.hatra[g] == 0 && tuzel(g)) return true;
    }
  }
  return false;
}

IdSetT zartIds(const ZaroT& Z, ZaroMunkaT& munka, const IdSetT& X) {
  zar(Z, munka, X);
  IdSetT c = munka.eredmeny;
  std::sort(c.begin(), c.end());
  return c;
}

BitSetT zartBits(const ZaroT& Z, ZaroMunkaT& munka, const IdSetT& X, std::uint32_t W) {
  zar(Z, munka, X);
  BitSetT b(W, 0);
  for (const AttrId a : munka.eredmeny) bitBe(b, a);
  return b;
}
