// root_derivation: the ranks make the checks constant time. A name's derivation goes down in
// rank (its entry's left names joined before it) and so does a path (each step goes to a name
// found earlier backwards from r), so neither passes a name twice, and a derivation of a can use
// p only where a itself joined: p gives a alone. A mend either keeps the ranks going down or
// walks the new derivation (path) whole without the mended name, so it never makes a loop; what
// it cannot mend is lost, and everything ranked below the lowest mark is still whole.
#include "core/root_derivation.h"

#include <algorithm>
#include <utility>

namespace dekompviz {

namespace {

constexpr std::uint32_t kAtRoot = UINT32_MAX - 1;  // joined_ and toward_ of r itself
constexpr std::uint32_t kUnranked = UINT32_MAX;
constexpr AttrId kNoName = UINT32_MAX;

}  // namespace

RootDerivation::RootDerivation(const ClosureDeps& L, AttrId root) : root_(root) {
  entry_.assign(L.jobb.ids.size(), 0);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
  pairs.reserve(L.jobb.ids.size());
  for (std::uint32_t e = 0; e < L.bal.size(); ++e) {
    for (std::uint32_t p = L.jobb.start[e]; p < L.jobb.start[e + 1]; ++p) {
      entry_[p] = e;
      pairs.emplace_back(L.jobb.ids[p], p);
    }
  }
  producers_ = groupByKey(L.n, pairs);
  seen_.reset(L.n);
  derive(L);
}

void RootDerivation::derive(const ClosureDeps& L) {
  ++derivations_;
  computed_ = 0;
  lowest_ = kUnranked;
  lowest_path_ = kUnranked;
  joined_.assign(L.n, kNoPosition);
  ClosureCall call;
  call.joined_through = &joined_;
  const AttrId X[1] = {root_};
  counterClosure(L, work_, X, call);
  joined_[root_] = kAtRoot;
  rank_.assign(L.n, kUnranked);
  for (size_t i = 0; i < work_.result.size(); ++i) {
    rank_[work_.result[i]] = static_cast<std::uint32_t>(i);
  }
  size_ = work_.result.size();
  next_rank_ = static_cast<std::uint32_t>(size_);
  // Breadth first backwards from r through the live one-name entries; stack_ is the queue.
  toward_.assign(L.n, kNoPosition);
  path_rank_.assign(L.n, kUnranked);
  toward_[root_] = kAtRoot;
  path_rank_[root_] = 0;
  stack_.assign(1, root_);
  for (size_t i = 0; i < stack_.size(); ++i) {
    for (const std::uint32_t q : producers_[stack_[i]]) {
      const auto left = L.bal[entry_[q]];
      if (left.size() != 1 || L.off[q] != 0 || path_rank_[left[0]] != kUnranked) continue;
      toward_[left[0]] = q;
      path_rank_[left[0]] = static_cast<std::uint32_t>(stack_.size());
      stack_.push_back(left[0]);
    }
  }
  size_ += stack_.size();
}

// Whether u's path to r is whole and does not take p, the step of x (kNoName: p is no step).
// A path goes down in rank below the lowest mark, so once it is there, and below x, it is whole
// and stays off x.
bool RootDerivation::pathWhole(const ClosureDeps& L, AttrId u, AttrId x, std::uint32_t p,
                               size_t& looks) const {
  for (; looks > 0; --looks) {
    if (u == x && toward_[x] == p) return false;
    if (path_rank_[u] < lowest_path_ && (x == kNoName || u == x || path_rank_[u] < path_rank_[x])) {
      return true;
    }
    const std::uint32_t q = toward_[u];
    if (q == kNoPosition) return false;
    if (q == kAtRoot) return true;
    u = L.jobb.ids[q];
  }
  return false;
}

// Whether every name of names has a whole derivation that does not pass avoid: names ranked
// below cutoff are whole and do not. REQUIRES: cutoff <= lowest_, and cutoff <= avoid's rank.
bool RootDerivation::derivationsWhole(const ClosureDeps& L, std::span<const AttrId> names,
                                      AttrId avoid, std::uint32_t cutoff, size_t& looks) {
  seen_.nextRound();
  stack_.clear();
  for (const AttrId z : names) {
    if (seen_.mark(z)) stack_.push_back(z);
  }
  while (!stack_.empty()) {
    const AttrId y = stack_.back();
    stack_.pop_back();
    if (rank_[y] < cutoff) continue;
    const std::uint32_t q = joined_[y];
    if (y == avoid || q == kNoPosition) return false;
    if (q == kAtRoot) continue;
    for (const AttrId z : L.bal[entry_[q]]) {
      if (looks == 0) return false;
      --looks;
      if (seen_.mark(z)) stack_.push_back(z);
    }
  }
  return true;
}

// A live position other than p that gives a from left names whose derivations are whole and do
// not pass a, or kNoPosition. below says whether those names all joined before a. A name on no
// left side is on no derivation but its own, so nothing needs to be walked to keep off it.
std::uint32_t RootDerivation::otherPosition(const ClosureDeps& L, AttrId a, std::uint32_t p,
                                            size_t& looks, bool& below) {
  const std::uint32_t cutoff = L.elofordul[a].empty() ? lowest_ : std::min(lowest_, rank_[a]);
  for (const std::uint32_t q : producers_[a]) {
    if (looks == 0) break;
    --looks;
    if (q == p || L.off[q] != 0) continue;
    const auto left = L.bal[entry_[q]];
    if (derivationsWhole(L, left, a, cutoff, looks)) {
      below = std::all_of(left.begin(), left.end(), [&](AttrId z) { return rank_[z] < rank_[a]; });
      return q;
    }
  }
  return kNoPosition;
}

bool RootDerivation::shows(const ClosureDeps& L, std::uint32_t p) {
  const std::uint32_t e = entry_[p];
  const AttrId a = L.jobb.ids[p];
  const auto X = L.bal[e];
  const AttrId x = X.size() == 1 ? X[0] : kNoName;  // p is x's step only with one name on the left
  size_t looks = kDerivationLooks;
  // 1. r follows without p from X, or from a live name of X's entry other than a, which X
  // gives at once.
  const auto reaches = [&](AttrId u) {
    return path_rank_[u] != kUnranked && pathWhole(L, u, x, p, looks);
  };
  bool root = std::any_of(X.begin(), X.end(), reaches);
  for (std::uint32_t q = L.jobb.start[e]; !root && q < L.jobb.start[e + 1]; ++q) {
    root = q != p && L.off[q] == 0 && reaches(L.jobb.ids[q]);
  }
  if (!root) return false;
  // 2. a follows from r without p: through its own derivation when that does not end with p
  // (p gives a alone, and a derivation never passes the name it derives), or through another
  // position.
  if (joined_[a] == kNoPosition) return false;
  if (joined_[a] != p) {
    const AttrId names[1] = {a};
    return derivationsWhole(L, names, kNoName, lowest_, looks);
  }
  bool below = false;
  return otherPosition(L, a, p, looks, below) != kNoPosition;
}

void RootDerivation::switchedOff(const ClosureDeps& L, std::uint32_t p) {
  const AttrId a = L.jobb.ids[p];
  if (joined_[a] == p) {
    joined_[a] = kNoPosition;
    size_t looks = kDerivationLooks;
    bool below = false;
    joined_[a] = otherPosition(L, a, p, looks, below);
    if (!below) {
      // No derivation passes a name on no left side: ranked above all, it keeps the order.
      if (joined_[a] != kNoPosition && L.elofordul[a].empty()) {
        rank_[a] = next_rank_++;
      } else {
        lowest_ = std::min(lowest_, rank_[a]);
      }
    }
  }
  const auto left = L.bal[entry_[p]];
  if (left.size() != 1 || toward_[left[0]] != p) return;
  // x's first step towards r is gone: another one-name entry of x, at best to a name found
  // before x. Else one with a whole path, looked for with x marked and its step cleared, so
  // that a path through x ends there and none found passes x.
  const AttrId x = left[0];
  toward_[x] = kNoPosition;
  size_t looks = kDerivationLooks;
  const auto each = [&](auto take) {
    for (const std::uint32_t e : L.elofordul[x]) {
      if (L.bal[e].size() != 1) continue;
      for (std::uint32_t q = L.jobb.start[e]; q < L.jobb.start[e + 1]; ++q) {
        if (looks == 0) return;
        --looks;
        if (L.off[q] == 0 && take(L.jobb.ids[q])) {
          toward_[x] = q;
          return;
        }
      }
    }
  };
  each([&](AttrId head) { return path_rank_[head] < path_rank_[x]; });
  if (toward_[x] != kNoPosition) return;
  lowest_path_ = std::min(lowest_path_, path_rank_[x]);
  looks = kDerivationLooks;
  each([&](AttrId head) {
    return path_rank_[head] != kUnranked && pathWhole(L, head, kNoName, kNoPosition, looks);
  });
}

void RootDerivation::closureComputed(const ClosureDeps& L, size_t names) {
  computed_ += names;
  const bool marked = lowest_ != kUnranked || lowest_path_ != kUnranked;
  if (marked && computed_ >= size_) derive(L);
}

}  // namespace dekompviz
