// The property of every kind of exercise (src/analysis/exercise.h) for the first thousand
// numbers of each size, each exercise read back as every program reads it and judged by the
// definitions of tests/reference/; and the outcomes of a kind with two mixed by the number.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "analysis/exercise.h"
#include "exercise_util.h"
#include "kit/exercise_answer.h"

namespace dekompviz {

namespace {

using course::feladatBemenet;
using exercise_util::hiba;
using exercise_util::kFajtak;
using exercise_util::kMeretek;
using exercise_util::nev;

// The outcomes each kind is made for, every one of them met among the numbers.
std::set<KimenetT> kimenetei(FeladatFajtaT fajta) {
  switch (fajta) {
    case FeladatFajtaT::kMegorzes:
      return {KimenetT::kElveszett, KimenetT::kAtvezetett};
    case FeladatFajtaT::kVesztesegmentes:
      return {KimenetT::kVesztesegmentes, KimenetT::kVeszteseges};
    case FeladatFajtaT::kSzintezis:
      return {KimenetT::kKulcsKomponens, KimenetT::kBennfoglalt};
    case FeladatFajtaT::kKulcsok:
    case FeladatFajtaT::kFedes:
    case FeladatFajtaT::kNormalForma:
      break;
  }
  return {KimenetT::kEgyetlen};
}

TEST(Exercise, AThousandNumbersOfEveryKindAndSizeHaveTheirProperty) {
  constexpr std::uint64_t kNumbers = 1000;
  for (const FeladatFajtaT fajta : kFajtak) {
    for (const FeladatMeretT meret : kMeretek) {
      std::set<KimenetT> latott;
      for (std::uint64_t number = 0; number < kNumbers; ++number) {
        const FeladatT f = feladat(fajta, meret, number);
        latott.insert(f.kimenet);
        const std::string h = hiba(f);
        if (!h.empty()) ADD_FAILURE() << nev(f) << ": " << h << "\n" << feladatBemenet(f);
      }
      EXPECT_TRUE(kimenetei(fajta) == latott) << fajtaNev(fajta) << " " << meretNev(meret);
    }
  }
}

}  // namespace

}  // namespace dekompviz
