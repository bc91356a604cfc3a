// root_derivation: a derivation is trusted only as far as it is walked: every check walks it back
// to r and looks at each position on the way, so a mend that is wrong for some later question
// can only make a check fail, never answer yes where the list says no. A mend keeps the
// derivations acyclic: the new position's left names are derived without the mended name.
#include "core/root_derivation.h"

#include <span>
#include <utility>

namespace dekompviz {

namespace {

constexpr std::uint32_t kAtRoot = UINT32_MAX - 1;  // joined_ and toward_ of r itself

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
  lost_ = 0;
  computed_ = 0;
  joined_.assign(L.n, kNoPosition);
  ClosureCall call;
  call.joined_through = &joined_;
  const AttrId X[1] = {root_};
  counterClosure(L, work_, X, call);
  joined_[root_] = kAtRoot;
  size_ = work_.result.size();
  // Breadth first backwards from r through the live one-name entries; stack_ is the queue.
  toward_.assign(L.n, kNoPosition);
  toward_[root_] = kAtRoot;
  stack_.assign(1, root_);
  for (size_t i = 0; i < stack_.size(); ++i) {
    for (const std::uint32_t q : producers_[stack_[i]]) {
      const auto left = L.bal[entry_[q]];
      if (left.size() != 1 || L.off[q] != 0 || toward_[left[0]] != kNoPosition) continue;
      toward_[left[0]] = q;
      stack_.push_back(left[0]);
    }
  }
  size_ += stack_.size();
}

bool RootDerivation::live(const ClosureDeps& L, std::uint32_t q, std::uint32_t p) const {
  return q != p && L.off[q] == 0;
}

// Whether u's path reaches r through live positions other than p.
bool RootDerivation::toRoot(const ClosureDeps& L, AttrId u, std::uint32_t p, size_t& looks) const {
  for (; looks > 0; --looks) {
    const std::uint32_t q = toward_[u];
    if (q == kAtRoot) return true;
    if (q == kNoPosition || !live(L, q, p)) return false;
    u = L.jobb.ids[q];
  }
  return false;
}

// Whether every name of names has a derivation from r through live positions other than p.
// Uses the round of seen_ that the caller started: names marked in it count as derived.
bool RootDerivation::derived(const ClosureDeps& L, std::span<const AttrId> names, std::uint32_t p,
                             size_t& looks) {
  stack_.clear();
  for (const AttrId z : names) {
    if (seen_.mark(z)) stack_.push_back(z);
  }
  while (!stack_.empty()) {
    const AttrId y = stack_.back();
    stack_.pop_back();
    const std::uint32_t q = joined_[y];
    if (q == kAtRoot) continue;
    if (q == kNoPosition || !live(L, q, p)) return false;
    for (const AttrId z : L.bal[entry_[q]]) {
      if (looks == 0) return false;
      --looks;
      if (seen_.mark(z)) stack_.push_back(z);
    }
  }
  return true;
}

// A live position other than p that gives a from left names derived without p, or kNoPosition.
// REQUIRES: a's own derivation goes through p or breaks, so that a derivation passing a fails.
std::uint32_t RootDerivation::otherPosition(const ClosureDeps& L, AttrId a, std::uint32_t p,
                                            size_t& looks) {
  for (const std::uint32_t q : producers_[a]) {
    if (looks == 0) break;
    --looks;
    if (!live(L, q, p)) continue;
    seen_.nextRound();
    if (derived(L, L.bal[entry_[q]], p, looks)) return q;
  }
  return kNoPosition;
}

bool RootDerivation::shows(const ClosureDeps& L, std::uint32_t p) {
  const std::uint32_t e = entry_[p];
  const AttrId a = L.jobb.ids[p];
  size_t looks = kDerivationLooks;
  // 1. r follows: from X, or from a live name of X's entry other than a, which X gives at once.
  bool root = false;
  for (const AttrId x : L.bal[e]) {
    if ((root = toRoot(L, x, p, looks))) break;
  }
  for (std::uint32_t q = L.jobb.start[e]; !root && q < L.jobb.start[e + 1]; ++q) {
    root = live(L, q, p) && toRoot(L, L.jobb.ids[q], p, looks);
  }
  if (!root) return false;
  // 2. a follows from r without p: through its own derivation, or through another position.
  seen_.nextRound();
  const AttrId one[1] = {a};
  if (joined_[a] != p && derived(L, one, p, looks)) return true;
  return otherPosition(L, a, p, looks) != kNoPosition;
}

void RootDerivation::switchedOff(const ClosureDeps& L, std::uint32_t p) {
  const AttrId a = L.jobb.ids[p];
  if (joined_[a] == p) {
    size_t looks = kDerivationLooks;
    joined_[a] = otherPosition(L, a, p, looks);
    if (joined_[a] == kNoPosition) ++lost_;
  }
  const auto left = L.bal[entry_[p]];
  if (left.size() != 1 || toward_[left[0]] != p) return;
  // x's first step towards r is gone: another one-name entry of x with a path. With x's own
  // step cleared first, a path through x ends there, so none found passes x.
  const AttrId x = left[0];
  toward_[x] = kNoPosition;
  size_t looks = kDerivationLooks;
  for (const std::uint32_t e : L.elofordul[x]) {
    if (L.bal[e].size() != 1) continue;
    for (std::uint32_t q = L.jobb.start[e]; q < L.jobb.start[e + 1] && looks > 0; ++q) {
      --looks;
      if (L.off[q] == 0 && toRoot(L, L.jobb.ids[q], kNoPosition, looks)) {
        toward_[x] = q;
        return;
      }
    }
    if (looks == 0) break;
  }
  ++lost_;
}

void RootDerivation::closureComputed(const ClosureDeps& L, size_t names) {
  computed_ += names;
  if (lost_ > 0 && computed_ >= size_) derive(L);
}

}  // namespace dekompviz
