// closure: the counter-per-dependency closure. The trap of the textbook version, a dependency
// firing against the set as it stood when a sweep began, does not arise here: a dependency
// fires as soon as the last name of its left side joins, which reaches the same fixpoint.
#include "closure.h"

#include <algorithm>
#include <bit>

#include "compiled.h"

namespace {

void ujKor(LezarasMunkaT& munka, const LezaroT& L) {
  if (munka.benne_kor.size() != L.n || munka.hatra.size() != L.bal.size() ||
      munka.kor == UINT32_MAX) {
    munka.benne_kor.assign(L.n, 0);
    munka.hatra.assign(L.bal.size(), 0);
    munka.hatra_kor.assign(L.bal.size(), 0);
    munka.kor = 0;
  }
  ++munka.kor;
  munka.eredmeny.clear();
}

void felvesz(LezarasMunkaT& munka, AttrId a) {
  if (munka.benne_kor[a] == munka.kor) return;
  munka.benne_kor[a] = munka.kor;
  munka.eredmeny.push_back(a);
}

}  // namespace

LezaroT lezaroKeszit(const IdListakT& bal, const IdListakT& jobb, std::uint32_t n) {
  LezaroT L;
  L.n = n;
  std::vector<AttrId> ures_bal_jobb;

  // Group equal left sides through an open-addressing table of group numbers, in the order in
  // which left sides first appear: linear, where sorting would compare lists.
  std::vector<std::uint32_t> csoport(bal.size());
  std::vector<std::uint32_t> minta;  // group -> a dependency with that left side
  {
    size_t meret = 16;
    while (meret < 2 * bal.size()) meret *= 2;
    std::vector<std::uint32_t> helyek(meret, 0);
    for (std::uint32_t d = 0; d < bal.size(); ++d) {
      const auto X = bal[d];
      std::uint64_t h = 1469598103934665603ull;
      for (const AttrId a : X) h = (h ^ a) * 1099511628211ull;
      size_t i = (h ^ (h >> 29)) & (meret - 1);
      // std::equal with four iterators, not std::ranges::equal: the libc++ of the
      // WebAssembly toolchain that builds the page (web/) lacks the ranges algorithms.
      while (helyek[i] != 0) {
        const auto other = bal[minta[helyek[i] - 1]];
        if (std::equal(other.begin(), other.end(), X.begin(), X.end())) break;
        i = (i + 1) & (meret - 1);
      }
      if (helyek[i] == 0) {
        minta.push_back(d);
        helyek[i] = static_cast<std::uint32_t>(minta.size());
      }
      csoport[d] = helyek[i] - 1;
    }
  }
  // Dependencies by group, by counting sort.
  std::vector<std::uint32_t> eleje(minta.size() + 1, 0);
  for (const std::uint32_t g : csoport) ++eleje[g + 1];
  for (size_t g = 0; g < minta.size(); ++g) eleje[g + 1] += eleje[g];
  std::vector<std::uint32_t> tagok(bal.size());
  {
    std::vector<std::uint32_t> hely(eleje.begin(), eleje.end() - 1);
    for (std::uint32_t d = 0; d < bal.size(); ++d) tagok[hely[csoport[d]]++] = d;
  }

  std::vector<AttrId> jobb_most;
  for (size_t g = 0; g < minta.size(); ++g) {
    const auto X = bal[minta[g]];
    jobb_most.clear();
    for (std::uint32_t t = eleje[g]; t < eleje[g + 1]; ++t) {
      for (const AttrId b : jobb[tagok[t]]) {
        if (!std::binary_search(X.begin(), X.end(), b)) jobb_most.push_back(b);
      }
    }
    if (jobb_most.empty()) continue;
    std::sort(jobb_most.begin(), jobb_most.end());
    jobb_most.erase(std::unique(jobb_most.begin(), jobb_most.end()), jobb_most.end());
    if (X.empty()) {
      ures_bal_jobb = jobb_most;
      continue;
    }
    L.bal.ids.insert(L.bal.ids.end(), X.begin(), X.end());
    L.bal.lezar();
    L.jobb.ids.insert(L.jobb.ids.end(), jobb_most.begin(), jobb_most.end());
    L.jobb.lezar();
  }

  // Attribute -> merged dependencies whose left side holds it, by counting sort.
  std::vector<std::uint32_t> darab(size_t{n} + 1, 0);
  for (const AttrId a : L.bal.ids) ++darab[a + 1];
  for (size_t a = 0; a < n; ++a) darab[a + 1] += darab[a];
  L.elofordul.start = darab;
  L.elofordul.ids.resize(L.bal.ids.size());
  for (size_t e = 0; e < L.bal.size(); ++e) {
    for (const AttrId a : L.bal[e]) L.elofordul.ids[darab[a]++] = static_cast<AttrId>(e);
  }

  // The empty left sides fire in every closure: compute what they reach once, here.
  LezarasMunkaT munka;
  lezarasKodolt(L, munka, ures_bal_jobb);
  L.C0 = munka.eredmeny;
  std::sort(L.C0.begin(), L.C0.end());
  return L;
}

void lezarasKodolt(const LezaroT& L, LezarasMunkaT& munka, std::span<const AttrId> X) {
  ujKor(munka, L);
  for (const AttrId a : L.C0) felvesz(munka, a);
  for (const AttrId a : X) felvesz(munka, a);
  // eredmeny doubles as the queue: names before i have decremented their counters.
  for (size_t i = 0; i < munka.eredmeny.size(); ++i) {
    const AttrId a = munka.eredmeny[i];
    for (const AttrId e : L.elofordul[a]) {
      if (munka.hatra_kor[e] != munka.kor) {
        munka.hatra_kor[e] = munka.kor;
        munka.hatra[e] = static_cast<std::uint32_t>(L.bal[e].size());
      }
      if (--munka.hatra[e] == 0) {
        for (const AttrId b : L.jobb[e]) felvesz(munka, b);
      }
    }
  }
}

namespace {

std::uint64_t maszkHash(const std::uint64_t* m, std::uint32_t W) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  for (std::uint32_t w = 0; w < W; ++w) h = (h ^ m[w]) * 0xFF51AFD7ED558CCDull;
  return h ^ (h >> 29);
}

// The merged dependency whose left side is T, or -1.
template <std::uint32_t W>
std::int64_t keres(const BitLezaroT& B, const std::uint64_t* T) {
  const size_t maszk = B.tabla.size() - 1;
  for (size_t i = maszkHash(T, W) & maszk;; i = (i + 1) & maszk) {
    const std::uint32_t hely = B.tabla[i];
    if (hely == 0) return -1;
    const std::uint64_t* bal = &B.bal[size_t{hely - 1} * W];
    if (std::equal(bal, bal + W, T)) return hely - 1;
  }
}

}  // namespace

BitLezaroT bitLezaroKeszit(const LezaroT& L) {
  BitLezaroT B;
  // Rounded up to a power of two: each width is its own instantiation below.
  B.W = std::bit_ceil(std::max<std::uint32_t>(1, (L.n + 63) / 64));
  const auto maszk = [&](std::vector<std::uint64_t>& ki, std::span<const AttrId> ids) {
    const size_t eleje = ki.size();
    ki.resize(eleje + B.W, 0);
    for (const AttrId a : ids) ki[eleje + a / 64] |= std::uint64_t{1} << (a % 64);
  };
  for (size_t e = 0; e < L.bal.size(); ++e) {
    maszk(B.bal, L.bal[e]);
    maszk(B.jobb, L.jobb[e]);
  }
  maszk(B.C0, L.C0);

  // Left sides are distinct after merging, so each one has one slot. At most half full.
  size_t meret = 2;
  while (meret < 2 * L.bal.size()) meret *= 2;
  B.tabla.assign(meret, 0);
  for (size_t e = 0; e < L.bal.size(); ++e) {
    size_t i = maszkHash(&B.bal[e * B.W], B.W) & (meret - 1);
    while (B.tabla[i] != 0) i = (i + 1) & (meret - 1);
    B.tabla[i] = static_cast<std::uint32_t>(e + 1);
  }
  // Looking up 2^k subsets costs about as much as a sweep over 2^(k+4) dependencies. Below
  // three names lookups are cheap whatever the list, which also keeps both ways in use on the
  // small inputs of the tests.
  B.kis_S = 3;
  while (B.kis_S < 20 && (size_t{1} << (B.kis_S + 4)) <= L.bal.size()) ++B.kis_S;
  return B;
}

namespace {

template <std::uint32_t W>
bool lefedi(const std::uint64_t* S, const std::uint64_t* cel) {
  std::uint64_t hianyzik = 0;
  for (std::uint32_t w = 0; w < W; ++w) hianyzik |= cel[w] & ~S[w];
  return hianyzik == 0;
}

// The names of m, as bit positions.
template <std::uint32_t W>
std::uint32_t helyei(const std::uint64_t* m, std::uint32_t* helyek) {
  std::uint32_t k = 0;
  for (std::uint32_t w = 0; w < W; ++w) {
    for (std::uint64_t x = m[w]; x != 0; x &= x - 1) {
      helyek[k++] = w * 64 + static_cast<std::uint32_t>(std::countr_zero(x));
    }
  }
  return k;
}

template <std::uint32_t W>
void atbillent(std::uint64_t* T, std::uint32_t a) {
  T[a / 64] ^= std::uint64_t{1} << (a % 64);
}

// One round of subset lookups: every dependency whose left side lies in S and holds a name
// outside regi fires (the subsets of regi were looked up in earlier rounds). Returns whether S
// grew.
template <std::uint32_t W>
bool reszhalmazKor(const BitLezaroT& B, std::uint64_t* S, const std::uint64_t* regi) {
  std::uint64_t uj_nevek[W];
  std::uint64_t regi_nevek[W];
  for (std::uint32_t w = 0; w < W; ++w) {
    uj_nevek[w] = S[w] & ~regi[w];
    regi_nevek[w] = S[w] & regi[w];
  }
  std::uint32_t uj_helyek[64 * kBitSzavakMax];
  std::uint32_t regi_helyek[64 * kBitSzavakMax];
  const std::uint32_t k_uj = helyei<W>(uj_nevek, uj_helyek);
  const std::uint32_t k_regi = helyei<W>(regi_nevek, regi_helyek);

  std::uint64_t T[W] = {};
  std::uint64_t bovul[W] = {};
  // Gray code order on both halves: each subset differs from the previous one in one name.
  for (std::uint64_t t = 1; t < (std::uint64_t{1} << k_uj); ++t) {
    atbillent<W>(T, uj_helyek[std::countr_zero(t)]);
    for (std::uint64_t r = 0;; ++r) {
      if (r > 0) atbillent<W>(T, regi_helyek[std::countr_zero(r)]);
      const std::int64_t e = keres<W>(B, T);
      if (e >= 0) {
        for (std::uint32_t w = 0; w < W; ++w) bovul[w] |= B.jobb[e * W + w];
      }
      if (r + 1 == (std::uint64_t{1} << k_regi)) {
        // Back to no old names: the Gray code of r ends with only its top bit set.
        if (k_regi > 0) atbillent<W>(T, regi_helyek[k_regi - 1]);
        break;
      }
    }
  }
  bool nott = false;
  for (std::uint32_t w = 0; w < W; ++w) {
    nott = nott || (bovul[w] & ~S[w]) != 0;
    S[w] |= bovul[w];
  }
  return nott;
}

// One sweep over all merged dependencies. A dependency that fires changes S at once, so later
// ones in the same sweep see it. Returns whether S grew.
template <std::uint32_t W>
bool sopres(const BitLezaroT& B, std::uint64_t* S, const std::uint64_t* cel) {
  const size_t m = B.bal.size() / W;
  const std::uint64_t* bal = B.bal.data();
  const std::uint64_t* jobb = B.jobb.data();
  bool nott = false;
  for (size_t e = 0; e < m; ++e) {
    std::uint64_t kimarad = 0;
    std::uint64_t uj = 0;
    for (std::uint32_t w = 0; w < W; ++w) {
      kimarad |= bal[e * W + w] & ~S[w];
      uj |= jobb[e * W + w] & ~S[w];
    }
    if (kimarad == 0 && uj != 0) {
      for (std::uint32_t w = 0; w < W; ++w) S[w] |= jobb[e * W + w];
      nott = true;
      if (lefedi<W>(S, cel)) return true;
    }
  }
  return nott;
}

template <std::uint32_t W>
bool bitLezarasW(const BitLezaroT& B, std::uint64_t* S, const std::uint64_t* cel) {
  for (std::uint32_t w = 0; w < W; ++w) S[w] |= B.C0[w];
  std::uint64_t regi[W] = {};  // S before the last round of lookups
  while (!lefedi<W>(S, cel)) {
    std::uint32_t k = 0;
    for (std::uint32_t w = 0; w < W; ++w) k += static_cast<std::uint32_t>(std::popcount(S[w]));
    bool nott;
    if (k <= B.kis_S) {
      std::uint64_t most[W];
      std::copy(S, S + W, most);
      nott = reszhalmazKor<W>(B, S, regi);
      std::copy(most, most + W, regi);
    } else {
      nott = sopres<W>(B, S, cel);
    }
    if (!nott) return true;
  }
  return false;
}

}  // namespace

bool bitLezaras(const BitLezaroT& B, std::span<std::uint64_t> S,
                std::span<const std::uint64_t> cel) {
  switch (B.W) {
    case 1:
      return bitLezarasW<1>(B, S.data(), cel.data());
    case 2:
      return bitLezarasW<2>(B, S.data(), cel.data());
    case 4:
      return bitLezarasW<4>(B, S.data(), cel.data());
    case 8:
      return bitLezarasW<8>(B, S.data(), cel.data());
    default:
      return bitLezarasW<16>(B, S.data(), cel.data());
  }
}

AttributumSetT lezaras(const FuggosegSetT& F, const AttributumSetT& X) {
  // Names of X that F never mentions get no id: they are in the closure and reach nothing.
  const KodoltT K = kodol(VagasokT{X}, F);
  const LezaroT L = lezaroKeszit(K.bal, K.jobb, static_cast<std::uint32_t>(K.nevek.size()));
  LezarasMunkaT munka;
  lezarasKodolt(L, munka, K.vagasok[0]);
  std::sort(munka.eredmeny.begin(), munka.eredmeny.end());
  return unio(X, dekodol(K, munka.eredmeny));
}
