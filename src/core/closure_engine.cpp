// closure_engine: the choice between masks and counters is made once, from the input's size:
// masks cost `words` words per merged dependency, and past a few times the input they are not
// worth their memory. Both caches count what they hold against one budget and start afresh
// when it is full, rather than grow past a multiple of the input.
#include "core/closure_engine.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <iterator>
#include <optional>
#include <unordered_map>

#include "core/bit_set.h"
#include "core/closure.h"
#include "core/closure_base.h"
#include "core/closure_masks.h"
#include "core/hash.h"
#include "core/strong_parts.h"
#include "core/unary_ancestors.h"

namespace dekompviz {

namespace {

// Parts the start set from the target in a key of foresight: no id is as large.
constexpr AttrId kSeparator = UINT32_MAX;
// Foresight keeps a computation only when it spent this many times its key's length: one that
// spends less costs about what the entry would, and a chain's steps, each a start set of its
// own, would fill the table with entries that are never met again.
constexpr size_t kForesightFloor = 8;

// Calls f for each name of R \ S. REQUIRES: both ascending, S within R.
template <typename Fn>
void forEachOutside(std::span<const AttrId> S, std::span<const AttrId> R, Fn f) {
  size_t i = 0;
  for (const AttrId b : R) {
    if (i < S.size() && S[i] == b) {
      ++i;
    } else {
      f(b);
    }
  }
}

// The lowest name of a mask. REQUIRES: the mask is not empty.
AttrId lowestBit(const std::vector<std::uint64_t>& mask) {
  size_t w = 0;
  while (mask[w] == 0) ++w;
  return static_cast<AttrId>(64 * w + static_cast<size_t>(std::countr_zero(mask[w])));
}

}  // namespace

struct ClosureEngine::State {
  ClosureDeps L;
  bool masks = false;
  size_t budget = 0;
  size_t used = 0;  // words held by whichever cache is in use
  ClosureStats stats;

  // Counters: closures, ascending, by the strongly connected components of their start set.
  ClosureWork work;
  std::vector<std::uint32_t> scc;
  std::unordered_map<std::vector<std::uint32_t>, std::uint32_t, WordsHash> by_scc;
  std::vector<std::vector<AttrId>> closures;
  std::vector<char> based;  // per closure: it leaves out the names of base
  std::vector<AttrId> uncached;
  std::vector<std::uint32_t> key;
  std::vector<AttrId> target_ids;             // R \ S of the current call
  std::unique_ptr<UnaryAncestors> ancestors;  // built by the first reaches, with base
  std::optional<ClosureBase> base;
  // Counters: (start set, target) -> how a computation of it ends, from the last one run. A
  // step of Z meets the same Z n R again and again, in group after group, and with a budget
  // the answer to "does it end within b, and how" is the same for every b on one side of what
  // it spends (ClosureWork::spent), so most calls that the closure cache misses need no
  // computation: the same answer as running one, at the cost of a lookup.
  struct Foresight {
    size_t spent;  // ended: what it spent; ran out: the largest budget it ran out of
    ClosureEnd end;
  };
  std::unordered_map<std::vector<AttrId>, Foresight, WordsHash> foresight;
  size_t foresight_used = 0;
  std::vector<AttrId> foresight_key;
  // Masks: start set -> what its closure is known to hold (all of it when complete).
  struct Known {
    std::vector<std::uint64_t> closure;
    bool complete;
  };
  MaskDeps B;
  std::unordered_map<std::vector<std::uint64_t>, Known, WordsHash> by_start;
  Known scratch;
  std::vector<std::uint64_t> start;
  std::vector<std::uint64_t> target;
  std::vector<AttrId> from_ids;
  static constexpr size_t kMaxSweeps = 2;

  // Makes room for an entry of size words; false when it cannot fit even in an empty cache.
  bool makeRoom(size_t size) {
    if (used + size <= budget) return true;
    if (!by_scc.empty() || !by_start.empty()) ++stats.restarts;
    by_scc.clear();
    closures.clear();
    based.clear();
    by_start.clear();
    used = 0;
    return size <= budget;
  }

  // The closure of S as far as it is known, or nullptr when the budget ran out first (what was
  // found is kept for the next call).
  const std::vector<std::uint64_t>* fromMasks(std::span<const AttrId> S, std::span<const AttrId> R,
                                              size_t budget) {
    std::fill(start.begin(), start.end(), 0);
    std::fill(target.begin(), target.end(), 0);
    for (const AttrId a : S) setBit(start, a);
    forEachOutside(S, R, [&](AttrId b) { setBit(target, b); });
    auto it = by_start.find(start);
    if (it != by_start.end() && (it->second.complete || bitsWithin(target, it->second.closure))) {
      ++stats.hits;
      return &it->second.closure;
    }
    Known* known = &scratch;
    if (it != by_start.end()) {
      known = &it->second;
    } else if (makeRoom(2 * start.size())) {
      used += 2 * start.size();
      known = &by_start.emplace(start, Known{start, false}).first->second;
    } else {
      ++stats.uncached;
      scratch = Known{start, false};
    }
    // What is known of the closure is a valid place to go on from. A sweep advances a chain
    // held against the list's order by one link, so after two the counters take over, at a
    // cost of at most the list once.
    ++stats.computed;
    const size_t sweep = std::max<size_t>(1, B.bal.size() / B.words);
    const size_t sweeps = std::min<size_t>(kMaxSweeps, budget / sweep);
    ClosureEnd end = maskClosure(B, known->closure, target, sweeps);
    // The counters look first at the lowest name of the closure of the empty set, else of
    // what is known: when that name's dependencies alone exceed what is left of the budget,
    // they would stop before adding anything, so they are not started.
    const size_t left = budget - sweeps * sweep;
    if (end == ClosureEnd::kBudget &&
        L.elofordul[L.C0.empty() ? lowestBit(known->closure) : L.C0.front()].size() > left) {
      return nullptr;
    }
    if (end == ClosureEnd::kBudget) {
      from_ids.clear();
      for (AttrId a = 0; a < L.n; ++a) {
        if (hasBit(known->closure, a)) from_ids.push_back(a);
      }
      end = counterClosure(L, work, from_ids, target_ids, left);
      for (const AttrId a : work.result) setBit(known->closure, a);
    }
    known->complete = end == ClosureEnd::kWhole;
    return end == ClosureEnd::kBudget ? nullptr : &known->closure;
  }

  // Writes to added the names of target (R \ S) in the closure of S. A closure that reaches its
  // whole target early stops there and is not kept: only whole closures serve later start sets.
  // With find_leads (a target of one name), a closure that is computed stops as soon as it meets
  // a name that reaches the target. Returns false, with nothing kept, when the budget ran out
  // first.
  bool fromCounters(std::span<const AttrId> S, std::span<const AttrId> target,
                    std::vector<AttrId>& added, size_t budget, bool find_leads = false) {
    key.clear();
    for (const AttrId a : S) key.push_back(scc[a]);
    std::sort(key.begin(), key.end());
    key.erase(std::unique(key.begin(), key.end()), key.end());
    const std::vector<AttrId>* closure = nullptr;
    bool closure_based = false;
    if (const auto it = by_scc.find(key); it != by_scc.end()) {
      ++stats.hits;
      closure = &closures[it->second];
      closure_based = based[it->second] != 0;
    } else if (!find_leads) {
      ++stats.computed;
      const auto seen = foresee(S, target, budget);
      if (seen == ClosureEnd::kBudget) return false;
      if (seen == ClosureEnd::kTarget) {
        added.assign(target.begin(), target.end());
        return true;
      }
      closure_based = false;
      closure = &keep(work.result, false);
    } else {
      ++stats.computed;
      ClosureCall call;
      call.target = target;
      call.budget = budget;
      if (find_leads) {
        assert(target.size() == 1);
        if (!ancestors) {
          ancestors = std::make_unique<UnaryAncestors>(L);
          base = largestPartBase(L, scc, *ancestors);
        }
        call.leads = ancestors->find(L, target[0], call, kAncestorLooks);
        if (base) call.base = &*base;
      }
      switch (counterClosure(L, work, S, call)) {
        case ClosureEnd::kBudget:
          return false;
        case ClosureEnd::kTarget:
          added.assign(target.begin(), target.end());
          return true;
        case ClosureEnd::kWhole:
          closure_based = work.based;
          closure = &keep(work.result, closure_based);
          break;
      }
    }
    for (const AttrId b : target) {
      if (std::binary_search(closure->begin(), closure->end(), b) ||
          (closure_based && base->holds[b] != 0)) {
        added.push_back(b);
      }
    }
    return true;
  }

  // How the computation of S towards target ends under limit, as counterClosure would end it:
  // kWhole leaves the whole closure in work.result. Runs the computation only where the last
  // one from S towards target does not settle it, and always for kWhole, whose closure the
  // cache is to keep.
  ClosureEnd foresee(std::span<const AttrId> S, std::span<const AttrId> target, size_t limit) {
    foresight_key.assign(S.begin(), S.end());
    foresight_key.push_back(kSeparator);
    foresight_key.insert(foresight_key.end(), target.begin(), target.end());
    const auto it = foresight.find(foresight_key);
    if (it != foresight.end()) {
      const Foresight& f = it->second;
      const bool ran_out = f.end == ClosureEnd::kBudget ? limit <= f.spent : limit < f.spent;
      if (ran_out || f.end == ClosureEnd::kTarget) {
        ++stats.foreseen;
        return ran_out ? ClosureEnd::kBudget : ClosureEnd::kTarget;
      }
    }
    const ClosureEnd end = counterClosure(L, work, S, target, limit);
    const Foresight f{end == ClosureEnd::kBudget ? limit : work.spent, end};
    if (it != foresight.end()) {
      it->second = f;
    } else if (f.spent >= kForesightFloor * foresight_key.size() &&
               roomForForesight(foresight_key.size() + 2)) {
      foresight.emplace(foresight_key, f);
    }
    return end;
  }

  // Foresight has a budget of its own, the closures', and starts afresh when it is full.
  bool roomForForesight(size_t size) {
    if (foresight_used + size > budget) {
      foresight.clear();
      foresight_used = 0;
      if (size > budget) return false;
    }
    foresight_used += size;
    return true;
  }

  // A whole closure, sorted, in the cache when it fits; with_base when it leaves out base's names.
  const std::vector<AttrId>& keep(const std::vector<AttrId>& result, bool with_base) {
    std::vector<AttrId> closure = result;
    std::sort(closure.begin(), closure.end());
    if (!makeRoom(closure.size() + key.size())) {
      ++stats.uncached;
      uncached = std::move(closure);
      return uncached;
    }
    used += closure.size() + key.size();
    by_scc.emplace(key, static_cast<std::uint32_t>(closures.size()));
    closures.push_back(std::move(closure));
    based.push_back(with_base ? 1 : 0);
    return closures.back();
  }
};

ClosureEngine::ClosureEngine(const Compiled& K, const ClosureOptions& options)
    : ClosureEngine(K.bal, K.jobb, static_cast<std::uint32_t>(K.nevek.size()),
                    K.vagasok.ids.size() + K.bal.ids.size() + K.jobb.ids.size(), options) {}

ClosureEngine::ClosureEngine(const IdLists& bal, const IdLists& jobb, std::uint32_t n,
                             size_t input_size, const ClosureOptions& options)
    : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.L = prepareClosure(bal, jobb, n);
  const size_t words = (size_t{n} + 63) / 64;
  const bool fits = n <= 64 * kMaxMaskWords;
  const bool cheap = fits && words * s.L.bal.size() <= 4 * (bal.ids.size() + jobb.ids.size());
  switch (options.mode) {
    case ClosureMode::kAuto:
      s.masks = cheap;
      break;
    case ClosureMode::kMasks:
      s.masks = fits;
      break;
    case ClosureMode::kCounters:
      s.masks = false;
      break;
  }
  s.budget = options.cache_budget > 0 ? options.cache_budget
                                      : std::max<size_t>(size_t{1} << 16, 8 * input_size);
  if (s.masks) {
    s.B = prepareMasks(s.L);
    s.start.assign(s.B.words, 0);
    s.target.assign(s.B.words, 0);
  }
  s.scc = stronglyConnectedComponents(s.L);
}

ClosureEngine::~ClosureEngine() = default;

std::span<const AttrId> ClosureEngine::emptyClosure() const { return state_->L.C0; }

bool ClosureEngine::closureWithin(std::span<const AttrId> S, std::span<const AttrId> R,
                                  std::vector<AttrId>& added, size_t budget) {
  assert(std::is_sorted(S.begin(), S.end()) && std::is_sorted(R.begin(), R.end()) &&
         std::includes(R.begin(), R.end(), S.begin(), S.end()));
  assert(R.empty() || R.back() < state_->L.n);
  added.clear();
  State& s = *state_;
  s.target_ids.clear();
  forEachOutside(S, R, [&](AttrId b) { s.target_ids.push_back(b); });
  if (s.target_ids.empty()) return true;  // R within S: nothing to add
  if (s.L.bal.size() == 0) {
    // No dependency with a left side: the closure of S is S and the closure of the empty set.
    std::set_intersection(s.target_ids.begin(), s.target_ids.end(), s.L.C0.begin(), s.L.C0.end(),
                          std::back_inserter(added));
    return true;
  }
  if (!s.masks) return s.fromCounters(S, s.target_ids, added, budget);
  const std::vector<std::uint64_t>* closure = s.fromMasks(S, R, budget);
  if (closure == nullptr) return false;
  for (const AttrId b : s.target_ids) {
    if (hasBit(*closure, b)) added.push_back(b);
  }
  return true;
}

bool ClosureEngine::reaches(std::span<const AttrId> S, AttrId a) {
  State& s = *state_;
  assert(!std::binary_search(S.begin(), S.end(), a));
  if (s.masks || s.L.bal.size() == 0) {
    std::vector<AttrId> R(S.begin(), S.end());
    R.insert(std::lower_bound(R.begin(), R.end(), a), a);
    std::vector<AttrId> added;
    closureWithin(S, R, added);
    return !added.empty();
  }
  // A name whose closure holds the base's set, with a in that set: no closure needed.
  if (s.base && s.base->holds[a] != 0 &&
      std::any_of(S.begin(), S.end(), [&](AttrId b) { return s.base->reachers[b] != 0; })) {
    ++s.stats.hits;
    return true;
  }
  s.target_ids.assign(1, a);
  std::vector<AttrId> added;
  s.fromCounters(S, s.target_ids, added, SIZE_MAX, true);
  return !added.empty();
}

std::uint32_t ClosureEngine::sccOf(AttrId a) const { return state_->scc[a]; }

std::uint32_t ClosureEngine::maskWords() const { return state_->masks ? state_->B.words : 0; }

const ClosureStats& ClosureEngine::stats() const { return state_->stats; }

}  // namespace dekompviz
