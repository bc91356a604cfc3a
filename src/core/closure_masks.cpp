// closure_masks: the closure on bit masks, one instantiation per mask width so that every loop
// over words unrolls. The subset lookups walk the subsets in Gray code order, so each lookup
// changes one bit of the probe instead of rebuilding it. A sweep checks the list sixteen
// dependencies at a time, without branches, before it walks them: a block in which nothing
// fires, as most do since a closure adds at most n names, costs a few vector instructions per
// dependency; one that fires is checked and then walked: at most about twice the plain walk.
#include "core/closure_masks.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <optional>

#include "core/hash.h"

namespace dekompviz {

namespace {

// The hash of a mask under the key of the table of left sides.
std::uint64_t maskHash(const std::uint64_t* mask, std::uint32_t words, const TableKey& key) {
  return hashWords(std::span<const std::uint64_t>(mask, words), key.k0);
}

// The merged dependency whose left side is subset, or -1.
template <std::uint32_t kWords>
std::int64_t findLeft(const MaskDeps& B, const std::uint64_t* subset) {
  const IdSlot* s = B.lefts.find(maskHash(subset, kWords, B.lefts.key()), [&](const IdSlot& t) {
    const std::uint64_t* left = &B.bal[size_t{t.id} * kWords];
    return std::equal(left, left + kWords, subset);
  });
  return s == nullptr ? -1 : std::int64_t{s->id};
}

}  // namespace

MaskDeps prepareMasks(const ClosureDeps& L) {
  assert(L.n <= 64 * kMaxMaskWords);
  MaskDeps B;
  // Rounded up to a power of two: each width is its own instantiation below.
  B.words = std::bit_ceil(std::max<std::uint32_t>(1, (L.n + 63) / 64));
  for (size_t e = 0; e < L.bal.size(); ++e) {
    appendBits(B.bal, L.bal[e], B.words);
    appendBits(B.jobb, L.jobb[e], B.words);
  }
  appendBits(B.C0, L.C0, B.words);

  // Left sides are distinct after merging, so each one has a slot of its own.
  const auto left_hash = [&](std::uint32_t e, const TableKey& key) {
    return maskHash(&B.bal[size_t{e} * B.words], B.words, key);
  };
  const auto rehash = [&](const IdSlot& s, const TableKey&, const TableKey& to) {
    return std::optional<std::uint64_t>(left_hash(s.id, to));
  };
  B.lefts = KeyedTable<IdSlot>(KeyedTable<IdSlot>::slotsFor(L.bal.size()));
  for (std::uint32_t e = 0; e < L.bal.size(); ++e) {
    IdSlot* at = B.lefts
                     .slotFor([&](const TableKey& key) { return left_hash(e, key); },
                              [](const IdSlot&, std::uint64_t) { return false; }, rehash)
                     .first;
    at->id = e;
    B.lefts.filled(rehash);
  }
  // Looking up 2^k subsets costs about as much as a sweep over 2^(k+4) dependencies. Below
  // three names lookups are cheap whatever the list, which also keeps both ways in use on the
  // small inputs of the tests.
  B.subset_limit = 3;
  while (B.subset_limit < 20 && (size_t{1} << (B.subset_limit + 4)) <= L.bal.size()) {
    ++B.subset_limit;
  }
  return B;
}

namespace {

template <std::uint32_t kWords>
bool coversW(const std::uint64_t* S, const std::uint64_t* target) {
  std::uint64_t missing = 0;
  for (std::uint32_t w = 0; w < kWords; ++w) missing |= target[w] & ~S[w];
  return missing == 0;
}

// The names of m, as bit positions.
template <std::uint32_t kWords>
std::uint32_t bitPositions(const std::uint64_t* m, std::uint32_t* positions) {
  std::uint32_t k = 0;
  for (std::uint32_t w = 0; w < kWords; ++w) {
    for (std::uint64_t x = m[w]; x != 0; x &= x - 1) {
      positions[k++] = w * 64 + static_cast<std::uint32_t>(std::countr_zero(x));
    }
  }
  return k;
}

template <std::uint32_t kWords>
void flipBit(std::uint64_t* mask, std::uint32_t a) {
  mask[a / 64] ^= std::uint64_t{1} << (a % 64);
}

// One round of subset lookups: every dependency whose left side lies in S and holds a name
// outside S_before fires (the subsets of S_before were looked up in earlier rounds). Returns
// whether S grew.
template <std::uint32_t kWords>
bool subsetRound(const MaskDeps& B, std::uint64_t* S, const std::uint64_t* S_before) {
  std::uint64_t new_names[kWords];
  std::uint64_t old_names[kWords];
  for (std::uint32_t w = 0; w < kWords; ++w) {
    new_names[w] = S[w] & ~S_before[w];
    old_names[w] = S[w] & S_before[w];
  }
  std::uint32_t new_positions[64 * kMaxMaskWords];
  std::uint32_t old_positions[64 * kMaxMaskWords];
  const std::uint32_t new_count = bitPositions<kWords>(new_names, new_positions);
  const std::uint32_t old_count = bitPositions<kWords>(old_names, old_positions);

  std::uint64_t subset[kWords] = {};
  std::uint64_t gained[kWords] = {};
  // Gray code order on both halves: each subset differs from the previous one in one name.
  for (std::uint64_t t = 1; t < (std::uint64_t{1} << new_count); ++t) {
    flipBit<kWords>(subset, new_positions[std::countr_zero(t)]);
    for (std::uint64_t r = 0;; ++r) {
      if (r > 0) flipBit<kWords>(subset, old_positions[std::countr_zero(r)]);
      const std::int64_t e = findLeft<kWords>(B, subset);
      if (e >= 0) {
        for (std::uint32_t w = 0; w < kWords; ++w) gained[w] |= B.jobb[e * kWords + w];
      }
      if (r + 1 == (std::uint64_t{1} << old_count)) {
        // Back to no old names: the Gray code of r ends with only its top bit set.
        if (old_count > 0) flipBit<kWords>(subset, old_positions[old_count - 1]);
        break;
      }
    }
  }
  bool grew = false;
  for (std::uint32_t w = 0; w < kWords; ++w) {
    grew = grew || (gained[w] & ~S[w]) != 0;
    S[w] |= gained[w];
  }
  return grew;
}

constexpr size_t kSweepBlock = 16;

// Whether some dependency of the block [first, first + kSweepBlock) fires against S: its left
// side lies in S and its right side does not. Branch-free, so that it runs as vector code.
template <std::uint32_t kWords>
bool blockFires(const std::uint64_t* bal, const std::uint64_t* jobb, size_t first,
                const std::uint64_t* S) {
  std::uint64_t fires = 0;
  for (size_t e = first; e < first + kSweepBlock; ++e) {
    std::uint64_t missing = 0;
    std::uint64_t gained = 0;
    for (std::uint32_t w = 0; w < kWords; ++w) {
      missing |= bal[e * kWords + w] & ~S[w];
      gained |= jobb[e * kWords + w] & ~S[w];
    }
    // All ones when missing is 0, else 0.
    const std::uint64_t complete = ((missing | (0 - missing)) >> 63) - 1;
    fires |= gained & complete;
  }
  return fires != 0;
}

// One sweep over all merged dependencies. A dependency that fires changes S at once, so later
// ones in the same sweep see it. A block in which none fires against S leaves S as it was, so
// it is passed over after one check; only a block where one fires is walked in order. Returns
// whether S grew.
template <std::uint32_t kWords>
bool sweep(const MaskDeps& B, std::uint64_t* S, const std::uint64_t* target) {
  const size_t m = B.bal.size() / kWords;
  const std::uint64_t* bal = B.bal.data();
  const std::uint64_t* jobb = B.jobb.data();
  bool grew = false;
  size_t block_end = 0;
  for (size_t e = 0; e < m; ++e) {
    if (e == block_end) {
      while (e + kSweepBlock <= m && !blockFires<kWords>(bal, jobb, e, S)) e += kSweepBlock;
      if (e == m) break;
      block_end = std::min(m, e + kSweepBlock);
    }
    std::uint64_t missing = 0;
    std::uint64_t gained = 0;
    for (std::uint32_t w = 0; w < kWords; ++w) {
      missing |= bal[e * kWords + w] & ~S[w];
      gained |= jobb[e * kWords + w] & ~S[w];
    }
    if (missing == 0 && gained != 0) {
      for (std::uint32_t w = 0; w < kWords; ++w) S[w] |= jobb[e * kWords + w];
      grew = true;
      if (coversW<kWords>(S, target)) return true;
    }
  }
  return grew;
}

template <std::uint32_t kWords>
ClosureEnd maskClosureW(const MaskDeps& B, std::uint64_t* S, const std::uint64_t* target,
                        size_t max_sweeps) {
  for (std::uint32_t w = 0; w < kWords; ++w) S[w] |= B.C0[w];
  std::uint64_t S_before[kWords] = {};  // S before the last round of lookups
  while (!coversW<kWords>(S, target)) {
    std::uint32_t k = 0;
    for (std::uint32_t w = 0; w < kWords; ++w) k += static_cast<std::uint32_t>(std::popcount(S[w]));
    bool grew;
    if (k <= B.subset_limit) {
      std::uint64_t S_now[kWords];
      std::copy(S, S + kWords, S_now);
      grew = subsetRound<kWords>(B, S, S_before);
      std::copy(S_now, S_now + kWords, S_before);
    } else {
      if (max_sweeps == 0) return ClosureEnd::kBudget;
      --max_sweeps;
      grew = sweep<kWords>(B, S, target);
    }
    if (!grew) return ClosureEnd::kWhole;
  }
  return ClosureEnd::kTarget;
}

}  // namespace

ClosureEnd maskClosure(const MaskDeps& B, std::span<std::uint64_t> S,
                       std::span<const std::uint64_t> target, size_t max_sweeps) {
  assert(S.size() == B.words && target.size() == B.words);
  switch (B.words) {
    case 1:
      return maskClosureW<1>(B, S.data(), target.data(), max_sweeps);
    case 2:
      return maskClosureW<2>(B, S.data(), target.data(), max_sweeps);
    case 4:
      return maskClosureW<4>(B, S.data(), target.data(), max_sweeps);
    case 8:
      return maskClosureW<8>(B, S.data(), target.data(), max_sweeps);
    default:
      return maskClosureW<16>(B, S.data(), target.data(), max_sweeps);
  }
}

}  // namespace dekompviz
