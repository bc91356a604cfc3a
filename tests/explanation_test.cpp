// The explanation: line numbering, the witness of each kind, and agreement with megoriz on
// random inputs (a lost dependency is reported exactly when megoriz says kNemFuggosegorzo, and
// the recorded trace replays to the same Z).
#include "analysis/explanation.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/closure.h"
#include "core/input_reader.h"
#include "kit/source_file.h"
#include "literal.h"
#include "test_util.h"

namespace dekompviz {
namespace {

// The input read as the companion programs read it, and its explanation, which points into it.
struct Explained {
  ForrasT f;
  MagyarazatT m;
};

std::unique_ptr<Explained> explain(const std::string& input, bool nyommal) {
  auto e = std::make_unique<Explained>();
  readSourceBytes(input, e->f);
  e->m = magyaraz(e->f.bemenet, nyommal);
  return e;
}

TEST(ReadSource, NumbersLinesLikeTheReader) {
  // Blank lines are spaces only: the tab line is a dependency line; CR LF is one line end.
  const auto e = explain("A, B\r\n  B,C\n   \nA -> B\n\n\t\n  \nB -> C\nC\n", false);
  const MagyarazatT& m = e->m;
  EXPECT_EQ((std::vector<size_t>{1, 2}), e->f.vagas_sorok);
  EXPECT_EQ((std::vector<size_t>{4, 6, 8, 9}), e->f.fuggoseg_sorok);
  ASSERT_EQ(4u, m.fuggosegek.size());
  EXPECT_EQ("A, -> B,", dump(m.fuggosegek[0]));
  EXPECT_EQ("\t, -> \t,", dump(m.fuggosegek[1]));
  EXPECT_EQ("C, -> C,", dump(m.fuggosegek[3]));
}

// Along a path of n components where every name determines the last one (the "wide" shape of the
// benchmark), each derivation
// walks one component and reuses the next name's: the steps of all n derivations together stay
// linear, where walking the rest of the path each time took n^2/2.
TEST(Magyaraz, PathOfComponentsReusesTheNextDerivation) {
  const int n = 3000;
  std::string input;
  for (int i = 1; i < n; ++i)
    input += "w" + std::to_string(i) + ", w" + std::to_string(i + 1) + "\n";
  input += "w" + std::to_string(n) + ", c\n\n";
  for (int i = 1; i < n; ++i) {
    input += "w" + std::to_string(i) + " -> w" + std::to_string(i + 1) + "\n";
  }
  input += "w" + std::to_string(n) + " -> c\n";
  for (int i = 1; i < n; ++i) input += "w" + std::to_string(i) + " -> c\n";
  const auto e = explain(input, true);
  const MagyarazatT& m = e->m;
  ASSERT_EQ(0u, m.elveszett);
  size_t steps = 0;
  for (const MegorzesT& r : m.megorzes) {
    ASSERT_EQ(r.lepesek.size(), r.naplo.size());
    steps += r.naplo.size();
  }
  EXPECT_LE(steps, static_cast<size_t>(2 * n));
  // w1 -> c: w2 from R1, then c from w2 -> c, the next dependency.
  const size_t first = static_cast<size_t>(n);  // after the n on the path
  const FixedArray<LepesT>& lepesek = m.megorzes[first].lepesek;
  ASSERT_EQ(2u, lepesek.size());
  EXPECT_EQ((LepesT{0, {}}), lepesek[0]);
  EXPECT_EQ((LepesT{0, first + 1}), lepesek[1]);
}

TEST(Magyaraz, WitnessOfEachKind) {
  const auto e = explain("A, B\nB, C\n\nA -> B\nB -> C\nA -> C\nA, C -> A\nC -> D\n", true);
  const MagyarazatT& m = e->m;
  ASSERT_EQ(5u, m.megorzes.size());
  EXPECT_EQ(std::optional<size_t>(0), m.megorzes[0].vagas);
  EXPECT_EQ((std::vector<LepesT>{{0, {}}, {1, {}}}), m.megorzes[2].lepesek);
  EXPECT_TRUE(m.megorzes[3].megorzott);
  EXPECT_FALSE(m.megorzes[3].vagas);
  EXPECT_TRUE(m.megorzes[3].lepesek.empty());
  EXPECT_FALSE(m.megorzes[4].megorzott);
  ASSERT_NE(nullptr, m.megorzes[4].veszteseg);
  EXPECT_EQ("C,", dump(m.megorzes[4].veszteseg->Z));
  EXPECT_EQ("D,", dump(m.megorzes[4].veszteseg->hianyzik));
  EXPECT_EQ(1u, m.elveszett);
}

TEST(Agreement, ExplainReportsLostExactlyWhenMegorizSaysSo) {
  std::mt19937 rng(20261215);
  const auto nevek = [&](int n, int max) {
    std::string s;
    for (int i = std::uniform_int_distribution<int>(0, max)(rng); i > 0; --i) {
      s += std::string(1, static_cast<char>('A' + rng() % n)) + ",";
    }
    return s;
  };
  for (int round = 0; round < 2000; ++round) {
    const int n = 2 + static_cast<int>(rng() % 6);
    std::string input;
    for (int i = static_cast<int>(rng() % 5); i > 0; --i) input += nevek(n, 4) + "A\n";
    input += "\n";
    for (int i = static_cast<int>(rng() % 8); i > 0; --i) {
      input += nevek(n, 3) + " -> " + nevek(n, 2) + (rng() % 4 ? "\n" : "\n \n");
    }
    SCOPED_TRACE(input);
    const auto explained = explain(input, true);
    const MagyarazatT& m = explained->m;
    VagasokT v;
    FuggosegSetT F;
    toSets(explained->f.bemenet, v, F);
    const bool megorzo = megoriz(v, F) == kFuggosegorzo;
    ASSERT_EQ(megorzo, m.elveszett == 0);
    ASSERT_EQ(megorzo, literal::megoriz(v, F));
    // Every dependency's line parses back into it; its recorded steps replay, each one as
    // (Z n R)+ n R under the plain closure or as the right side of a preserved dependency
    // whose one name Z holds, to the verdict's Z.
    std::vector<std::string> lines{""};
    for (const char c : input) {
      if (c == '\n') {
        lines.emplace_back();
      } else {
        lines.back().push_back(c);
      }
    }
    for (size_t i = 0; i < m.fuggosegek.size(); ++i) {
      ASSERT_EQ(readFuggoseg(lines[explained->f.fuggoseg_sorok[i] - 1]), m.fuggosegek[i]);
      const MegorzesT& e = m.megorzes[i];
      AttributumSetT Z = m.fuggosegek[i].left;
      for (const ZLepesT& l : e.naplo) {
        if (l.fuggoseg) {  // a reuse: a dependency {a} -> Y' already decided, a in Z
          const FuggosegT g = m.fuggosegek[*l.fuggoseg];
          const MegorzesT& r = m.megorzes[*l.fuggoseg];
          ASSERT_EQ(!l.teljes, r.megorzott);
          ASSERT_EQ(1u, g.left.size());
          ASSERT_TRUE(MyIsSubSet(g.left, Z));
          ASSERT_EQ(dump(g.left), dump(l.Z_metszet_R));
          AttributumSetT uj;
          for (const std::string& b : l.teljes ? r.veszteseg->Z : g.right) {
            if (!Z.count(b)) uj.insert(b);
          }
          ASSERT_EQ(dump(uj), dump(l.hozzaadott));
          Z.insert(l.hozzaadott.begin(), l.hozzaadott.end());
          continue;
        }
        const AttributumSetT& R = m.vagasok[l.vagas];
        ASSERT_EQ(dump(metszet(Z, R)), dump(l.Z_metszet_R));
        const AttributumSetT uj = metszet(lezaras(F, l.Z_metszet_R), R);
        ASSERT_EQ(dump(unio(l.Z_metszet_R, l.hozzaadott)), dump(uj));
        Z.insert(l.hozzaadott.begin(), l.hozzaadott.end());
      }
      if (e.megorzott && !trivialis(m.fuggosegek[i]) && !e.vagas) {
        ASSERT_TRUE(MyIsSubSet(m.fuggosegek[i].right, Z));
      }
      if (!e.megorzott) {
        ASSERT_NE(nullptr, e.veszteseg);
        ASSERT_EQ(dump(e.veszteseg->Z), dump(Z));
      }
    }
  }
}

}  // namespace
}  // namespace dekompviz
