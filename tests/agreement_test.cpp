// The tool's analysis against the literal pass loop and against the definition through
// projections, on many random inputs from a fixed generator (the slow label: a quick loop runs
// ctest -LE slow), shaped so that every shortcut of
// the analysis is taken: trivial and local dependencies, shared left sides, empty left sides,
// cycles and chains across components, names that sort unusually, duplicate components.
#include <gtest/gtest.h>

#include <random>

#include "core/closure.h"
#include "core/closure_masks.h"
#include "core/compiled.h"
#include "core/preservation.h"
#include "core/preservation_testing.h"
#include "literal.h"
#include "oracle.h"
#include "test_util.h"

namespace dekompviz {

namespace {

constexpr const char* kNevek[] = {"A", "B", "C", "D", "E", "AB", "a", "b", "x y", "\xE9", "F", "G"};

AttributumSetT randomSet(std::mt19937& rng, int n_attrs, int max_size) {
  AttributumSetT s;
  const int size = std::uniform_int_distribution<int>(0, max_size)(rng);
  for (int i = 0; i < size; ++i) s.insert(kNevek[rng() % n_attrs]);
  return s;
}

TestInput randomTestInput(std::mt19937& rng) {
  TestInput b;
  const int n_attrs = 2 + static_cast<int>(rng() % 10);
  std::vector<AttributumSetT> baloldalak;
  for (int i = 1 + static_cast<int>(rng() % 4); i > 0; --i) {
    baloldalak.push_back(randomSet(rng, n_attrs, 3));
  }
  for (int i = static_cast<int>(rng() % 10); i > 0; --i) {
    FuggosegT f;
    switch (rng() % 6) {
      case 0:  // a chain link or a cycle edge
        f.left = {kNevek[i % n_attrs]};
        f.right = {kNevek[(i + 1) % n_attrs]};
        break;
      case 1:  // empty left side
        f.right = randomSet(rng, n_attrs, 2);
        break;
      case 2:
      case 3:  // a shared left side
        f.left = baloldalak[rng() % baloldalak.size()];
        f.right = randomSet(rng, n_attrs, 2);
        break;
      default:
        f.left = randomSet(rng, n_attrs, 3);
        f.right = randomSet(rng, n_attrs, 2);
    }
    b.F.push_front(f);
  }
  for (int i = static_cast<int>(rng() % 6); i > 0; --i) {
    if (!b.F.empty() && rng() % 3 == 0) {  // a component that holds a whole dependency
      auto it = b.F.begin();
      std::advance(it, rng() % b.F.size());
      b.v.push_back(unio(unio(it->left, it->right), randomSet(rng, n_attrs, 1)));
    } else if (!b.v.empty() && rng() % 8 == 0) {
      b.v.push_back(b.v.back());
    } else {
      b.v.push_back(randomSet(rng, n_attrs, 4));
    }
  }
  return b;
}

std::string describe(const TestInput& b) {
  std::string s = "R:";
  for (const auto& R : b.v) s += " [" + dump(R) + "]";
  return s + " F: " + dump(b.F);
}

}  // namespace

TEST(Agreement, VerdictMatchesPassLoopAndProjections) {
  std::mt19937 rng(20261215);
  for (int round = 0; round < 4000; ++round) {
    const TestInput b = randomTestInput(rng);
    SCOPED_TRACE(describe(b));
    const bool want = literal::megoriz(b.v, b.F);
    ASSERT_EQ(want, literal::megorizProjekciokkal(b.v, b.F));
    for (const ClosureMode mod :
         {ClosureMode::kAuto, ClosureMode::kMasks, ClosureMode::kCounters}) {
      ASSERT_EQ(want ? kFuggosegorzo : kNemFuggosegorzo, megoriz(b.v, b.F, {mod}));
    }
  }
}

// Both ways of computing a closure against the sweeps: the counters behind lezaras, and the
// bit masks (subset lookups for small sets, sweeps for larger ones) run to the end.
TEST(Agreement, ClosureMatchesSweeps) {
  std::mt19937 rng(7);
  for (int round = 0; round < 4000; ++round) {
    const TestInput b = randomTestInput(rng);
    const AttributumSetT X = randomSet(rng, 12, 6);
    SCOPED_TRACE(describe(b) + " X: " + dump(X));
    const std::string want = dump(literal::lezaras(b.F, X));
    ASSERT_EQ(want, dump(lezaras(b.F, X)));

    const Compiled K = compile(VagasokT{X}, b.F);
    const ClosureDeps L = prepareClosure(K.bal, K.jobb, static_cast<std::uint32_t>(K.nevek.size()));
    const MaskDeps B = prepareMasks(L);
    std::vector<std::uint64_t> S(B.words, 0);
    const std::vector<std::uint64_t> soha(B.words, ~std::uint64_t{0});
    for (const AttrId a : K.vagasok[0]) S[a / 64] |= std::uint64_t{1} << (a % 64);
    maskClosure(B, S, soha);
    std::vector<AttrId> ids;
    for (AttrId a = 0; a < K.nevek.size(); ++a) {
      if (S[a / 64] >> (a % 64) & 1) ids.push_back(a);
    }
    ASSERT_EQ(want, dump(unio(X, decode(K, ids))));
  }
}

// Every per-dependency result passes the oracle of tests/reference, in every closure mode, with
// and without the record of the steps; together they give the verdict.
TEST(Agreement, DetailsMatchPassLoop) {
  std::mt19937 rng(11);
  constexpr ClosureMode kModes[] = {ClosureMode::kAuto, ClosureMode::kMasks,
                                    ClosureMode::kCounters};
  for (int round = 0; round < 3000; ++round) {
    TestInput b = randomTestInput(rng);
    if (round % 3 == 0 && !b.v.empty()) {
      // Component masks of more than one word.
      b.v.insert(b.v.begin() + static_cast<long>(rng() % b.v.size()), 64, AttributumSetT{});
    }
    SCOPED_TRACE(describe(b));
    const ClosureMode mode = kModes[round % 3];
    const bool naploval = round % 2 == 0;
    const std::vector<MegorzesT> reszletek = megorizReszletesen(b.v, b.F, naploval, {mode});
    ASSERT_EQ(b.F.size(), reszletek.size());
    bool mind = true;
    auto m = reszletek.begin();
    for (const FuggosegT& f : b.F) {
      ASSERT_EQ("", literal::checkMegorzes(b.v, b.F, f, *m, naploval)) << dump(f);
      mind = mind && m->megorzott;
      ++m;
    }
    ASSERT_EQ(mind ? kFuggosegorzo : kNemFuggosegorzo, megoriz(b.v, b.F, {mode}));
  }
}

TEST(Agreement, LongChainsAndCyclesOverflowTheClosureCache) {
  const struct {
    const char* name;
    int n;
    bool cycle;
    int kihagyott;
    bool want;
  } kCases[] = {
      {"short chain", 200, false, -1, true},
      {"short cycle with a missing link", 200, true, 50, true},
      {"chain", 1500, false, -1, true},
      {"chain with a missing link", 1500, false, 700, false},
      {"cycle", 20000, true, -1, true},
      {"cycle with a missing link", 20000, true, 9000, true},  // derived the other way round
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The plain loop would need n passes of n closures here: the known verdict is checked.
    const TestInput b = chainInput(c.n, c.cycle, c.kihagyott);
    for (const ClosureMode mod :
         {ClosureMode::kAuto, ClosureMode::kMasks, ClosureMode::kCounters}) {
      EXPECT_EQ(c.want ? kFuggosegorzo : kNemFuggosegorzo, megoriz(b.v, b.F, {mod}));
      const std::vector<MegorzesT> reszletek = megorizReszletesen(b.v, b.F, false, {mod});
      EXPECT_EQ(c.want, reszletek.front().megorzott);
    }
  }
}

}  // namespace dekompviz
