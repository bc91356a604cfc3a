// course_closure: the counter closure. See the header for the idea and the cost.
#include "course/course_closure.h"

#include <algorithm>
#include <bit>

namespace dekompviz {

ZaroT zaroKeszit(const std::vector<FdT>& F, std::uint32_t n, bool bitek) {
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
  const std::uint32_t W = (n + 63) / 64;
  if (bitek && W <= kBitSzavak) {
    Z.W = W;
    Z.bal_bit.assign(F.size() * W, 0);
    Z.jobb_bit.assign(F.size() * W, 0);
    for (size_t g = 0; g < F.size(); ++g) {
      for (const AttrId a : F[g].X) Z.bal_bit[g * W + a / 64] |= std::uint64_t{1} << (a % 64);
      for (const AttrId a : F[g].Y) Z.jobb_bit[g * W + a / 64] |= std::uint64_t{1} << (a % 64);
    }
  }
  return Z;
}

void elemKikapcsol(ZaroT& Z, std::uint32_t g, std::uint32_t j) {
  Z.yki[g][j] = 1;
  if (Z.W == 0) return;
  const AttrId a = Z.Y[g][j];
  // The same name twice in one right side cannot happen: Y[g] is a set.
  Z.jobb_bit[g * Z.W + a / 64] &= ~(std::uint64_t{1} << (a % 64));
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

// The bit sweep of the header. Fills munka as the counters do.
bool zarBitek(const ZaroT& Z, ZaroMunkaT& m, std::span<const AttrId> X, const ZarasOpcioT& o) {
  const std::uint32_t W = Z.W;
  std::uint64_t S[kBitSzavak] = {};
  std::uint64_t cel[kBitSzavak] = {};
  for (const AttrId a : X) S[a / 64] |= std::uint64_t{1} << (a % 64);
  if (o.cel != nullptr) {
    for (std::uint32_t w = 0; w < W; ++w) cel[w] = (*o.cel)[w];
  }
  std::uint64_t kihagyott[kBitSzavak] = {};  // the one entry skipped, as a mask
  if (o.kihagy_csoport != kNincs) {
    const AttrId a = Z.Y[o.kihagy_csoport][o.kihagy_elem];
    kihagyott[a / 64] = std::uint64_t{1} << (a % 64);
  }
  const auto resze = [W](const std::uint64_t* a, const std::uint64_t* b) {
    for (std::uint32_t w = 0; w < W; ++w) {
      if ((a[w] & ~b[w]) != 0) return false;
    }
    return true;
  };
  const auto kesz = [&] {
    if (o.cel != nullptr && resze(cel, S)) return true;
    std::uint32_t c = 0;
    for (std::uint32_t w = 0; w < W; ++w) c += static_cast<std::uint32_t>(std::popcount(S[w]));
    return c == Z.n;
  };
  m.aktiv.clear();
  for (std::uint32_t g = 0; g < Z.X.size(); ++g) {
    if (Z.ki[g] == 0 && g != o.kihagy) m.aktiv.push_back(g);
  }
  bool korai = kesz();
  for (bool valtozott = true; valtozott && !korai;) {
    valtozott = false;
    size_t k = 0;
    for (const std::uint32_t g : m.aktiv) {
      const std::uint64_t* Y = &Z.jobb_bit[size_t{g} * W];
      if (resze(Y, S)) continue;  // adds nothing, now or later
      if (!resze(&Z.bal_bit[size_t{g} * W], S)) {
        m.aktiv[k++] = g;
        continue;
      }
      for (std::uint32_t w = 0; w < W; ++w) {
        S[w] |= g == o.kihagy_csoport ? Y[w] & ~kihagyott[w] : Y[w];
      }
      valtozott = true;
    }
    m.aktiv.resize(k);
    korai = kesz();
  }
  for (std::uint32_t w = 0; w < W; ++w) {
    for (std::uint64_t word = S[w]; word != 0; word &= word - 1) {
      const auto a = static_cast<AttrId>(w * 64 + std::countr_zero(word));
      m.benne_kor[a] = m.kor;
      m.eredmeny.push_back(a);
    }
  }
  return korai;
}

}  // namespace

bool zar(const ZaroT& Z, ZaroMunkaT& m, std::span<const AttrId> X, const ZarasOpcioT& o,
         std::vector<ZarLepesT>* nyom) {
  ujKor(Z, m);
  if (Z.W != 0 && nyom == nullptr) return zarBitek(Z, m, X, o);
  std::uint32_t cel_hatra = 0;
  if (o.cel != nullptr) cel_hatra = o.cel_meret != 0 ? o.cel_meret : bitMeret(*o.cel);
  // Adds a; true when the target is complete.
  const auto belep = [&](AttrId a) {
    if (m.benne_kor[a] == m.kor) return false;
    m.benne_kor[a] = m.kor;
    m.eredmeny.push_back(a);
    // With every name in, nothing can join: the rest of the list need not be looked at.
    if (m.eredmeny.size() == Z.n) return true;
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
  // Counts one more name of g's left side into Z; true once all of it is there.
  const auto beert = [&](std::uint32_t g) {
    if (m.hatra_kor[g] != m.kor) {
      m.hatra_kor[g] = m.kor;
      m.hatra[g] = static_cast<std::uint32_t>(Z.X[g].size());
    }
    return --m.hatra[g] == 0;
  };
  // The names of Z from position elejetol on, in the order they joined, fire what they complete.
  const auto terjeszt = [&](size_t elejetol) {
    for (size_t i = elejetol; i < m.eredmeny.size(); ++i) {
      for (const std::uint32_t g : Z.elofordul[m.eredmeny[i]]) {
        if (beert(g) && tuzel(g)) return true;
      }
    }
    return false;
  };
  if (nyom == nullptr) return terjeszt(0);
  // The dependencies whose left side X already holds fire first, in list order, so that a trace
  // reads like the first sweep of the textbook.
  std::vector<std::uint32_t> elso;
  for (const AttrId a : X) {
    for (const std::uint32_t g : Z.elofordul[a]) {
      if (beert(g)) elso.push_back(g);
    }
  }
  std::sort(elso.begin(), elso.end());
  const size_t alap = X.size();
  for (const std::uint32_t g : elso) {
    if (tuzel(g)) return true;
  }
  return terjeszt(alap);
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

}  // namespace dekompviz
