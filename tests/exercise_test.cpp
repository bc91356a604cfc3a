// Tests of the exercises (src/analysis/exercise.h) and their answer keys
// (src/kit/exercise_answer.h): the exact bytes of pinned numbers, the number stream they come
// from, the fixed exercises, and the answer keys of a hundred numbers of every kind against the
// definitions. The thousand numbers of every kind are tests/exercise_numbers_test.cpp.
#include "analysis/exercise.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chase_reference.h"
#include "core/split_mix.h"
#include "course_reference.h"
#include "exercise_util.h"
#include "kit/exercise_answer.h"
#include "literal.h"

namespace dekompviz {

namespace {

using course::feladatBemenet;
using exercise_util::hiba;
using exercise_util::kFajtak;
using exercise_util::kMeretek;
using exercise_util::nev;
using exercise_util::olvas;
using exercise_util::OlvasottT;

// The same kind, size and number give these bytes on every machine and in every build: numbers from
// both ends of the range, both sizes, both outcomes of a kind with two.
TEST(Exercise, SameNumberSameBytes) {
  const struct {
    FeladatFajtaT fajta;
    FeladatMeretT meret;
    std::uint64_t number;
    // Component lines come first, then a blank line, then the dependencies, one to a line. The
    // key, cover and synthesis cases have a single component line, the whole schema; the other
    // kinds list a decomposition.
    const char* bemenet;
  } kCases[] = {
      {FeladatFajtaT::kKulcsok, FeladatMeretT::kKicsi, 0,
       "A, B, C, D, E\n\nD -> A\nD -> C\nA, B -> C\nA, E -> B\nA, B -> E\n"},
      {FeladatFajtaT::kFedes, FeladatMeretT::kKicsi, 1,
       "A, B, C, D, E, F\n\nC, E -> A\nA -> D\nC -> B\nC -> E\nA, C -> D, F\nB, E -> A, F\n"},
      {FeladatFajtaT::kNormalForma, FeladatMeretT::kKozepes, 42,
       "lab, mark, phone, unit\nemail, fee, kind, lab, phone, zip\nfee, mark, phone\n\n"
       "kind -> unit\nmark, unit -> fee\nlab -> kind, mark\nfee, mark -> lab\nfee -> unit\n"
       "mark -> email\nkind -> mark, phone\nemail, phone, unit -> lab\n"},
      {FeladatFajtaT::kMegorzes, FeladatMeretT::kKicsi, UINT64_MAX,
       "A, B, D, E\nA, C, D\nB, C, D\n\nE -> D\nE -> A, B\nB, C -> A, E\n"},
      {FeladatFajtaT::kMegorzes, FeladatMeretT::kKicsi, 3,
       "B, E, F\nA, C, D, E\nB, D, E\n\nB -> F\nE -> B\nE -> A, F\nB, F -> E\nA, D -> E\n"},
      {FeladatFajtaT::kVesztesegmentes, FeladatMeretT::kKicsi, 7,
       "C, D, E\nA, B, C, E\n\nB, E -> C, D\nD -> A\nA, C -> B\n"},
      {FeladatFajtaT::kVesztesegmentes, FeladatMeretT::kKozepes, 2026,
       "grade, job\nbank, grade, lab, mark\ngrade, name, phone, staff, year\n\n"
       "mark, year -> name\nstaff -> lab, year\njob, name -> phone\ngrade -> job\nyear -> job\n"
       "job, lab -> staff\njob -> grade\nlab, mark -> grade\n"},
      {FeladatFajtaT::kSzintezis, FeladatMeretT::kKozepes, 5,
       "dept, grade, kind, phone, unit, week, xp, zip\n\nzip -> kind\ngrade, unit, xp -> kind\n"
       "unit, zip -> dept\ngrade, unit -> dept, phone\nphone, week -> zip\nphone -> kind\n"
       "unit -> phone\nweek -> grade\n"},
  };
  // The text is compared as a whole, so a change in the order of names, components or dependencies
  // fails here even when the schema means the same.
  for (const auto& c : kCases) {
    const FeladatT f = feladat(c.fajta, c.meret, c.number);
    SCOPED_TRACE(nev(f));
    EXPECT_EQ(c.bemenet, feladatBemenet(f));
  }
}

// The fixed exercises, which no number of the tests reaches, have their property too.
TEST(Exercise, FixedExercisesHaveTheirProperty) {
  // A kind with one outcome appears once with kEgyetlen, a kind with two appears once for each:
  // nine rows, in both sizes, give eighteen fixed exercises.
  const struct {
    FeladatFajtaT fajta;
    KimenetT kimenet;
  } kCases[] = {
      {FeladatFajtaT::kKulcsok, KimenetT::kEgyetlen},
      {FeladatFajtaT::kFedes, KimenetT::kEgyetlen},
      {FeladatFajtaT::kNormalForma, KimenetT::kEgyetlen},
      {FeladatFajtaT::kMegorzes, KimenetT::kElveszett},
      {FeladatFajtaT::kMegorzes, KimenetT::kAtvezetett},
      {FeladatFajtaT::kVesztesegmentes, KimenetT::kVesztesegmentes},
      {FeladatFajtaT::kVesztesegmentes, KimenetT::kVeszteseges},
      {FeladatFajtaT::kSzintezis, KimenetT::kKulcsKomponens},
      {FeladatFajtaT::kSzintezis, KimenetT::kBennfoglalt},
  };
  for (const auto& c : kCases) {
    for (const FeladatMeretT meret : kMeretek) {
      // The wanted outcome is passed in place of a number, so it is chosen directly and not found
      // by trying numbers.
      const FeladatT f = tartalekFeladat(c.fajta, meret, c.kimenet);
      // The trace carries the whole input, because no number was given here from which a reader
      // could make the exercise again.
      SCOPED_TRACE(nev(f) + "\n" + feladatBemenet(f));
      EXPECT_EQ(0U, f.proba);
      // Two separate judgements must agree: erdekes, declared outside these helpers, and hiba,
      // which reads the text back and applies the reference definitions.
      EXPECT_TRUE(erdekes(f));
      EXPECT_EQ("", hiba(f));
    }
  }
}

// The answer key says what the definitions say of the exercise.
TEST(Exercise, AnswerKeyAgreesWithTheDefinitions) {
  for (const FeladatFajtaT fajta : kFajtak) {
    for (const FeladatMeretT meret : kMeretek) {
      // Six kinds in two sizes with a hundred numbers each make 1200 answer keys.
      for (std::uint64_t number = 0; number < 100; ++number) {
        const FeladatT f = feladat(fajta, meret, number);
        // Declared before v, so it is destroyed after it and outlives the answer for the whole
        // loop body.
        ForrasT forras;
        const course::FeladatValaszT v = course::megold(f, forras);
        // The reference side works from its own reading of the exercise text, not from what megold
        // put together.
        const std::unique_ptr<OlvasottT> o = olvas(f);
        const std::string hol = nev(f);
        switch (fajta) {
          case FeladatFajtaT::kKulcsok:
            // Keys are compared by their count. The reference is given the union of the components
            // as the full schema.
            EXPECT_EQ(course_ref::kulcsok(exercise_util::R(o->v), o->F).size(),
                      v.jelentes->kulcsok->kulcsok.size())
                << hol;
            break;
          // A set of dependencies can have several minimal covers, so the answer is not compared
          // with one expected cover. It is turned from ids back into names, and the reference then
          // decides whether it is a minimal cover of o->F.
          case FeladatFajtaT::kFedes: {
            FuggosegSetT G;
            for (const IdFuggosegT& g : v.jelentes->fedes) {
              G.push_back({nevekOf(v.jelentes->sema, g.X), nevekOf(v.jelentes->sema, g.Y)});
            }
            EXPECT_TRUE(course_ref::minimalisFedes(o->F, G)) << hol;
            break;
          }
          case FeladatFajtaT::kNormalForma:
            // This has to stop the test on a mismatch, since the loop below uses one index for
            // both lists.
            ASSERT_EQ(o->v.size(), v.jelentes->normal.size()) << hol;
            for (size_t i = 0; i < o->v.size(); ++i) {
              const NormalFormaT forma = v.jelentes->normal[i].forma;
              // Puts the form on the number scale of course_ref::normalForma, where 3 means 3NF
              // but not BCNF and 4 means BCNF. Any form not named here counts as 1.
              const int szint = forma == NormalFormaT::kBCNF  ? 4
                                : forma == NormalFormaT::k3NF ? 3
                                : forma == NormalFormaT::k2NF ? 2
                                                              : 1;
              EXPECT_EQ(course_ref::normalForma(o->v[i], o->F), szint) << hol << " R" << i + 1;
            }
            break;
          case FeladatFajtaT::kMegorzes:
            // The answer counts lost dependencies while the reference gives a yes or no, so a
            // count of zero has to match "preserved".
            EXPECT_EQ(literal::megorizProjekciokkal(o->v, o->F), v.magyarazat->elveszett == 0)
                << hol;
            // The count must also fit the outcome the exercise was made for: kElveszett needs at
            // least one lost dependency, kAtvezetett needs none.
            EXPECT_EQ(f.kimenet == KimenetT::kElveszett, v.magyarazat->elveszett > 0) << hol;
            break;
          case FeladatFajtaT::kVesztesegmentes:
            // The reference runs its own chase on the named sets, so both possible verdicts are
            // checked against it.
            EXPECT_EQ(literal::chase(o->v, o->F).vesztesegmentes, v.magyarazat->vesztesegmentes())
                << hol;
            EXPECT_TRUE(v.nyommal) << hol;
            break;
          case FeladatFajtaT::kSzintezis:
            // Checked in one direction only. A kBennfoglalt exercise is chosen for a component
            // within another and may need an added key as well, so nothing can be said of the flag
            // there.
            if (f.kimenet == KimenetT::kKulcsKomponens) {
              EXPECT_TRUE(v.jelentes->szintezis3->kulcs_hozzaadva) << hol;
            }
            break;
        }
      }
    }
  }
}

TEST(SplitMix, FollowsSplitMix64) {
  // The first outputs for number 0, as the generator's authors publish them.
  SplitMix rng(0);
  // Each call advances the state, so the three values must be drawn in this order from a fresh
  // generator.
  EXPECT_EQ(0xE220A8397B1DCDAFULL, rng.next());
  EXPECT_EQ(0x6E789E6AA1B965F4ULL, rng.next());
  EXPECT_EQ(0x06C45D188009454FULL, rng.next());
}

TEST(SplitMix, BelowStaysBelowItsBound) {
  // The bounds run from 1, where 0 is the only result allowed, through one just above half of the
  // 64-bit range, to the largest value the type holds.
  const std::uint64_t kBounds[] = {1, 2, 3, 7, 100, (std::uint64_t{1} << 63) + 1, UINT64_MAX};
  // One generator with a fixed seed serves all the bounds, so a failure comes back the same on the
  // next run.
  SplitMix rng(12345);
  for (const std::uint64_t bound : kBounds) {
    SCOPED_TRACE(bound);
    for (int i = 0; i < 1000; ++i) EXPECT_LT(rng.below(bound), bound);
  }
  // Both ends belong to the range: with an excluded upper end, 7 to 7 would hold no value at all.
  EXPECT_EQ(7U, rng.between(7, 7));
}

TEST(Exercise, NamesOfKindsAndSizesReadBack) {
  // The round trip keeps the two directions in step: a name changed in one of them alone fails
  // here.
  for (const FeladatFajtaT fajta : kFajtak) EXPECT_EQ(fajta, fajtaNevbol(fajtaNev(fajta)));
  for (const FeladatMeretT meret : kMeretek) EXPECT_EQ(meret, meretNevbol(meretNev(meret)));
  // An unknown name must give a result that tests false, not fall back to some kind or size.
  EXPECT_FALSE(fajtaNevbol("key"));
  EXPECT_FALSE(meretNevbol("large"));
}

}  // namespace

}  // namespace dekompviz
