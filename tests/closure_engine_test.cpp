// The closure engine against the plain closure: every width of mask and the counters, chosen
// explicitly and automatically, on long chains and cycles; its caches when they overflow.
#include "core/closure_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/closure.h"
#include "core/closure_masks.h"
#include "core/compiled.h"
#include "core/preservation.h"
#include "core/preservation_testing.h"
#include "core/round_stamps.h"
#include "literal.h"
#include "oracle.h"
#include "test_util.h"

namespace dekompviz {

namespace {

// The ids of names, ascending.
std::vector<AttrId> ids(const Compiled& K, const AttributumSetT& names) {
  std::vector<AttrId> out;
  for (AttrId a = 0; a < K.nevek.size(); ++a) {
    if (names.count(std::string(K.nevek[a]))) out.push_back(a);
  }
  return out;
}

// (S)+ n R on every component by the plain closure, for S empty, one name of R, and R minus
// one name (on a wide component, for its first and last four names only).
struct ClosureCase {
  std::vector<AttrId> S;
  std::vector<AttrId> R;
  std::string want;  // the names of R \ S in the closure of S
};

std::vector<ClosureCase> plainClosures(const TestInput& in, const Compiled& K) {
  std::vector<ClosureCase> cases;
  for (const AttributumSetT& R_nevek : in.v) {
    const std::vector<AttrId> R = ids(K, R_nevek);
    std::vector<std::vector<AttrId>> starts = {{}};
    for (size_t i = 0; i < R.size(); ++i) {
      if (i == 4 && R.size() > 8) i = R.size() - 4;
      starts.push_back({R[i]});
      std::vector<AttrId> rest;
      std::remove_copy(R.begin(), R.end(), std::back_inserter(rest), R[i]);
      starts.push_back(rest);
    }
    for (std::vector<AttrId>& S : starts) {
      const AttributumSetT S_nevek = decode(K, S);
      AttributumSetT want;
      for (const std::string& b : metszet(literal::lezaras(in.F, S_nevek), R_nevek)) {
        if (!S_nevek.count(b)) want.insert(b);
      }
      cases.push_back({std::move(S), R, dump(want)});
    }
  }
  return cases;
}

void expectClosuresMatch(const std::vector<ClosureCase>& cases, const Compiled& K,
                         ClosureEngine& engine) {
  std::vector<AttrId> added;
  for (const ClosureCase& c : cases) {
    engine.closureWithin(c.S, c.R, added);
    ASSERT_EQ(c.want, dump(decode(K, added))) << "from " << dump(decode(K, c.S));
  }
}

}  // namespace

TEST(ClosureEngine, ChainsAndCyclesInEveryWidthAndMode) {
  const struct {
    const char* name;
    int n;
    bool cycle;
    int missing;
    int padding;
    std::uint32_t words;  // of the masks, where masks are chosen
    bool want;
  } kCases[] = {
      {"chain, 1 word", 40, false, -1, 0, 1, true},
      {"chain with a missing link, 1 word", 40, false, 17, 0, 1, false},
      {"cycle with a missing link, 2 words", 40, true, 17, 60, 2, true},
      {"chain, 2 words", 30, false, -1, 80, 2, true},
      {"cycle, 8 words", 12, true, -1, 450, 8, true},
      {"chain with a missing link, 8 words", 12, false, 3, 450, 8, false},
      {"cycle, 16 words", 12, true, -1, 960, 16, true},
      {"chain with a missing link, 16 words", 12, false, 11, 960, 16, false},
  };
  for (const auto& c : kCases) {
    const TestInput in = chainInput(c.n, c.cycle, c.missing, c.padding);
    const Compiled K = compile(in.v, in.F);
    const std::vector<ClosureCase> closures = plainClosures(in, K);
    for (const ClosureMode mode :
         {ClosureMode::kAuto, ClosureMode::kMasks, ClosureMode::kCounters}) {
      SCOPED_TRACE(std::string(c.name) + ", mode " + std::to_string(static_cast<int>(mode)));
      ClosureEngine engine(K, {mode});
      EXPECT_EQ(mode == ClosureMode::kCounters ? 0 : c.words, engine.maskWords());
      expectClosuresMatch(closures, K, engine);

      EXPECT_EQ(c.want ? kFuggosegorzo : kNemFuggosegorzo, megoriz(in.v, in.F, {mode}));
      // The plain loop takes cubic time on a chain: the derived dependency (which decides the
      // verdict), the first link and the padding are checked against it in full.
      const std::vector<MegorzesT> m = megorizReszletesen(in.v, in.F, true, {mode});
      ASSERT_EQ(in.F.size(), m.size());
      for (const size_t d : {size_t{0}, size_t{1}, m.size() - 1}) {
        const FuggosegT& f = *std::next(in.F.begin(), static_cast<long>(d));
        EXPECT_EQ("", literal::checkMegorzes(in.v, in.F, f, m[d], true)) << dump(f);
      }
    }
  }
}

// A mask sweep lets a dependency that fires change S for the later ones in the same sweep, and
// passes over blocks of the list in which none fires: a chain in list order is walked in one
// sweep, across the blocks, while a chain held backwards gains one link per sweep. The budgets of
// preservation count sweeps, so how far each one gets decides the order of the recorded steps.
TEST(MaskClosure, SweepsFollowTheListOrder) {
  const struct {
    const char* name;
    std::uint32_t n;  // ids: the chain from 0, four padding names at the top
    bool backwards;
    size_t max_sweeps;
    int target;  // a link of the chain, or -1 for one that is never reached
    ClosureEnd end;
    std::uint32_t links;  // chain names in S at the end
  } kCases[] = {
      {"in order, 1 word", 48, false, 1, -1, ClosureEnd::kBudget, 40},
      {"in order, stops at its target", 48, false, 1, 20, ClosureEnd::kTarget, 21},
      {"backwards, 1 word", 48, true, 2, -1, ClosureEnd::kBudget, 3},
      {"in order, 2 words", 100, false, 1, -1, ClosureEnd::kBudget, 40},
      {"backwards, 2 words", 100, true, 5, -1, ClosureEnd::kBudget, 6},
      {"backwards, to its end", 48, true, 100, -1, ClosureEnd::kWhole, 40},
  };
  constexpr std::uint32_t kChain = 40;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    IdLists bal;
    IdLists jobb;
    for (std::uint32_t i = 0; i + 1 < kChain; ++i) {
      const std::uint32_t a = c.backwards ? kChain - 2 - i : i;
      bal.ids.push_back(a);
      bal.endList();
      jobb.ids.push_back(a + 1);
      jobb.endList();
    }
    const MaskDeps B = prepareMasks(prepareClosure(bal, jobb, c.n));
    // Four padding names keep S above the size at which subsets are looked up instead.
    ASSERT_LT(B.subset_limit, 5u);
    std::vector<std::uint64_t> S(B.words, 0);
    std::vector<std::uint64_t> target(B.words, 0);
    for (const std::uint32_t a : {0u, c.n - 1, c.n - 2, c.n - 3, c.n - 4}) {
      S[a / 64] |= std::uint64_t{1} << (a % 64);
    }
    const std::uint32_t t = c.target >= 0 ? static_cast<std::uint32_t>(c.target) : c.n - 5;
    target[t / 64] |= std::uint64_t{1} << (t % 64);
    EXPECT_EQ(c.end, maskClosure(B, S, target, c.max_sweeps));
    std::uint32_t links = 0;
    for (std::uint32_t a = 0; a < kChain; ++a) {
      if ((S[a / 64] >> (a % 64) & 1) != 0) {
        EXPECT_EQ(links, a) << "a gap in the chain";
        ++links;
      }
    }
    EXPECT_EQ(c.links, links);
  }
}

// Past 1024 names masks do not fit: every mode runs on counters.
TEST(ClosureEngine, CountersBeyondTheWidestMask) {
  const TestInput in = chainInput(20, true, 5, 1010);
  const Compiled K = compile(in.v, in.F);
  for (const ClosureMode mode : {ClosureMode::kAuto, ClosureMode::kMasks, ClosureMode::kCounters}) {
    ClosureEngine engine(K, {mode});
    EXPECT_EQ(0u, engine.maskWords());
  }
  // Derived the other way round the cycle, past the missing link.
  EXPECT_EQ(kFuggosegorzo, megoriz(in.v, in.F, {ClosureMode::kMasks}));
  const std::vector<MegorzesT> m = megorizReszletesen(in.v, in.F, true, {ClosureMode::kMasks});
  EXPECT_EQ("", literal::checkMegorzes(in.v, in.F, in.F.front(), m.front(), true));
}

// A budget too small for one closure keeps none; a budget of a few closures starts afresh
// again and again. Answers stay those of the plain closure either way.
TEST(ClosureEngine, CachesThatOverflowStillAnswerRight) {
  const TestInput in = chainInput(60, false, -1, 0);
  const Compiled K = compile(in.v, in.F);
  const std::vector<ClosureCase> closures = plainClosures(in, K);
  const struct {
    const char* name;
    ClosureMode mode;
    size_t budget;
    bool restarts;
    bool uncached;
  } kCases[] = {
      // The closure of the empty start set takes no room: the cache holds it until the next.
      {"counters, nothing fits", ClosureMode::kCounters, 1, true, true},
      {"counters, a few fit", ClosureMode::kCounters, 200, true, false},
      {"masks, nothing fits", ClosureMode::kMasks, 1, false, true},
      {"masks, a few fit", ClosureMode::kMasks, 8, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ClosureEngine engine(K, {c.mode, c.budget});
    ASSERT_EQ(c.mode == ClosureMode::kMasks, engine.maskWords() > 0);
    expectClosuresMatch(closures, K, engine);
    expectClosuresMatch(closures, K, engine);  // again, now partly from the cache
    EXPECT_EQ(c.restarts, engine.stats().restarts > 0);
    EXPECT_EQ(c.uncached, engine.stats().uncached > 0);
    EXPECT_EQ(kFuggosegorzo, megoriz(in.v, in.F, {c.mode, c.budget}));
  }
}

// A cycle's closures are one closure to the counter cache; the masks keep a closure that
// stopped at its target and continue it when a later target needs more.
TEST(ClosureEngine, CachesAnswerRepeatedClosures) {
  const TestInput in = chainInput(30, true, -1, 0);
  const Compiled K = compile(in.v, in.F);
  for (const ClosureMode mode : {ClosureMode::kMasks, ClosureMode::kCounters}) {
    SCOPED_TRACE(static_cast<int>(mode));
    ClosureEngine engine(K, {mode});
    expectClosuresMatch(plainClosures(in, K), K, engine);
    EXPECT_GT(engine.stats().hits, 0u);
    EXPECT_EQ(0u, engine.stats().restarts);
  }
}

// A closure that the cache misses is answered, when it can be, by how the last computation from
// the same start set towards the same target ended: it must end as a computation under the
// call's own budget would, at its edge too (a budget one short of what the computation spends
// runs out), and two keys that list the same ids, split differently between start set and
// target, must not meet. The preservation test's steps, and so every derivation printed, follow
// these answers.
TEST(ClosureEngine, ForesightEndsAsAComputationUnderEveryBudget) {
  // a -> x -> c -> z1 -> ... -> z60 and b -> y1 -> y2, listed so that the ids of a, b and c
  // ascend: {a} towards {b, c} and {a, b} towards {c} are then the same ids in one list.
  TestInput in;
  in.v = {{"a", "b", "c"}};
  in.F = {{{"a"}, {"x"}}, {{"b"}, {"y1"}}, {{"y1"}, {"y2"}}, {{"x"}, {"c"}}, {{"c"}, {"z1"}}};
  for (int i = 1; i < 60; ++i) {
    in.F.push_back({{"z" + std::to_string(i)}, {"z" + std::to_string(i + 1)}});
  }
  const Compiled K = compile(in.v, in.F);
  const ClosureDeps L = prepareClosure(K.bal, K.jobb, static_cast<std::uint32_t>(K.nevek.size()));
  const struct {
    AttributumSetT S, R;
  } kCases[] = {
      {{"a"}, {"a", "c"}},            // ends at its target
      {{"a"}, {"a", "z60"}},          // the same start set, further
      {{"b"}, {"b", "c"}},            // never reached: the whole closure, then cached
      {{"a"}, {"a", "b", "c"}},       // whole, spending more than the next row
      {{"a", "b"}, {"a", "b", "c"}},  // the same ids in one list as the row before
  };
  ClosureEngine engine(K, {ClosureMode::kCounters});
  ClosureWork work;
  std::vector<AttrId> added, want, target;
  for (const auto& c : kCases) {
    SCOPED_TRACE(dump(c.S) + " in " + dump(c.R));
    const std::vector<AttrId> S = ids(K, c.S), R = ids(K, c.R);
    target.clear();
    std::set_difference(R.begin(), R.end(), S.begin(), S.end(), std::back_inserter(target));
    counterClosure(L, work, S, target);
    const size_t spent = work.spent;
    want.clear();
    std::copy_if(target.begin(), target.end(), std::back_inserter(want),
                 [&](AttrId t) { return work.joined.marked(t); });
    for (const long delta : {1L, -1L, 0L, -1L, 2L, -2L, 0L}) {
      if (delta < 0 && spent < static_cast<size_t>(-delta)) continue;
      const size_t budget = spent + static_cast<size_t>(delta);
      SCOPED_TRACE("budget " + std::to_string(budget) + " of " + std::to_string(spent));
      const size_t hits = engine.stats().hits;
      const bool ended = engine.closureWithin(S, R, added, budget);
      if (engine.stats().hits != hits) continue;  // the cache of whole closures needs no budget
      ASSERT_EQ(budget >= spent, ended);
      if (ended) {
        EXPECT_EQ(dump(decode(K, want)), dump(decode(K, added)));
      }
    }
  }
  EXPECT_GT(engine.stats().foreseen, 0u);
}

TEST(RoundStamps, WrapAroundClearsEveryEntry) {
  RoundStamps s;
  s.reset(3);
  EXPECT_TRUE(s.mark(1));
  EXPECT_FALSE(s.mark(1));
  s.nextRound();
  EXPECT_FALSE(s.marked(1));
  s.setRoundForTest(UINT32_MAX);
  s.mark(0);
  s.nextRound();  // wraps: round 1 again, which entry 1 held long ago
  EXPECT_FALSE(s.marked(0));
  EXPECT_FALSE(s.marked(1));
  EXPECT_TRUE(s.mark(2));
  s.unmark(2);
  EXPECT_FALSE(s.marked(2));
}

}  // namespace dekompviz
