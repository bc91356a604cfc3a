// The chase against textbook decompositions, and against a literal chase (every pair of rows,
// every dependency, until a whole sweep changes nothing) on random small inputs.
#include "chase.h"

#include <gtest/gtest.h>

#include <random>

#include "test_util.h"

namespace {

// The tableau as "a b1 b1 / a a b1", rows in order.
std::string dump(const ChaseT& c) {
  std::string s;
  for (const auto& sor : c.tabla) {
    if (!s.empty()) s += " /";
    for (const size_t x : sor) s += x == 0 ? " a" : " b" + std::to_string(x);
  }
  return s.empty() ? s : s.substr(1);
}

// The chase as written by hand: for every dependency and every pair of rows that agree on its
// left side, equate their symbols on the right side everywhere in the column ("a" wins, else
// the smaller row), until a sweep changes nothing. Columns: the schema, then the rest.
bool literalChase(const VagasokT& v, const FuggosegSetT& F, std::string* tabla) {
  ChaseT c = chase(v, FuggosegSetT{});  // only for the column layout and the starting tableau
  AttributumSetT mind(c.oszlopok.begin(), c.oszlopok.end());
  for (const FuggosegT& f : F) {
    mind.insert(f.left.begin(), f.left.end());
    mind.insert(f.right.begin(), f.right.end());
  }
  std::vector<std::string> oszlopok(c.oszlopok);
  for (const std::string& a : mind) {
    if (std::find(oszlopok.begin(), oszlopok.end(), a) == oszlopok.end()) oszlopok.push_back(a);
  }
  const auto idx = [&](const std::string& a) {
    return std::find(oszlopok.begin(), oszlopok.end(), a) - oszlopok.begin();
  };
  std::vector<std::vector<size_t>> T(v.size(), std::vector<size_t>(oszlopok.size()));
  for (size_t r = 0; r < v.size(); ++r) {
    for (size_t j = 0; j < oszlopok.size(); ++j) T[r][j] = v[r].count(oszlopok[j]) ? 0 : r + 1;
  }
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const FuggosegT& f : F) {
      for (size_t r = 0; r < T.size(); ++r) {
        for (size_t s = r + 1; s < T.size(); ++s) {
          bool egyezik = true;
          for (const std::string& a : f.left) egyezik = egyezik && T[r][idx(a)] == T[s][idx(a)];
          if (!egyezik) continue;
          for (const std::string& a : f.right) {
            const size_t j = idx(a), x = T[r][j], y = T[s][j];
            if (x == y) continue;
            const size_t uj = x == 0 || y == 0 ? 0 : std::min(x, y);
            for (auto& sor : T) {
              if (sor[j] == x || sor[j] == y) sor[j] = uj;
            }
            valtozott = true;
          }
        }
      }
    }
  }
  ChaseT kesz;
  kesz.tabla = T;
  *tabla = dump(kesz);
  for (const auto& sor : T) {
    bool teljes = true;
    for (size_t j = 0; j < c.sema_meret; ++j) teljes = teljes && sor[j] == 0;
    if (teljes) return true;
  }
  return false;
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
    const ChaseT got = chase(vagasok(c.vagasok), deps(c.F));
    EXPECT_EQ(c.sor != 0, got.vesztesegmentes());
    EXPECT_EQ(c.sor, got.teljes_sor ? static_cast<int>(*got.teljes_sor) + 1 : 0);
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
    const ChaseT got = chase(vagasok(c.vagasok), deps(c.F));
    EXPECT_FALSE(got.vesztesegmentes());
    EXPECT_EQ(c.tabla, dump(got));
  }
}

TEST(Chase, ColumnsAreSchemaThenUncovered) {
  const ChaseT c = chase(vagasok("C, A | B"), deps("Q -> A; B -> P"));
  EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "P", "Q"}), c.oszlopok);
  EXPECT_EQ(3u, c.sema_meret);
  EXPECT_EQ("P,Q,", ::dump(c.nem_fedett));
}

TEST(Chase, AgreesWithLiteralChase) {
  std::mt19937 rng(7);
  const auto halmaz = [&](int n, int max) {
    AttributumSetT s;
    for (int i = std::uniform_int_distribution<int>(0, max)(rng); i > 0; --i) {
      s.insert(std::string(1, static_cast<char>('A' + rng() % n)));
    }
    return s;
  };
  for (int round = 0; round < 2000; ++round) {
    const int n = 2 + static_cast<int>(rng() % 6);
    VagasokT v;
    for (int i = 1 + static_cast<int>(rng() % 5); i > 0; --i) v.push_back(halmaz(n, 4));
    FuggosegSetT F;
    for (int i = static_cast<int>(rng() % 7); i > 0; --i) {
      F.push_front(FuggosegT{halmaz(n + 1, 2), halmaz(n + 1, 2)});
    }
    std::string trace = "R:";
    for (const auto& R : v) trace += " [" + ::dump(R) + "]";
    SCOPED_TRACE(trace + " F: " + ::dump(F));
    std::string want_tabla;
    const bool want = literalChase(v, F, &want_tabla);
    const ChaseT got = chase(v, F);
    ASSERT_EQ(want, got.vesztesegmentes());
    if (!want) {
      ASSERT_EQ(want_tabla, dump(got));
    }
  }
}

}  // namespace
