// The chase against textbook decompositions, and against the reference chase
// (tests/reference/chase_reference.h) on those and on random small inputs from fixed start values.
#include "core/chase.h"

#include <gtest/gtest.h>

#include <random>

#include "chase_reference.h"
#include "test_util.h"

namespace dekompviz {

namespace {

// The columns' names, as the reference holds them.
std::vector<std::string> columns(const ChaseT& c) {
  return std::vector<std::string>(c.oszlopok.begin(), c.oszlopok.end());
}

// The tableau as "a b1 b1 / a a b1", rows in order.
std::string dump(const ChaseT& c) {
  std::string s;
  for (size_t r = 0; r < c.sorok; ++r) {
    if (r > 0) s += " /";
    for (size_t j = 0; j < c.oszlopok.size(); ++j) {
      const size_t x = jel(c, r, j);
      s += x == 0 ? " a" : " b" + std::to_string(x);
    }
  }
  return s.empty() ? s : s.substr(1);
}

std::string dump(const literal::TablaT& t) {
  std::string s;
  for (const auto& sor : t.tabla) {
    if (!s.empty()) s += " /";
    for (const size_t x : sor) s += x == 0 ? " a" : " b" + std::to_string(x);
  }
  return s.empty() ? s : s.substr(1);
}

std::string dump(const ChaseNaploT& n) {
  std::string s;
  for (const ChaseLepesT& l : n.lepesek) {
    s += std::to_string(l.fuggoseg) + ":" + std::to_string(l.sor1) + "," + std::to_string(l.sor2) +
         "@" + std::to_string(l.oszlop) + " ";
  }
  return s;
}

// chase on the compact form gives what it gives on the sets: the columns, the table, the
// complete row and every equation, in order.
void expectSameOnCompact(const VagasokT& v, const FuggosegSetT& F) {
  const CompactInput in = compactOf(v, F);
  for (const bool teljes : {true, false}) {
    ChaseNaploT want_naplo{1000, {}, 0};
    ChaseNaploT got_naplo{1000, {}, 0};
    const ChaseT want = chase(v, F, teljes, &want_naplo);
    const ChaseT got = chase(in, teljes, &got_naplo);
    ASSERT_EQ(want.oszlopok, got.oszlopok);
    ASSERT_EQ(want.sema_meret, got.sema_meret);
    ASSERT_EQ(want.nem_fedett, got.nem_fedett);
    ASSERT_EQ(want.teljes_sor, got.teljes_sor);
    ASSERT_EQ(dump(want), dump(got));
    ASSERT_EQ(dump(want_naplo), dump(got_naplo));
  }
}

// The product against the reference: the same verdict; a complete row that is complete in the
// reference's final tableau too (an earlier stop only sees fewer "a"); a lossy tableau equal
// to the reference's, cell for cell.
void expectAgrees(const VagasokT& v, const FuggosegSetT& F) {
  const literal::TablaT want = literal::chase(v, F);
  const ChaseT got = chase(v, F);
  ASSERT_EQ(want.oszlopok, columns(got));
  ASSERT_EQ(want.sema_meret, got.sema_meret);
  ASSERT_EQ(want.vesztesegmentes, got.vesztesegmentes());
  ASSERT_EQ(want.vesztesegmentes, chase(v, F, false).vesztesegmentes()) << "verdict only";
  if (got.teljes_sor) {
    for (size_t j = 0; j < got.sema_meret; ++j) {
      ASSERT_EQ(0u, want.tabla[*got.teljes_sor][j]) << "row " << *got.teljes_sor + 1;
    }
  } else {
    ASSERT_EQ(dump(want), dump(got));
  }
}

TEST(Chase, TextbookDecompositions) {
  const struct {
    const char* name;
    const char* vagasok;
    const char* F;
    int sor;  // the complete row, from 1; 0: lossy
  } kCases[] = {
      {"shared attribute determines one side", "A, B | B, C", "B -> C", 1},
      {"shared attribute determines neither side", "A, B | B, C", "A -> B", 0},
      {"no dependencies", "A, B | B, C", "", 0},
      {"single component", "A, B", "", 1},
      {"two components, key on the right", "A, B, C | C, D", "C -> D", 1},
      {"chain of three", "A, B | B, C | C, D", "B -> C; C -> D", 1},
      {"chain of three, one link missing", "A, B | B, C | C, D", "B -> C", 0},
      // No pair of components joins losslessly on its own (C+ = C,D; B+ = A,B; (A,D)+ = A,D),
      // yet row 2 fills up: C -> D gives it D from row 1, B -> A gives it A from row 3.
      {"only the chase sees it", "A, C, D | B, C | A, B, D", "C -> D; B -> A", 2},
      // The five-component example of the lossless-join chapters.
      {"five components", "A, D | A, B | B, E | C, D, E | A, E",
       "A -> C; B -> C; C -> D; D, E -> C; C, E -> A", 3},
      {"empty left side equates every row", "A, B | C", "-> C", 1},
      {"uncovered attribute carries the equality", "A, B | A, C", "A -> Q; Q -> C", 1},
      {"uncovered attribute alone", "A, B | A, C", "A -> Q", 0},
      {"no components", "", "A -> B", 0},
      {"empty components are vacuously complete", "|", "", 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const VagasokT v = vagasok(c.vagasok);
    const FuggosegSetT F = deps(c.F);
    const ChaseT got = chase(v, F);
    EXPECT_EQ(c.sor != 0, got.vesztesegmentes());
    EXPECT_EQ(c.sor, got.teljes_sor ? static_cast<int>(*got.teljes_sor) + 1 : 0);
    expectAgrees(v, F);
  }
}

TEST(Chase, LossyTableauIsFinal) {
  const struct {
    const char* vagasok;
    const char* F;
    const char* tabla;
  } kCases[] = {
      {"A, B | B, C", "A -> B", "a a b1 / b2 a a"},
      // Two "b" symbols merge into the smaller row's.
      {"A | A, B | C", "A -> C", "a b1 b1 / a a b1 / b3 b3 a"},
      {"A, B | A, C", "A -> Q", "a a b1 b1 / a b2 a b1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.vagasok) + " with " + c.F);
    const VagasokT v = vagasok(c.vagasok);
    const FuggosegSetT F = deps(c.F);
    const ChaseT got = chase(v, F);
    EXPECT_FALSE(got.vesztesegmentes());
    EXPECT_EQ(c.tabla, dump(got));
  }
}

TEST(Chase, ColumnsAreSchemaThenUncovered) {
  const VagasokT v = vagasok("C, A | B");
  const FuggosegSetT F = deps("Q -> A; B -> P");
  const ChaseT c = chase(v, F);
  EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "P", "Q"}), columns(c));
  EXPECT_EQ(3u, c.sema_meret);
  EXPECT_EQ("P,Q,", dekompviz::dump(AttributumSetT(c.nem_fedett.begin(), c.nem_fedett.end())));
}

TEST(Chase, AgreesWithReferenceOnRandomInputs) {
  // Small shapes in bulk, and fewer larger ones where steps queue behind each other.
  const struct {
    unsigned start;
    int rounds, attributes, components, dependencies, left;
  } kShapes[] = {{7, 2000, 6, 5, 7, 2},
                 {11, 300, 10, 12, 16, 3},
                 {13, 100, 14, 25, 30, 2},
                 // Many rows over few columns with one-column left sides: classes merge again
                 // and again, and most joins stay lossy to the final table.
                 {17, 300, 5, 30, 6, 1},
                 {19, 100, 8, 40, 12, 1},
                 // Many left sides per column over narrow rows: moved rows find their sides
                 // through pairs of their own columns rather than by scanning the column's.
                 {23, 200, 7, 20, 40, 3}};
  for (const auto& shape : kShapes) {
    std::mt19937 rng(shape.start);
    const auto halmaz = [&](int n, int max) {
      AttributumSetT s;
      for (int i = std::uniform_int_distribution<int>(0, max)(rng); i > 0; --i) {
        s.insert(std::string(1, static_cast<char>('A' + rng() % n)));
      }
      return s;
    };
    for (int round = 0; round < shape.rounds; ++round) {
      const int n = 2 + static_cast<int>(rng() % shape.attributes);
      VagasokT v;
      for (int i = 1 + static_cast<int>(rng() % shape.components); i > 0; --i) {
        v.push_back(halmaz(n, 4));
      }
      FuggosegSetT F;
      for (int i = static_cast<int>(rng() % shape.dependencies); i > 0; --i) {
        F.push_front(FuggosegT{halmaz(n + 1, shape.left), halmaz(n + 1, 2)});
      }
      std::string trace = "start " + std::to_string(shape.start) + " R:";
      for (const auto& R : v) trace += " [" + dekompviz::dump(R) + "]";
      SCOPED_TRACE(trace + " F: " + dekompviz::dump(F));
      expectAgrees(v, F);
      if (HasFatalFailure()) return;
      expectSameOnCompact(v, F);
      if (HasFatalFailure()) return;
    }
  }
}

// A cycle of n components {Ai, Ai+1} with Ai -> Ai+1 is lossless; growing the most complete
// row first finishes it without filling the n x n tableau.
TEST(Chase, CycleCompletesOneRowWithoutFillingTheTableau) {
  constexpr size_t n = 2000;
  VagasokT v;
  FuggosegSetT F;
  for (size_t i = 0; i < n; ++i) {
    const std::string a = "A" + std::to_string(i);
    const std::string b = "A" + std::to_string((i + 1) % n);
    v.push_back({a, b});
    F.push_front(FuggosegT{{a}, {b}});
  }
  const ChaseT c = chase(v, F);
  EXPECT_TRUE(c.vesztesegmentes());
  EXPECT_LT(c.cellak.size(), 10 * n);
}

// The lossy inputs whose chase to the end once filled the whole tableau: m rows that share the key
// K, which determines every other column, are all equated in every column (m^2 cells), yet B's
// "a" never leaves {B, W}, since K -> B would need K within the closure of {B, W}. Without a full
// table the verdict comes before any step, so the table is the starting one.
TEST(Chase, ColumnWhoseAStaysWithItsHoldersProvesLossyBeforeAnyStep) {
  const struct {
    const char* name;
    size_t m;
  } kCases[] = {{"the a of B stays in {B, W}", 3000}, {"small enough for the reference", 5}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    VagasokT v;
    FuggosegSetT F;
    size_t cells = 0;
    for (size_t i = 0; i < c.m; ++i) {
      const std::string a = "A" + std::to_string(i);
      const std::string b = "A" + std::to_string((i + 1) % c.m);
      v.push_back({"K", a, b});
      F.push_front(FuggosegT{{"K"}, {a}});
      cells += 3;
    }
    v.push_back({"B", "W"});
    cells += 2;
    F.push_front(FuggosegT{{"K"}, {"B"}});
    F.push_front(FuggosegT{{"B"}, {"W"}});
    const ChaseT got = chase(v, F, false);
    EXPECT_FALSE(got.vesztesegmentes());
    EXPECT_EQ(cells, got.cellak.size()) << "the starting table";
    if (c.m < 10) expectAgrees(v, F);
  }
}

}  // namespace

}  // namespace dekompviz
