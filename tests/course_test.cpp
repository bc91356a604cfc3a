// Tests of the course analyses (src/analysis): textbook tables with known answers,
// agreement with the definitions of tests/reference/course_reference on random schemas from
// fixed start values, and the properties that tie them together (a synthesis judged by megoriz,
// the chase and the normal-form check).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "analysis/attribute_closure.h"
#include "analysis/closure_check.h"
#include "analysis/course_report.h"
#include "analysis/cover.h"
#include "analysis/key_check.h"
#include "analysis/keys.h"
#include "analysis/normal_forms.h"
#include "analysis/projection.h"
#include "analysis/schema_closure.h"
#include "analysis/synthesis.h"
#include "core/chase.h"
#include "core/preservation.h"
#include "course_reference.h"
#include "course_test_util.h"
#include "kit/course_text.h"
#include "kit/source_file.h"

namespace dekompviz {

namespace {

// The textbook tables.

TEST(CourseCover, TextbookExamples) {
  const struct {
    const char* input;
    const char* want;
  } kCases[] = {
      // Redundant right sides and an extraneous left-side name.
      {"\nA -> B, C\nB -> C\nA -> B\nA, B -> C\n", "A -> B; B -> C"},
      // A chain that makes A -> C redundant; AB -> D loses B since A -> B.
      {"\nA -> B\nB -> C\nA -> C\nA, B -> D\n", "A -> B; A -> D; B -> C"},
      // Trivial and duplicate dependencies vanish.
      {"\nA, B -> A\nA -> B\nA -> B\n", "A -> B"},
      // An empty left side stays empty, and makes the left side of B -> C... stay B.
      {"\n-> A\nA, B -> C\n", "-> A; B -> C"},
      {"\n", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    const SemaT sema = semaOfText(c.input);
    const std::vector<IdFuggosegT> G = minimalisFedes(sema.F, sema.n);
    EXPECT_EQ(c.want, dump(sema, G));
    EXPECT_TRUE(course_ref::minimalisFedes(fNevesen(sema), nevesen(sema, G)));
  }
}

TEST(CourseCover, MergedByLeftSide) {
  const SemaT sema = semaOfText("\nA -> C\nA -> B\nB -> D\n");
  EXPECT_EQ("A -> B, C; B -> D", dump(sema, osszevon(minimalisFedes(sema.F, sema.n))));
}

// Lists of the benchmark's "random" shape: a third of the dependencies with one name on the
// left, so that most names lie in one strongly connected part and step 3 answers most of its
// questions from the derivations it keeps and mends as it switches names off
// (core/root_derivation.h). The cover must be the plain steps' one, dependency for dependency,
// with masks and, past 1024 names, with counters.
TEST(CourseCover, LargeStronglyConnectedPartsGiveThePlainStepsCover) {
  std::mt19937 rng(20270105);
  const auto pick = [&](int n) { return std::to_string(rng() % static_cast<unsigned>(n)); };
  for (int eset = 0; eset < 150; ++eset) {
    const int n = 6 + eset % 60;
    const int m = n * (2 + eset % 5);
    std::string input = "\n";
    for (int i = 0; i < m; ++i) {
      const int left = 1 + static_cast<int>(rng() % 3);
      for (int j = 0; j < left; ++j) input += (j > 0 ? ", a" : "a") + pick(n);
      input += " -> a" + pick(n) + (rng() % 4 == 0 ? ", a" + pick(n) : "") + "\n";
    }
    SCOPED_TRACE(input);
    const SemaT sema = semaOfText(input);
    const std::string want = dump(sema, course_ref::lepesenkentFedes(sema.F, sema.n));
    ASSERT_EQ(want, dump(sema, minimalisFedes(sema.F, sema.n)));
    std::string szeles;
    for (int i = 0; i < 1100; ++i)
      szeles.append("z").append(std::to_string(10000 + i)).append("\n");
    const SemaT sema_z = semaOfText(szeles + input);
    ASSERT_EQ(want, dump(sema_z, minimalisFedes(sema_z.F, sema_z.n)));
  }
}

TEST(CourseKeys, TextbookExamples) {
  const struct {
    const char* input;
    const char* keys;
    const char* prime;
  } kCases[] = {
      {"\nA -> B, C\nC, D -> E\nB -> D\nE -> A\n", "{A} {E} {B, C} {C, D}", "{A, B, C, D, E}"},
      // 3NF but not BCNF: C -> B with B prime.
      {"\nA, B -> C\nC -> B\n", "{A, B} {A, C}", "{A, B, C}"},
      // Names in no dependency are in every key.
      {"A, B, C, D\n\nA -> B\n", "{A, C, D}", "{A, C, D}"},
      {"\n-> A, B\n", "{}", "{}"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    const SemaT sema = semaOfText(c.input);
    const KulcsokT k = kulcsokKeres(R(sema), osszevon(minimalisFedes(sema.F, sema.n)), sema.n, 256);
    EXPECT_EQ(c.keys, dump(sema, k.kulcsok));
    EXPECT_EQ(c.prime, halmazSzoveg(sema, k.elsodleges));
    EXPECT_FALSE(k.korlatos);
  }
}

// n pairs A_i <-> B_i: every choice of one name per pair is a key, 2^n of them.
std::string parok(int n) {
  std::string s = "\n";
  for (int i = 1; i <= n; ++i) {
    const std::string a = "A" + std::to_string(i);
    const std::string b = "B" + std::to_string(i);
    s.append(a).append(" -> ").append(b).append("\n");
    s.append(b).append(" -> ").append(a).append("\n");
  }
  return s;
}

TEST(CourseKeys, ExponentiallyManyKeysAreCapped) {
  const SemaT sema = semaOfText(parok(10));
  const std::vector<IdFuggosegT> G = osszevon(minimalisFedes(sema.F, sema.n));
  const KulcsokT minden = kulcsokKeres(R(sema), G, sema.n, 5000);
  EXPECT_EQ(1024U, minden.kulcsok.size());
  EXPECT_FALSE(minden.korlatos);
  EXPECT_EQ(20U, minden.elsodleges.size());
  const KulcsokT keves = kulcsokKeres(R(sema), G, sema.n, 256);
  EXPECT_EQ(256U, keves.kulcsok.size());
  EXPECT_TRUE(keves.korlatos);
  // Exactly 1024 keys with a cap of 1024 is complete, not capped.
  EXPECT_FALSE(kulcsokKeres(R(sema), G, sema.n, 1024).korlatos);
  for (const IdSet& K : keves.kulcsok) ASSERT_EQ(10U, K.size());
}

TEST(CourseNormalForms, TextbookExamples) {
  const struct {
    const char* input;
    NormalFormaT want;
    const char* bcnf;
    const char* nf3;
    const char* nf2;
  } kCases[] = {
      {"A, B, C\n\nA, B -> C\nC -> B\n", NormalFormaT::k3NF, "C -> B", "", ""},
      {"A, B, C\n\nA -> B\nB -> C\n", NormalFormaT::k2NF, "B -> C", "B -> C", ""},
      {"A, B, C, D\n\nA, B -> C\nB -> D\n", NormalFormaT::k1NF, "B -> D", "B -> D", "B -> D"},
      {"A, B\n\nA -> B\n", NormalFormaT::kBCNF, "", "", ""},
      // The dependency holds across the component only through C, which it does not hold.
      {"A, B\n\nA -> C\nC -> B\n", NormalFormaT::kBCNF, "", "", ""},
      {"A, B, C\n\n", NormalFormaT::kBCNF, "", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    const SemaT sema = semaOfText(c.input);
    SchemaClosure closures(osszevon(minimalisFedes(sema.F, sema.n)), sema.n);
    const NormalFormT nf = normalForma(closures, sema.vagasok[0], sema.n, 20000);
    EXPECT_EQ(c.want, nf.forma);
    const auto d = [&](const std::optional<IdFuggosegT>& f) {
      return f ? fuggosegSzoveg(sema, *f) : "";
    };
    EXPECT_EQ(c.bcnf, d(nf.bcnf_tanu));
    EXPECT_EQ(c.nf3, d(nf.nf3_tanu));
    EXPECT_EQ(c.nf2, d(nf.nf2_tanu));
  }
}

TEST(CourseProjection, ProjectionThroughNamesOutsideTheComponent) {
  const SemaT sema = semaOfText("A, C\nB\n\nA -> B\nB -> C\n");
  SchemaClosure closures(sema.F, sema.n);
  LimitBudget budget(100);
  const VetitesT v = vetit(closures, sema.vagasok[0], sema.n, budget);
  EXPECT_EQ("A -> C", dump(sema, v.G));
  EXPECT_EQ("{A}", dump(sema, v.kulcsok));
}

// The limit is one budget for the run: a wide component spends it, and the components after it
// find it spent. X0 <-> X1 keeps the wide one from being decided without its projection.
TEST(CourseProjection, WideComponentSpendsTheLimitOfTheRun) {
  std::string input = "A, B\n";
  for (int i = 0; i < 300; ++i) input += (i ? ", " : "") + std::string("X") + std::to_string(i);
  input += "\nA, B\n\nA -> B\nX0 -> X1\nX1 -> X0\n";
  const SemaT sema = semaOfText(input);
  KeresT k;
  k.normal = true;
  k.korlat = 1000;
  const JelentesT j = elemez(sema, k);
  ASSERT_EQ(3U, j.normal.size());
  EXPECT_FALSE(j.normal[0].vetites.korlatos);
  EXPECT_EQ(3U, j.normal[0].vetites.meglatogatott);  // {}, {A}, {B}
  EXPECT_EQ(NormalFormaT::kBCNF, j.normal[0].forma);
  EXPECT_TRUE(j.normal[1].vetites.korlatos);
  EXPECT_EQ(997U, j.normal[1].vetites.meglatogatott);
  EXPECT_EQ(2U, j.normal[1].vetites.szint);  // 1 + 300 sets, then pairs
  EXPECT_EQ(NormalFormaT::kUnknown, j.normal[1].forma);
  EXPECT_FALSE(j.normal[1].kulcsok_ismertek);
  EXPECT_EQ("X0 -> X1", fuggosegSzoveg(sema, *j.normal[1].bcnf_tanu));  // by single closures
  // Nothing is left for the third, which its core decides: A is its only key.
  EXPECT_TRUE(j.normal[2].vetites.korlatos);
  EXPECT_EQ(0U, j.normal[2].vetites.meglatogatott);
  EXPECT_EQ(NormalFormaT::kBCNF, j.normal[2].forma);
  EXPECT_EQ("{A}", dump(sema, j.normal[2].vetites.kulcsok));
  EXPECT_TRUE(j.korlatos());
}

// What closures of single sets decide, with a limit too small for any projection: the form,
// the keys when they are known, and each witness ("" for none; "?" for an unknown form).
TEST(CourseNormalForms, SingleClosuresDecideWithoutTheProjection) {
  const struct {
    const char* input;
    const char* forma;
    const char* keys;
    const char* bcnf;
    const char* nf3;
    const char* nf2;
  } kCases[] = {
      // No name follows from the others: BCNF, R the key, no visit at all.
      {"A, B, C, D\n\n", "BCNF", "{A, B, C, D}", "", "", ""},
      {"A, B, C\n\nA -> D\nD, E -> C\n", "BCNF", "{A, B, C}", "", "", ""},
      // The core {A, C, D} is the only key; B depends on part of it.
      {"A, B, C, D\n\nA -> B\n", "1NF", "{A, C, D}", "A -> B", "A -> B", "A, D -> B"},
      // The only key {A}: 2NF holds, B -> C shows BCNF (and so 3NF) fails.
      {"A, B, C\n\nA -> B\nB -> C\n", "2NF", "{A}", "B -> C", "B -> C", ""},
      // The only key {A}, and every dependency has it on the left.
      {"A, B, C\n\nA -> B\nA -> C\n", "BCNF", "{A}", "", "", ""},
      // Several keys, {A, D} grown from the core {D}: D -> E on part of it.
      {"A, B, D, E\n\nA -> B\nB -> A\nD -> E\n", "1NF", "?", "D -> E", "D -> E", "D -> E"},
      // Several keys, no name known to be non-prime: a single name shows BCNF fails, 3NF open.
      {"A, B, C\n\nA -> B\nB -> A\n", "?", "?", "A -> B", "", ""},
      // The same through a name outside the component.
      {"A, B, C\n\nA -> E\nE -> B\nB -> A\n", "?", "?", "A -> B", "", ""},
      // 3NF and not BCNF: the single name C shows BCNF fails; whether 3NF holds stays open.
      {"A, B, C\n\nA, B -> C\nC -> B\n", "?", "?", "C -> B", "", ""},
      // BCNF with the keys {C} and {A, B}: nothing single closures can prove.
      {"A, B, C\n\nA, B -> C\nC -> A, B\n", "?", "?", "", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    const SemaT sema = semaOfText(c.input);
    SchemaClosure closures(osszevon(minimalisFedes(sema.F, sema.n)), sema.n);
    const NormalFormT nf = normalForma(closures, sema.vagasok[0], sema.n, 1);
    const char* forma = normalFormaNev(nf.forma);
    EXPECT_EQ(c.forma, std::string(forma != nullptr ? forma : "?"));
    EXPECT_EQ(c.keys, nf.kulcsok_ismertek ? dump(sema, nf.vetites.kulcsok) : "?");
    const auto d = [&](const std::optional<IdFuggosegT>& f) {
      return f ? fuggosegSzoveg(sema, *f) : "";
    };
    EXPECT_EQ(c.bcnf, d(nf.bcnf_tanu));
    EXPECT_EQ(c.nf3, d(nf.nf3_tanu));
    EXPECT_EQ(c.nf2, d(nf.nf2_tanu));
    // A decided form is the definition's, and so are known keys.
    const AttributumSetT Cn = nevekOf(sema, sema.vagasok[0]);
    if (forma != nullptr) {
      EXPECT_EQ(course_ref::normalForma(Cn, fNevesen(sema)), szintje(nf.forma));
    }
    if (nf.kulcsok_ismertek) {
      EXPECT_EQ(dump(course_ref::kulcsok(Cn, fNevesen(sema))),
                dump(nevesen(sema, nf.vetites.kulcsok)));
    }
  }
}

// The minimal cover of what the visits find is work the limit bounds too. A cycle of
// 60 names in one component: 61 sets visited, then 60 dependencies of 59 names each to reduce.
TEST(CourseProjection, TheLimitBoundsTheCoverOfWhatWasFound) {
  std::string input;
  for (int i = 0; i < 60; ++i) input += (i ? ", " : "") + std::string("C") + std::to_string(i);
  input += "\n\n";
  for (int i = 0; i < 60; ++i) {
    input += "C" + std::to_string(i) + " -> C" + std::to_string((i + 1) % 60) + "\n";
  }
  const SemaT sema = semaOfText(input);
  SchemaClosure closures(osszevon(minimalisFedes(sema.F, sema.n)), sema.n);
  LimitBudget kicsi(100);
  const VetitesT bounded = vetit(closures, sema.vagasok[0], sema.n, kicsi);
  EXPECT_TRUE(bounded.korlatos);
  EXPECT_TRUE(bounded.fedes_korlatos);
  EXPECT_EQ(61U, bounded.meglatogatott);
  EXPECT_EQ(60U, bounded.talalt);
  EXPECT_TRUE(bounded.G.empty());
  EXPECT_EQ(60U, bounded.kulcsok.size());
  const NormalFormT nf = normalForma(closures, sema.vagasok[0], sema.n, 100);
  EXPECT_EQ(NormalFormaT::kUnknown, nf.forma);
  LimitBudget nagy(20000);
  const VetitesT whole = vetit(closures, sema.vagasok[0], sema.n, nagy);
  EXPECT_FALSE(whole.korlatos);
  EXPECT_FALSE(whole.G.empty());
  EXPECT_EQ(NormalFormaT::kBCNF, normalForma(closures, sema.vagasok[0], sema.n, 20000).forma);
}

TEST(CourseClosure, TraceFiresInListOrderThenBreadthFirst) {
  const SemaT sema = semaOfText("\nC -> D\nA -> B\nB -> C\nA -> E\n-> F\n");
  const LezarasJelentesT l = lezarasLepesekkel(sema, ids(sema, {"A"}), true);
  std::string lepesek;
  for (const ZarLepesT& s : l.lepesek) lepesek += std::to_string(s.g + 1) + " ";
  EXPECT_EQ("5 2 4 3 1 ", lepesek);
  EXPECT_EQ("{A, B, C, D, E, F}", halmazSzoveg(sema, l.zart));
}

// Random schemas: every analysis agrees with the definitions.

// Whatever a normal form says, bounded or not, agrees with the definitions of component C, whose
// normal form by the definition is want: a form given is want, keys given are the keys, and each
// witness is a violation of its level.
void egyenkentEgyezik(const SemaT& sema, const FuggosegSetT& F, const IdSet& C,
                      const NormalFormT& nf, int want) {
  const AttributumSetT Cn = nevekOf(sema, C);
  const std::vector<AttributumSetT> kulcsok = course_ref::kulcsok(Cn, F);
  AttributumSetT prim;
  for (const AttributumSetT& K : kulcsok) prim.insert(K.begin(), K.end());
  if (nf.forma != NormalFormaT::kUnknown) {
    ASSERT_EQ(want, szintje(nf.forma));
  }
  if (nf.kulcsok_ismertek) {
    ASSERT_EQ(dump(kulcsok), dump(nevesen(sema, nf.vetites.kulcsok)));
    ASSERT_EQ(prim, nevekOf(sema, nf.elsodleges));
  }
  const auto tanu = [&](const std::optional<IdFuggosegT>& t, int szint) {
    if (!t) return;
    SCOPED_TRACE(fuggosegSzoveg(sema, *t));
    ASSERT_LT(want, szint);
    ASSERT_EQ(1U, t->Y.size());
    ASSERT_TRUE(idResze(t->X, C) && idResze(t->Y, C) && !idResze(t->Y, t->X));
    const AttributumSetT X = nevekOf(sema, t->X);
    const std::string a(sema.nevek[t->Y[0]]);
    ASSERT_TRUE(course_ref::kovetkezik(F, {X, {a}}));
    ASSERT_FALSE(course_ref::kovetkezik(F, {X, Cn}));  // X is not a superkey
    if (szint <= 3) {
      ASSERT_EQ(0U, prim.count(a));
    }
    if (szint == 2) {
      ASSERT_TRUE(std::any_of(kulcsok.begin(), kulcsok.end(), [&](const AttributumSetT& K) {
        return K.size() == X.size() + 1 && std::includes(K.begin(), K.end(), X.begin(), X.end());
      }));
    }
  };
  tanu(nf.bcnf_tanu, 4);
  tanu(nf.nf3_tanu, 3);
  tanu(nf.nf2_tanu, 2);
  // A decided form has a witness for exactly the levels it misses.
  if (nf.forma != NormalFormaT::kUnknown) {
    ASSERT_EQ(want < 4, nf.bcnf_tanu.has_value());
    ASSERT_EQ(want < 3, nf.nf3_tanu.has_value());
    ASSERT_EQ(want < 2, nf.nf2_tanu.has_value());
  }
}

TEST(CourseAgreement, RandomSchemasAgreeWithTheDefinitions) {
  VeletlenT v(20261215);
  int formak[5] = {};  // how often each normal form came up: the schemas must reach all four
  // Components whose projection the small budget stopped: decided by single closures anyway,
  // a violation known and the form not, nothing known.
  struct {
    int dontott = 0;
    int reszben = 0;
    int ismeretlen = 0;
  } rovid;
  for (int eset = 0; eset < 400; ++eset) {
    const std::string input = v.bemenet();
    SCOPED_TRACE(input);
    const SemaT sema = semaOfText(input);
    const FuggosegSetT F = fNevesen(sema);
    // Closure of a random set.
    {
      IdSet X;
      for (AttrId a = 0; a < sema.n; ++a) {
        if (v.egesz(0, 2) == 0) X.push_back(a);
      }
      const AttributumSetT want = course_ref::lezaras(F, nevekOf(sema, X));
      ASSERT_EQ(want, nevekOf(sema, lezarasLepesekkel(sema, X, false).zart));
      // The traced closure's steps add up to the closure, each by a dependency that holds.
      const LezarasJelentesT l = lezarasLepesekkel(sema, X, true);
      IdSet Z = X;
      for (const ZarLepesT& s : l.lepesek) {
        ASSERT_TRUE(idResze(sema.F[s.g].X, Z));
        Z = idUnio(Z, s.uj);
      }
      ASSERT_EQ(want, nevekOf(sema, Z));
      SchemaClosure closures(sema.F, sema.n);
      ASSERT_EQ(want, nevekOf(sema, closures.within(X, teljesR(sema))));
    }
    const std::vector<IdFuggosegT> fedes = minimalisFedes(sema.F, sema.n);
    // Past 1024 names the closures take the counters instead of the masks: the same cover.
    {
      std::string szeles;
      for (int i = 0; i < 1100; ++i)
        szeles.append("z").append(std::to_string(10000 + i)).append("\n");
      szeles += input;
      const SemaT sema_z = semaOfText(szeles);
      ASSERT_EQ(dump(sema, fedes), dump(sema_z, minimalisFedes(sema_z.F, sema_z.n)));
    }
    ASSERT_TRUE(course_ref::minimalisFedes(F, nevesen(sema, fedes))) << dump(sema, fedes);
    const std::vector<IdFuggosegT> G = osszevon(fedes);
    const KulcsokT k = kulcsokKeres(R(sema), G, sema.n, 100000);
    ASSERT_EQ(dump(course_ref::kulcsok(nevekOf(sema, R(sema)), F)), dump(nevesen(sema, k.kulcsok)));
    SchemaClosure closures(G, sema.n);
    for (const IdSet& C : sema.vagasok) {
      const AttributumSetT Cn = nevekOf(sema, C);
      const NormalFormT nf = normalForma(closures, C, sema.n, 100000);
      ASSERT_FALSE(nf.vetites.korlatos);
      ASSERT_TRUE(course_ref::ekvivalens(course_ref::vetulet(Cn, F), nevesen(sema, nf.vetites.G)));
      ASSERT_EQ(dump(course_ref::kulcsok(Cn, F)), dump(nevesen(sema, nf.vetites.kulcsok)));
      const int want = course_ref::normalForma(Cn, F);
      ASSERT_EQ(want, szintje(nf.forma)) << halmazSzoveg(sema, C);
      ++formak[want];
      // Every witness holds in the component.
      for (const auto* t : {&nf.bcnf_tanu, &nf.nf3_tanu, &nf.nf2_tanu}) {
        if (*t) {
          ASSERT_TRUE(idResze((*t)->X, C) && idResze((*t)->Y, C));
          ASSERT_TRUE(course_ref::kovetkezik(F, {nevekOf(sema, (*t)->X), nevekOf(sema, (*t)->Y)}));
        }
      }
      // With a budget too small for most projections, what single closures decide.
      const NormalFormT kicsi = normalForma(closures, C, sema.n, 1 + eset % 3);
      ASSERT_NO_FATAL_FAILURE(egyenkentEgyezik(sema, F, C, kicsi, want));
      if (kicsi.vetites.korlatos) {
        ++(kicsi.forma != NormalFormaT::kUnknown ? rovid.dontott
           : kicsi.bcnf_tanu                     ? rovid.reszben
                                                 : rovid.ismeretlen);
      }
    }
  }
  for (int f = 1; f <= 4; ++f) EXPECT_GE(formak[f], 5) << f;
  // The small budget must reach every outcome of the shortcuts.
  EXPECT_GE(rovid.dontott, 100);
  EXPECT_GE(rovid.reszben, 10);
  EXPECT_GE(rovid.ismeretlen, 5);
}

// The syntheses, judged by the other analyses and by the main tool.

void szintezisTulajdonsagok(const std::string& input) {
  SCOPED_TRACE(input);
  const SemaT sema = semaOfText(input);
  const FuggosegSetT F = fNevesen(sema);
  const std::vector<IdFuggosegT> fedes = minimalisFedes(sema.F, sema.n);
  SchemaClosure closures(osszevon(fedes), sema.n);
  const auto vagasok = [&](const SzintezisT& s) {
    VagasokT v;
    for (const IdSet& C : s.vagasok) v.push_back(nevekOf(sema, C));
    return v;
  };
  // Every name of R is in some component.
  const auto lefed = [&](const SzintezisT& s) {
    IdSet u;
    for (const IdSet& C : s.vagasok) u = idUnio(u, C);
    return u == R(sema);
  };

  const SzintezisT s3 = szintezis3NF(sema, fedes);
  ASSERT_TRUE(lefed(s3));
  EXPECT_EQ(kFuggosegorzo, megoriz(vagasok(s3), F));
  EXPECT_TRUE(chase(vagasok(s3), F).vesztesegmentes());
  for (const IdSet& C : s3.vagasok) {
    const NormalFormT nf = normalForma(closures, C, sema.n, 100000);
    EXPECT_TRUE(nf.forma == NormalFormaT::k3NF || nf.forma == NormalFormaT::kBCNF)
        << halmazSzoveg(sema, C);
    if (C.size() <= 10) {
      EXPECT_GE(course_ref::normalForma(nevekOf(sema, C), F), 3);
    }
  }

  const SzintezisT b = bontasBCNF(sema, fedes, 100000);
  ASSERT_TRUE(lefed(b));
  EXPECT_TRUE(b.korlatos.empty());
  EXPECT_TRUE(chase(vagasok(b), F).vesztesegmentes());
  for (const IdSet& C : b.vagasok) {
    EXPECT_EQ(NormalFormaT::kBCNF, normalForma(closures, C, sema.n, 100000).forma)
        << halmazSzoveg(sema, C);
    if (C.size() <= 10) {
      EXPECT_EQ(4, course_ref::normalForma(nevekOf(sema, C), F));
    }
  }
  // The lost dependencies are exactly those the decomposition does not preserve.
  for (const IdFuggosegT& f : osszevon(fedes)) {
    const bool elveszett =
        std::find(b.elveszett.begin(), b.elveszett.end(), f) != b.elveszett.end();
    EXPECT_EQ(elveszett, !course_ref::kovetkezik(
                             [&] {
                               FuggosegSetT P;
                               for (const IdSet& C : b.vagasok) {
                                 FuggosegSetT p = course_ref::vetulet(nevekOf(sema, C), F);
                                 P.splice(P.end(), p);
                               }
                               return P;
                             }(),
                             {nevekOf(sema, f.X), nevekOf(sema, f.Y)}))
        << fuggosegSzoveg(sema, f);
  }
  EXPECT_EQ(b.elveszett.empty() ? kFuggosegorzo : kNemFuggosegorzo, megoriz(vagasok(b), F));
}

// check key: the claim holds exactly for the keys of the definition, and every witness can be
// checked on its own (the closure and what it misses; a smaller set that is a superkey).
TEST(CourseCheck, KeyClaimsAgreeWithTheDefinition) {
  VeletlenT v(20261216);
  int tanuk[3] = {};  // holds, not a superkey, not minimal: the schemas must reach all three
  for (int eset = 0; eset < 300; ++eset) {
    const std::string input = v.bemenet();
    SCOPED_TRACE(input);
    const SemaT sema = semaOfText(input);
    const FuggosegSetT F = fNevesen(sema);
    const AttributumSetT Rn = nevekOf(sema, R(sema));
    const std::vector<AttributumSetT> kulcsok = course_ref::kulcsok(Rn, F);
    SchemaClosure closures(sema.F, sema.n);
    for (int proba = 0; proba < 6; ++proba) {
      IdSet X;
      for (AttrId a = 0; a < sema.n; ++a) {
        if (v.egesz(0, 2) != 0) X.push_back(a);
      }
      const AttributumSetT Xn = nevekOf(sema, X);
      const KulcsAllitasT k = kulcsAllitas(closures, R(sema), X, false);
      const bool kulcs = std::find(kulcsok.begin(), kulcsok.end(), Xn) != kulcsok.end();
      ASSERT_EQ(kulcs, k.teljesul()) << dump(std::vector<AttributumSetT>{Xn});
      const AttributumSetT zart = course_ref::lezaras(F, Xn);
      const bool szuper = zart == Rn;
      ASSERT_EQ(szuper, kulcsAllitas(closures, R(sema), X, true).teljesul());
      if (kulcs) {
        ++tanuk[0];
      } else if (!szuper) {
        ++tanuk[1];
        ASSERT_EQ(zart, nevekOf(sema, k.lezart));
        AttributumSetT hianyzo;
        std::set_difference(Rn.begin(), Rn.end(), zart.begin(), zart.end(),
                            std::inserter(hianyzo, hianyzo.end()));
        ASSERT_EQ(hianyzo, nevekOf(sema, k.hianyzo));
      } else {
        ++tanuk[2];
        ASSERT_TRUE(k.felesleges);
        AttributumSetT kisebb = Xn;
        kisebb.erase(std::string(sema.nevek[*k.felesleges]));
        ASSERT_EQ(Rn, course_ref::lezaras(F, kisebb));
      }
    }
  }
  for (const int db : tanuk) EXPECT_GT(db, 10);
}

// check closure: the claim holds exactly when it is the closure of the definition; the names
// missing and too many are the differences, and the derivation of a missing name fires in
// order from X and brings the name in.
TEST(CourseCheck, ClosureClaimsAgreeWithTheDefinition) {
  VeletlenT v(20261217);
  int tanuk[3] = {};  // holds, a missing name derived, only names too many
  for (int eset = 0; eset < 300; ++eset) {
    const std::string input = v.bemenet();
    SCOPED_TRACE(input);
    const SemaT sema = semaOfText(input);
    const FuggosegSetT F = fNevesen(sema);
    for (int proba = 0; proba < 4; ++proba) {
      IdSet X;
      for (AttrId a = 0; a < sema.n; ++a) {
        if (v.egesz(0, 2) == 0) X.push_back(a);
      }
      const AttributumSetT zart = course_ref::lezaras(F, nevekOf(sema, X));
      // A claim near the closure: each name of R in it unless a coin says otherwise.
      IdSet allitott;
      for (AttrId a = 0; a < sema.n; ++a) {
        const bool benne = zart.count(std::string(sema.nevek[a])) > 0;
        if (benne != (v.egesz(0, 5) == 0)) allitott.push_back(a);
      }
      const LezarasAllitasT k = lezarasAllitas(sema, X, allitott);
      const AttributumSetT Cn = nevekOf(sema, allitott);
      ASSERT_EQ(zart == Cn, k.teljesul());
      AttributumSetT hianyzo, tobblet;
      std::set_difference(zart.begin(), zart.end(), Cn.begin(), Cn.end(),
                          std::inserter(hianyzo, hianyzo.end()));
      std::set_difference(Cn.begin(), Cn.end(), zart.begin(), zart.end(),
                          std::inserter(tobblet, tobblet.end()));
      ASSERT_EQ(hianyzo, nevekOf(sema, k.hianyzo));
      ASSERT_EQ(tobblet, nevekOf(sema, k.tobblet));
      ASSERT_EQ(!hianyzo.empty(), k.levezetett.has_value());
      if (k.teljesul()) {
        ++tanuk[0];
      } else if (k.levezetett) {
        ++tanuk[1];
        IdSet Z = X;
        for (const std::uint32_t g : k.levezetes) {
          ASSERT_TRUE(idResze(sema.F[g].X, Z));
          Z = idUnio(Z, sema.F[g].Y);
        }
        ASSERT_TRUE(std::binary_search(Z.begin(), Z.end(), *k.levezetett));
      } else {
        ++tanuk[2];
      }
    }
  }
  for (const int db : tanuk) EXPECT_GT(db, 10);
}

TEST(CourseSynthesis, TextbookExamples) {
  const char* kCases[] = {
      "\nA -> B, C\nC, D -> E\nB -> D\nE -> A\n",
      "\nA, B -> C\nC -> B\n",   // BCNF loses A, B -> C
      "A, B, C, D\n\nA -> B\n",  // the key component {A, C, D} is added
      "\n-> A\nA -> B\n",
      "A, B, C\n\n",
  };
  for (const char* c : kCases) szintezisTulajdonsagok(c);
}

TEST(CourseSynthesis, ThreeNFAddsAKeyAndBCNFListsWhatItLoses) {
  SemaT sema = semaOfText("A, B, C, D\n\nA -> B\n");
  SzintezisT s = szintezis3NF(sema, minimalisFedes(sema.F, sema.n));
  EXPECT_EQ("A, B\nA, C, D\n\nA -> B\n", bemenetkent(sema, s));
  EXPECT_TRUE(s.kulcs_hozzaadva);
  sema = semaOfText("\nA, B -> C\nC -> B\n");
  s = bontasBCNF(sema, minimalisFedes(sema.F, sema.n), 100);
  EXPECT_EQ("B, C\nA, C\n\nC -> B\nA, B -> C\n", bemenetkent(sema, s));
  EXPECT_EQ("A, B -> C", dump(sema, s.elveszett));
}

TEST(CourseSynthesis, RandomSchemasHaveTheProperties) {
  VeletlenT v(7);
  for (int eset = 0; eset < 150; ++eset) szintezisTulajdonsagok(v.bemenet());
}

}  // namespace

}  // namespace dekompviz
