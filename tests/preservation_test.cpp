#include "core/preservation.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/preservation_testing.h"
#include "literal.h"
#include "oracle.h"
#include "test_util.h"

namespace dekompviz {

TEST(Verdicts, AreIso88592Bytes) {
  EXPECT_EQ(12u, std::strlen(kFuggosegorzo));
  EXPECT_EQ(16u, std::strlen(kNemFuggosegorzo));
  EXPECT_EQ(std::string("\x66\xFC\x67\x67\xF5\x73\xE9\x67\xF5\x72\x7A\xF5"), kFuggosegorzo);
  EXPECT_EQ(std::string("nem ") + kFuggosegorzo, kNemFuggosegorzo);
}

// Shared with the agreement tests: textbook cases with known verdicts.
struct PreservationCase {
  const char* name;
  const char* vagasok;
  const char* F;
  bool megorzo;
};

constexpr PreservationCase kTextbookCases[] = {
    {"empty dependency list", "A | B", "", true},
    {"empty decomposition", "", "A -> B", false},
    {"trivial dependency", "A", "A, B -> B", true},
    {"empty right side", "", "A ->", true},
    {"empty left side fires", "A", "-> A", true},
    {"empty intersection is closed", "A, B | B, C", "-> A; A -> C", true},
    {"chain across two components", "A, B | B, C", "A -> B; B -> C", true},
    {"lost dependency", "A, B | A, C", "A -> B; B -> C", false},
    {"cycle through three components", "A, B | B, C | C, A", "A -> B; B -> C; C -> A", true},
    {"cycle derived backwards", "A, B | B, C | C, D", "A -> B; B -> C; C -> D; D -> A", true},
    {"right side outside every component", "A, B", "A -> Q", false},
    {"right side outside but on the left", "A, B", "A, Q -> Q", true},
    {"two-name left side", "A, B, C | C, D", "A, B -> C; C -> D; A -> D", false},
    {"derived through a two-name left side", "A, B, C | C, D", "A, B -> C; C -> D; A, B -> D",
     true},
    {"textbook lost: CSZ", "C, S | S, Z", "C, S -> Z; Z -> C", false},
};

TEST(Megoriz, TextbookCases) {
  for (const auto& c : kTextbookCases) {
    SCOPED_TRACE(c.name);
    const VagasokT v = vagasok(c.vagasok);
    const FuggosegSetT F = deps(c.F);
    const std::string want = c.megorzo ? kFuggosegorzo : kNemFuggosegorzo;
    EXPECT_EQ(want, megoriz(v, F));
    EXPECT_EQ(want, megoriz(v, F)) << "a second run on the same data";
    EXPECT_EQ(c.megorzo, literal::megoriz(v, F));
    EXPECT_EQ(c.megorzo, literal::megorizProjekciokkal(v, F));
  }
}

// The fuzzer found a witness whose steps went on after Y lay within Z. The closure of
// the empty set used to enter as steps of its own, which replayed as whole steps add more.
TEST(MegorizReszletesen, WitnessStepsAreWholeStepsUntilYIsReached) {
  const VagasokT v = vagasok("A, B, C | F");
  const FuggosegSetT F = deps("-> B, F; A -> C, F");
  for (const ClosureMode mod : {ClosureMode::kMasks, ClosureMode::kCounters}) {
    const std::vector<MegorzesT> m = megorizReszletesen(v, F, false, {mod});
    ASSERT_EQ(2u, m.size());
    EXPECT_TRUE(m[1].megorzott);
    EXPECT_EQ((std::vector<LepesT>{{0, {}}, {1, {}}}), m[1].lepesek);
  }
}

// The recorded steps replay on the plain pass loop's own operations (the oracle of
// tests/reference): from Z = X, each step's Z n R is what Z holds of its component at that
// point, and it adds exactly the names of (Z n R)+ n R that Z lacked. Replayed, they reach Y for
// a preserved dependency and the fixpoint Z of the pass loop for a lost one.
TEST(MegorizReszletesen, RecordedStepsReplayAsWholeSteps) {
  std::vector<PreservationCase> cases(std::begin(kTextbookCases), std::end(kTextbookCases));
  cases.push_back({"steps after Y was reached", "A, B, C | F", "-> B, F; A -> C, F", true});
  cases.push_back({"group of two right sides", "A, B | B, C | C, D",
                   "A -> B; B -> C; C -> D; A -> C; A -> D", true});
  cases.push_back({"lost after several steps", "A, B | B, C | C, D | E, F",
                   "A -> B; B -> C; C -> D; D -> E; A -> E", false});
  cases.push_back({"trivial inside a component", "A, B | B, C", "A, B -> A, B; A -> B", true});
  for (const auto& c : cases) {
    const VagasokT v = vagasok(c.vagasok);
    const FuggosegSetT F = deps(c.F);
    for (const ClosureMode mode :
         {ClosureMode::kAuto, ClosureMode::kMasks, ClosureMode::kCounters}) {
      for (const bool naploval : {false, true}) {
        SCOPED_TRACE(std::string(c.name) + ", mode " + std::to_string(static_cast<int>(mode)) +
                     (naploval ? ", recorded" : ""));
        const std::vector<MegorzesT> m = megorizReszletesen(v, F, naploval, {mode});
        ASSERT_EQ(F.size(), m.size());
        size_t d = 0;
        for (const FuggosegT& f : F) {
          EXPECT_EQ("", literal::checkMegorzes(v, F, f, m[d++], naploval)) << dump(f);
        }
      }
    }
  }
}

// On the compiled form of a compact input, whose ids follow other orders than those of the
// sets, every result and every recorded step is the same.
TEST(MegorizReszletesen, CompactInputGivesTheSameResults) {
  std::vector<PreservationCase> cases(std::begin(kTextbookCases), std::end(kTextbookCases));
  cases.push_back({"lost after several steps", "A, B | B, C | C, D | E, F",
                   "A -> B; B -> C; C -> D; D -> E; A -> E", false});
  cases.push_back(
      {"sides in other orders", "C, B, A | D, C", "B, A -> D; C -> D, A; D -> B", false});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const VagasokT v = vagasok(c.vagasok);
    const FuggosegSetT F = deps(c.F);
    const CompactInput in = compactOf(v, F);
    const std::vector<MegorzesT> want = megorizReszletesen(v, F, true);
    const std::vector<MegorzesT> got = megorizReszletesen(compile(in), true);
    ASSERT_EQ(want.size(), got.size());
    for (size_t d = 0; d < want.size(); ++d) {
      EXPECT_EQ(want[d].megorzott, got[d].megorzott);
      EXPECT_EQ(want[d].vagas, got[d].vagas);
      EXPECT_EQ(want[d].lepesek, got[d].lepesek);
      ASSERT_EQ(want[d].veszteseg == nullptr, got[d].veszteseg == nullptr);
      if (want[d].veszteseg) {
        EXPECT_EQ(want[d].veszteseg->Z, got[d].veszteseg->Z);
        EXPECT_EQ(want[d].veszteseg->hianyzik, got[d].veszteseg->hianyzik);
      }
      ASSERT_EQ(want[d].naplo.size(), got[d].naplo.size());
      for (size_t i = 0; i < want[d].naplo.size(); ++i) {
        EXPECT_EQ(static_cast<const LepesT&>(want[d].naplo[i]),
                  static_cast<const LepesT&>(got[d].naplo[i]));
        EXPECT_EQ(want[d].naplo[i].Z_metszet_R, got[d].naplo[i].Z_metszet_R);
        EXPECT_EQ(want[d].naplo[i].hozzaadott, got[d].naplo[i].hozzaadott);
      }
    }
  }
}

// Y within X is decided before a component is looked for: such a dependency names none.
TEST(MegorizReszletesen, TrivialBeforeInsideAComponent) {
  const std::vector<MegorzesT> m =
      megorizReszletesen(vagasok("A, B"), deps("A, B -> A, B; A -> B"));
  ASSERT_EQ(2u, m.size());
  EXPECT_FALSE(m[0].vagas.has_value());
  EXPECT_TRUE(m[0].lepesek.empty());
  EXPECT_EQ(std::optional<size_t>(0), m[1].vagas);
}

// Long chains, where a step's closure towards the names before it runs down the rest of the
// chain: such steps wait behind the cheap ones with a budget, a group of one name in Z brings
// the targets of its finished group, and a mask closure hands a long sweep to the counters.
// Each shape in both orders of the list, whole and with one middle component left out, with
// masks and with counters; the verdict is known, and every dependency's own result (computed
// without the shortcuts of the verdict) must agree with it.
TEST(Megoriz, LongChainsInEitherOrder) {
  const auto nev = [](int i) { return "A" + std::to_string(i); };
  // chain: Ai -> Ai+1 and the skips Ai -> Ai+2; wide: Ai -> Ai+1, An -> c and Ai -> c.
  const auto build = [&](bool wide, int n, bool reversed, int missing) {
    TestInput in;
    const auto add = [&](FuggosegT f) {
      if (reversed) {
        in.F.push_back(std::move(f));
      } else {
        in.F.push_front(std::move(f));
      }
    };
    for (int i = 0; i < n; ++i) {
      if (i != missing) in.v.push_back({nev(i), nev(i + 1)});
      add({{nev(i)}, {nev(i + 1)}});
      if (!wide && i + 2 <= n) add({{nev(i)}, {nev(i + 2)}});
      if (wide) add({{nev(i)}, {"c"}});
    }
    if (wide) {
      in.v.push_back({nev(n), "c"});
      add({{nev(n)}, {"c"}});
    }
    return in;
  };
  for (const bool wide : {false, true}) {
    for (const ClosureMode mode : {ClosureMode::kMasks, ClosureMode::kCounters}) {
      const int n = mode == ClosureMode::kMasks ? 700 : 2000;
      for (const bool reversed : {false, true}) {
        for (const int missing : {-1, n / 2}) {
          SCOPED_TRACE(std::string(wide ? "wide" : "chain") + " n=" + std::to_string(n) +
                       (mode == ClosureMode::kMasks ? " masks" : " counters") +
                       (reversed ? " reversed" : "") +
                       (missing >= 0 ? " missing " + std::to_string(missing) : ""));
          const TestInput in = build(wide, n, reversed, missing);
          const ClosureOptions options{mode, 0};
          const bool want = missing < 0;
          EXPECT_EQ(want ? kFuggosegorzo : kNemFuggosegorzo, megoriz(in.v, in.F, options));
          const std::vector<MegorzesT> m = megorizReszletesen(in.v, in.F, false, options);
          EXPECT_EQ(want, std::all_of(m.begin(), m.end(),
                                      [](const MegorzesT& r) { return r.megorzott; }));
        }
      }
    }
  }
}

// The only step that brings C into Z is the expensive one: the closure of A0 inside {A0, C}
// runs down a chain of names that no component holds. It waits behind the cheap steps and is
// then taken with enough budget.
TEST(MegorizReszletesen, ExpensiveNeededStepIsTakenInTheEnd) {
  for (const ClosureMode mode : {ClosureMode::kMasks, ClosureMode::kCounters}) {
    SCOPED_TRACE(mode == ClosureMode::kMasks ? "masks" : "counters");
    const int n = mode == ClosureMode::kMasks ? 900 : 5000;
    FuggosegSetT F;
    for (int i = 0; i < n; ++i) {
      F.push_back({{"A" + std::to_string(i)}, {"A" + std::to_string(i + 1)}});
    }
    F.push_back({{"A" + std::to_string(n)}, {"C"}});
    F.push_front({{"B"}, {"A0"}});
    F.push_front({{"B"}, {"C"}});
    const VagasokT v = {{"B", "A0"}, {"A0", "C"}};
    const std::vector<MegorzesT> m = megorizReszletesen(v, F, false, ClosureOptions{mode, 0});
    ASSERT_TRUE(m[0].megorzott);  // B -> C
    EXPECT_EQ((std::vector<LepesT>{{0, {}}, {1, {}}}), m[0].lepesek);
  }
}

}  // namespace dekompviz
