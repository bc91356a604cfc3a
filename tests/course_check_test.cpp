// Tests of the checks of a student's answer (src/analysis/*_check): whether two lists are
// equivalent, whether a list is a minimal cover, and whether the components are a lossless,
// preserving decomposition in a normal form. Each verdict is compared with the definitions of
// tests/reference (course_reference, the literal preservation test, the hand chase) on random
// schemas from fixed start values, and every witness given is verified on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/cover.h"
#include "analysis/cover_check.h"
#include "analysis/decomposition_check.h"
#include "analysis/equivalence_check.h"
#include "chase_reference.h"
#include "course_ids.h"
#include "course_reference.h"
#include "course_test_util.h"
#include "literal.h"

namespace dekompviz {

namespace {

using course_ref::csereUtanIs;
using course_ref::nevesen;

// The merged convention by its definition: equivalent, and no name of either side and no whole
// dependency can go while the list stays equivalent.
bool minimalisOsszevont(const SemaT& sema, const std::vector<IdFuggosegT>& F,
                        const std::vector<IdFuggosegT>& G) {
  if (!course_ref::ekvivalens(nevesen(sema, F), nevesen(sema, G))) return false;
  for (size_t g = 0; g < G.size(); ++g) {
    for (const AttrId a : G[g].X) {
      if (csereUtanIs(sema, G, g, IdFuggosegT{idKulonbseg(G[g].X, {a}), G[g].Y})) return false;
    }
    for (const AttrId b : G[g].Y) {
      if (csereUtanIs(sema, G, g, IdFuggosegT{G[g].X, idKulonbseg(G[g].Y, {b})})) return false;
    }
    if (csereUtanIs(sema, G, g, std::nullopt)) return false;
  }
  return true;
}

// A list near F's minimal cover: the cover itself, or with one change that may or may not keep
// it minimal (a dependency added, left out, widened on the left, merged on the right, or a
// duplicate).
std::vector<IdFuggosegT> fedesKozeleben(const SemaT& sema, VeletlenT& v) {
  std::vector<IdFuggosegT> G = minimalisFedes(sema.F, sema.n);
  const auto nev = [&] { return static_cast<AttrId>(v.egesz(0, static_cast<int>(sema.n) - 1)); };
  const auto valamelyik = [&] {
    return static_cast<size_t>(v.egesz(0, static_cast<int>(G.size()) - 1));
  };
  switch (v.egesz(0, 5)) {
    case 0:
      break;
    case 1:
      G.push_back({{nev()}, {nev()}});
      break;
    case 2:
      if (!G.empty()) G.erase(G.begin() + static_cast<std::ptrdiff_t>(valamelyik()));
      break;
    case 3:
      if (!G.empty()) {
        IdFuggosegT& f = G[valamelyik()];
        f.X = idUnio(f.X, {nev()});
      }
      break;
    case 4:
      G = osszevon(G);
      if (!G.empty() && v.egesz(0, 1) == 0) {
        IdFuggosegT& f = G[valamelyik()];
        f.Y = idUnio(f.Y, {nev()});
      }
      break;
    default:
      if (!G.empty()) G.push_back(G[valamelyik()]);
      break;
  }
  return G;
}

TEST(CheckEquivalence, AgreesWithTheDefinitionAndEveryWitnessHolds) {
  VeletlenT v(20261218);
  int tanuk[3] = {};  // equivalent, F's dependency not implied, G's not implied
  for (int eset = 0; eset < 400; ++eset) {
    const std::string input = v.bemenet();
    SCOPED_TRACE(input);
    const SemaT sema = semaOfText(input);
    const std::vector<IdFuggosegT> G = fedesKozeleben(sema, v);
    SCOPED_TRACE(dump(sema, G));
    const FuggosegSetT Fn = fNevesen(sema);
    const FuggosegSetT Gn = nevesen(sema, G);
    const EkvivalenciaT e = ekvivalencia(sema.F, G, sema.n);
    ASSERT_EQ(course_ref::ekvivalens(Fn, Gn), e.teljesul());
    if (e.teljesul()) {
      ++tanuk[0];
      continue;
    }
    const NemKovetkezikT& t = *e.tanu;
    ++tanuk[t.G_bol ? 2 : 1];
    const IdFuggosegT& f = t.G_bol ? G[t.index] : sema.F[t.index];
    const FuggosegSetT& masik = t.G_bol ? Fn : Gn;
    ASSERT_FALSE(course_ref::kovetkezik(masik, nevesen(sema, f)));
    ASSERT_EQ(course_ref::lezaras(masik, nevekOf(sema, f.X)), nevekOf(sema, t.lezart));
    ASSERT_EQ(idKulonbseg(f.Y, t.lezart), t.hianyzo);
    // The first in file order: F's before it, or all of F and G's before it, are implied.
    for (size_t i = 0; i < (t.G_bol ? sema.F.size() : t.index); ++i) {
      ASSERT_TRUE(course_ref::kovetkezik(Gn, nevesen(sema, sema.F[i])));
    }
    for (size_t i = 0; t.G_bol && i < t.index; ++i) {
      ASSERT_TRUE(course_ref::kovetkezik(Fn, nevesen(sema, G[i])));
    }
  }
  for (const int db : tanuk) EXPECT_GT(db, 10);
}

TEST(CheckCover, AgreesWithTheDefinitionInBothConventions) {
  VeletlenT v(20261219);
  int hibak[6] = {};  // per FedesHibaT: every kind of witness must come up
  for (int eset = 0; eset < 600; ++eset) {
    const std::string input = v.bemenet();
    SCOPED_TRACE(input);
    const SemaT sema = semaOfText(input);
    const std::vector<IdFuggosegT> G = fedesKozeleben(sema, v);
    SCOPED_TRACE(dump(sema, G));
    for (const bool osszevont : {false, true}) {
      SCOPED_TRACE(osszevont ? "merged" : "single");
      const FedesAllitasT k = fedesAllitas(sema.F, G, sema.n, osszevont);
      const bool want = osszevont ? minimalisOsszevont(sema, sema.F, G)
                                  : course_ref::minimalisFedes(fNevesen(sema), nevesen(sema, G));
      ASSERT_EQ(want, k.teljesul());
      ++hibak[static_cast<int>(k.hiba)];
      if (k.teljesul()) continue;
      const FuggosegSetT Gn = nevesen(sema, G);
      switch (k.hiba) {
        case FedesHibaT::kNemEkvivalens:
          ASSERT_FALSE(course_ref::ekvivalens(fNevesen(sema), Gn));
          break;
        case FedesHibaT::kTobbNevJobb:
          ASSERT_FALSE(osszevont);
          ASSERT_GT(G[k.index].Y.size(), 1U);
          break;
        case FedesHibaT::kFeleslegesBal: {
          const IdSet T = idKulonbseg(G[k.index].X, {*k.nev});
          ASSERT_NE(T, G[k.index].X);
          ASSERT_TRUE(csereUtanIs(sema, G, k.index, IdFuggosegT{T, G[k.index].Y}));
          ASSERT_EQ(course_ref::lezaras(Gn, nevekOf(sema, T)), nevekOf(sema, k.lezart));
          break;
        }
        case FedesHibaT::kFeleslegesJobb:
          ASSERT_TRUE(osszevont);
          ASSERT_TRUE(csereUtanIs(sema, G, k.index,
                                  IdFuggosegT{G[k.index].X, idKulonbseg(G[k.index].Y, {*k.nev})}));
          break;
        case FedesHibaT::kRedundans: {
          ASSERT_TRUE(csereUtanIs(sema, G, k.index, std::nullopt));
          FuggosegSetT nelkule = Gn;
          nelkule.erase(std::next(nelkule.begin(), static_cast<std::ptrdiff_t>(k.index)));
          ASSERT_EQ(course_ref::lezaras(nelkule, nevekOf(sema, G[k.index].X)),
                    nevekOf(sema, k.lezart));
          break;
        }
        case FedesHibaT::kNincs:
          break;
      }
    }
  }
  for (const int db : hibak) EXPECT_GT(db, 5);
}

// The conditions fail in their order, on the lists of a textbook example: F = {AB -> C,
// C -> D, D -> B, D -> E}, whose covers are not unique, not even in size.
TEST(CheckCover, TextbookWitnesses) {
  const std::string F = "A, B, C, D, E\n\nA, B -> C\nC -> D\nD -> B\nD -> E\n";
  const struct {
    const char* G;
    bool osszevont;
    FedesHibaT hiba;
    size_t index;
    const char* nev;
  } kCases[] = {
      {"A, B -> C; C -> D; D -> B; D -> E", false, FedesHibaT::kNincs, 0, ""},
      {"A, B -> D; A, D -> C; C -> D; D -> B; D -> E", false, FedesHibaT::kNincs, 0, ""},
      {"A, B -> C; C -> D; D -> B, E", false, FedesHibaT::kTobbNevJobb, 2, ""},
      {"A, B -> C; C -> D; D -> B, E", true, FedesHibaT::kNincs, 0, ""},
      {"A, B -> C; C -> D; D -> B", false, FedesHibaT::kNemEkvivalens, 0, ""},
      {"A, B, C -> C; A, B -> C; C -> D; D -> B; D -> E", false, FedesHibaT::kFeleslegesBal, 0,
       "A"},
      {"A, C -> D; A, B -> C; C -> D; D -> B; D -> E", false, FedesHibaT::kFeleslegesBal, 0, "A"},
      {"A, B -> C; C -> D, B; D -> B; D -> E", true, FedesHibaT::kFeleslegesJobb, 1, "B"},
      {"A, B -> C; C -> D; D -> B; D -> E; C -> E", false, FedesHibaT::kRedundans, 4, ""},
      {"A, B -> C; C -> D; D -> B; D -> E; D -> B", false, FedesHibaT::kRedundans, 2, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.G);
    std::string g = "\n" + std::string(c.G) + "\n";
    std::replace(g.begin(), g.end(), ';', '\n');
    const SemaT sema = semaOfText(F);
    ForrasT masik;
    readSourceBytes(g, masik);
    const auto G = std::get<std::vector<IdFuggosegT>>(fuggosegekSemaban(sema, masik.bemenet));
    const FedesAllitasT k = fedesAllitas(sema.F, G, sema.n, c.osszevont);
    EXPECT_EQ(c.hiba, k.hiba);
    if (k.hiba == FedesHibaT::kNincs || k.hiba == FedesHibaT::kNemEkvivalens) continue;
    EXPECT_EQ(c.index, k.index);
    EXPECT_EQ(c.nev, k.nev ? std::string(sema.nevek[*k.nev]) : "");
  }
}

// A name of the claim file that R does not hold is an error of the claim, found in file order.
TEST(CheckCover, ClaimFileNamesOutsideTheSchema) {
  const SemaT sema = semaOfText("A, B\n\nA -> B\n");
  ForrasT masik;
  readSourceBytes("Q, A\n\nA -> B\nB -> C\nD -> A\n", masik);
  const auto G = fuggosegekSemaban(sema, masik.bemenet);
  ASSERT_TRUE(std::holds_alternative<std::string_view>(G));
  EXPECT_EQ("C", std::get<std::string_view>(G));  // the component's Q is not part of the claim
}

TEST(CheckDecomposition, AgreesWithTheDefinitionsAndEveryWitnessHolds) {
  VeletlenT v(20261220);
  int lattak[4] = {};  // holds, lossy, a dependency lost, a component below the form
  for (int eset = 0; eset < 400; ++eset) {
    const std::string input = v.bemenet();
    SCOPED_TRACE(input);
    ForrasT forras;
    readSourceBytes(input, forras);
    const SemaT sema = semaOf(forras.bemenet);
    const FuggosegSetT F = fNevesen(sema);
    VagasokT vagasok;
    for (const IdSet& C : sema.vagasok) vagasok.push_back(nevekOf(sema, C));
    const std::vector<IdFuggosegT> fedes = minimalisFedes(sema.F, sema.n);
    for (const NormalFormaT cel : {NormalFormaT::k3NF, NormalFormaT::kBCNF}) {
      const SzetvagasAllitasT k =
          szetvagasAllitas(forras.bemenet, sema, fedes, cel, true, size_t{1} << 20);
      ASSERT_TRUE(k.eldontetlen.empty());
      // Lossless: the hand chase, over components that hold every name of R.
      AttributumSetT unio;
      for (const AttributumSetT& C : vagasok) unio.insert(C.begin(), C.end());
      const bool fed = unio.size() == sema.n;
      ASSERT_EQ(fed && literal::chase(vagasok, F).vesztesegmentes, k.vesztesegmentes());
      ASSERT_EQ(nevekOf(sema, k.nem_fedett).size(), sema.n - unio.size());
      // Preserving: the first lost dependency in file order, with Z as the textbook grows it.
      std::optional<size_t> elso;
      for (size_t i = 0; i < sema.F.size() && !elso; ++i) {
        const AttributumSetT Z = literal::novel(vagasok, F, nevekOf(sema, sema.F[i].X));
        if (!MyIsSubSet(nevekOf(sema, sema.F[i].Y), Z)) elso = i;
      }
      ASSERT_EQ(elso, k.elveszett);
      if (elso) {
        ASSERT_EQ(literal::novel(vagasok, F, nevekOf(sema, sema.F[*elso].X)), nevekOf(sema, k.Z));
        ASSERT_EQ(idKulonbseg(sema.F[*elso].Y, k.Z), k.hianyzik);
      }
      // The normal form of every component, and each violation on its own.
      const int kell = cel == NormalFormaT::kBCNF ? 4 : 3;
      size_t r = 0;
      for (size_t c = 0; c < vagasok.size(); ++c) {
        const bool jo = course_ref::normalForma(vagasok[c], F) >= kell;
        ASSERT_EQ(jo, r == k.rossz.size() || k.rossz[r].vagas != c) << "R" << c + 1;
        if (jo) continue;
        const IdFuggosegT& t = k.rossz[r++].tanu;
        ASSERT_TRUE(idResze(t.X, sema.vagasok[c]) && idResze(t.Y, sema.vagasok[c]));
        ASSERT_FALSE(idResze(t.Y, t.X));
        ASSERT_TRUE(course_ref::kovetkezik(F, nevesen(sema, t)));
        ASSERT_FALSE(MyIsSubSet(vagasok[c], course_ref::lezaras(F, nevekOf(sema, t.X))));
        if (cel == NormalFormaT::k3NF) {
          for (const AttributumSetT& K : course_ref::kulcsok(vagasok[c], F)) {
            for (const AttrId a : t.Y) ASSERT_EQ(0U, K.count(std::string(sema.nevek[a])));
          }
        }
      }
      ASSERT_EQ(r, k.rossz.size());
      if (k.teljesul()) ++lattak[0];
      if (!k.vesztesegmentes()) ++lattak[1];
      if (!k.megorzo()) ++lattak[2];
      if (!k.rossz.empty()) ++lattak[3];
    }
  }
  for (const int db : lattak) EXPECT_GT(db, 10);
}

// A limit too small for a component's projection leaves the claim undecided, never false.
TEST(CheckDecomposition, TheLimitLeavesTheClaimUndecided) {
  std::string input;
  for (int i = 0; i < 12; ++i) input += (i ? ", " : "") + std::string{static_cast<char>('A' + i)};
  input += "\n\n";
  for (int i = 0; i < 12; ++i) {
    input += std::string{static_cast<char>('A' + i)} + " -> " +
             std::string{static_cast<char>('A' + (i + 1) % 12)} + "\n";
  }
  ForrasT forras;
  readSourceBytes(input, forras);
  const SemaT sema = semaOf(forras.bemenet);
  const std::vector<IdFuggosegT> fedes = minimalisFedes(sema.F, sema.n);
  const SzetvagasAllitasT bounded =
      szetvagasAllitas(forras.bemenet, sema, fedes, NormalFormaT::kBCNF, false, 1);
  const SzetvagasAllitasT whole =
      szetvagasAllitas(forras.bemenet, sema, fedes, NormalFormaT::kBCNF, false, 20000);
  EXPECT_TRUE(whole.teljesul());
  EXPECT_FALSE(bounded.hamis());
  EXPECT_FALSE(bounded.eldontetlen.empty());
}

}  // namespace

}  // namespace dekompviz
