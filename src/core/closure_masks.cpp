// closure_masks: the closure on bit masks, one instantiation per mask width so that every loop
// over words unrolls. The subset lookups walk the subsets in Gray code order, so each lookup
// changes one bit of the probe instead of rebuilding it.
#include "core/closure_masks.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "core/hash.h"

namespace dekompviz {

namespace {

// The merged dependency whose left side is T, or -1.
template <std::uint32_t kWords>
std::int64_t findLeft(const MaskDeps& B, const std::uint64_t* T) {
  const size_t maszk = B.left_slots.size() - 1;
  for (size_t i = hashWords(std::span<const std::uint64_t>(T, kWords)) & maszk;;
       i = (i + 1) & maszk) {
    const std::uint32_t hely = B.left_slots[i];
    if (hely == 0) return -1;
    const std::uint64_t* bal = &B.bal[size_t{hely - 1} * kWords];
    if (std::equal(bal, bal + kWords, T)) return hely - 1;
  }
}

}  // namespace

MaskDeps prepareMasks(const ClosureDeps& L) {
  assert(L.n <= 64 * kMaxMaskWords);
  MaskDeps B;
  // Rounded up to a power of two: each width is its own instantiation below.
  B.words = std::bit_ceil(std::max<std::uint32_t>(1, (L.n + 63) / 64));
  const auto maszk = [&](std::vector<std::uint64_t>& ki, std::span<const AttrId> ids) {
    const size_t offset = ki.size();
    ki.resize(offset + B.words, 0);
    for (const AttrId a : ids) ki[offset + a / 64] |= std::uint64_t{1} << (a % 64);
  };
  for (size_t e = 0; e < L.bal.size(); ++e) {
    maszk(B.bal, L.bal[e]);
    maszk(B.jobb, L.jobb[e]);
  }
  maszk(B.C0, L.C0);

  // Left sides are distinct after merging, so each one has one slot. At most half full.
  size_t meret = 2;
  while (meret < 2 * L.bal.size()) meret *= 2;
  B.left_slots.assign(meret, 0);
  for (size_t e = 0; e < L.bal.size(); ++e) {
    size_t i =
        hashWords(std::span<const std::uint64_t>(&B.bal[e * B.words], B.words)) & (meret - 1);
    while (B.left_slots[i] != 0) i = (i + 1) & (meret - 1);
    B.left_slots[i] = static_cast<std::uint32_t>(e + 1);
  }
  // Looking up 2^k subsets costs about as much as a sweep over 2^(k+4) dependencies. Below
  // three names lookups are cheap whatever the list, which also keeps both ways in use on the
  // small inputs of the tests.
  B.kis_S = 3;
  while (B.kis_S < 20 && (size_t{1} << (B.kis_S + 4)) <= L.bal.size()) ++B.kis_S;
  return B;
}

namespace {

template <std::uint32_t kWords>
bool coversW(const std::uint64_t* S, const std::uint64_t* cel) {
  std::uint64_t hianyzik = 0;
  for (std::uint32_t w = 0; w < kWords; ++w) hianyzik |= cel[w] & ~S[w];
  return hianyzik == 0;
}

// The names of m, as bit positions.
template <std::uint32_t kWords>
std::uint32_t bitPositions(const std::uint64_t* m, std::uint32_t* helyek) {
  std::uint32_t k = 0;
  for (std::uint32_t w = 0; w < kWords; ++w) {
    for (std::uint64_t x = m[w]; x != 0; x &= x - 1) {
      helyek[k++] = w * 64 + static_cast<std::uint32_t>(std::countr_zero(x));
    }
  }
  return k;
}

template <std::uint32_t kWords>
void flipBit(std::uint64_t* T, std::uint32_t a) {
  T[a / 64] ^= std::uint64_t{1} << (a % 64);
}

// One round of subset lookups: every dependency whose left side lies in S and holds a name
// outside regi fires (the subsets of regi were looked up in earlier rounds). Returns whether S
// grew.
template <std::uint32_t kWords>
bool subsetRound(const MaskDeps& B, std::uint64_t* S, const std::uint64_t* regi) {
  std::uint64_t uj_nevek[kWords];
  std::uint64_t regi_nevek[kWords];
  for (std::uint32_t w = 0; w < kWords; ++w) {
    uj_nevek[w] = S[w] & ~regi[w];
    regi_nevek[w] = S[w] & regi[w];
  }
  std::uint32_t uj_helyek[64 * kMaxMaskWords];
  std::uint32_t regi_helyek[64 * kMaxMaskWords];
  const std::uint32_t k_uj = bitPositions<kWords>(uj_nevek, uj_helyek);
  const std::uint32_t k_regi = bitPositions<kWords>(regi_nevek, regi_helyek);

  std::uint64_t T[kWords] = {};
  std::uint64_t bovul[kWords] = {};
  // Gray code order on both halves: each subset differs from the previous one in one name.
  for (std::uint64_t t = 1; t < (std::uint64_t{1} << k_uj); ++t) {
    flipBit<kWords>(T, uj_helyek[std::countr_zero(t)]);
    for (std::uint64_t r = 0;; ++r) {
      if (r > 0) flipBit<kWords>(T, regi_helyek[std::countr_zero(r)]);
      const std::int64_t e = findLeft<kWords>(B, T);
      if (e >= 0) {
        for (std::uint32_t w = 0; w < kWords; ++w) bovul[w] |= B.jobb[e * kWords + w];
      }
      if (r + 1 == (std::uint64_t{1} << k_regi)) {
        // Back to no old names: the Gray code of r ends with only its top bit set.
        if (k_regi > 0) flipBit<kWords>(T, regi_helyek[k_regi - 1]);
        break;
      }
    }
  }
  bool nott = false;
  for (std::uint32_t w = 0; w < kWords; ++w) {
    nott = nott || (bovul[w] & ~S[w]) != 0;
    S[w] |= bovul[w];
  }
  return nott;
}

// One sweep over all merged dependencies. A dependency that fires changes S at once, so later
// ones in the same sweep see it. Returns whether S grew.
template <std::uint32_t kWords>
bool sweep(const MaskDeps& B, std::uint64_t* S, const std::uint64_t* cel) {
  const size_t m = B.bal.size() / kWords;
  const std::uint64_t* bal = B.bal.data();
  const std::uint64_t* jobb = B.jobb.data();
  bool nott = false;
  for (size_t e = 0; e < m; ++e) {
    std::uint64_t kimarad = 0;
    std::uint64_t uj = 0;
    for (std::uint32_t w = 0; w < kWords; ++w) {
      kimarad |= bal[e * kWords + w] & ~S[w];
      uj |= jobb[e * kWords + w] & ~S[w];
    }
    if (kimarad == 0 && uj != 0) {
      for (std::uint32_t w = 0; w < kWords; ++w) S[w] |= jobb[e * kWords + w];
      nott = true;
      if (coversW<kWords>(S, cel)) return true;
    }
  }
  return nott;
}

template <std::uint32_t kWords>
ClosureEnd maskClosureW(const MaskDeps& B, std::uint64_t* S, const std::uint64_t* cel,
                        size_t max_sweeps) {
  for (std::uint32_t w = 0; w < kWords; ++w) S[w] |= B.C0[w];
  std::uint64_t regi[kWords] = {};  // S before the last round of lookups
  while (!coversW<kWords>(S, cel)) {
    std::uint32_t k = 0;
    for (std::uint32_t w = 0; w < kWords; ++w) k += static_cast<std::uint32_t>(std::popcount(S[w]));
    bool nott;
    if (k <= B.kis_S) {
      std::uint64_t most[kWords];
      std::copy(S, S + kWords, most);
      nott = subsetRound<kWords>(B, S, regi);
      std::copy(most, most + kWords, regi);
    } else {
      if (max_sweeps == 0) return ClosureEnd::kBudget;
      --max_sweeps;
      nott = sweep<kWords>(B, S, cel);
    }
    if (!nott) return ClosureEnd::kWhole;
  }
  return ClosureEnd::kTarget;
}

}  // namespace

ClosureEnd maskClosure(const MaskDeps& B, std::span<std::uint64_t> S,
                       std::span<const std::uint64_t> cel, size_t max_sweeps) {
  assert(S.size() == B.words && cel.size() == B.words);
  switch (B.words) {
    case 1:
      return maskClosureW<1>(B, S.data(), cel.data(), max_sweeps);
    case 2:
      return maskClosureW<2>(B, S.data(), cel.data(), max_sweeps);
    case 4:
      return maskClosureW<4>(B, S.data(), cel.data(), max_sweeps);
    case 8:
      return maskClosureW<8>(B, S.data(), cel.data(), max_sweeps);
    default:
      return maskClosureW<16>(B, S.data(), cel.data(), max_sweeps);
  }
}

}  // namespace dekompviz
