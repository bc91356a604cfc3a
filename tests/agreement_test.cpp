// The tool's analysis against the literal pass loop and against the definition through
// projections, on many small random inputs from a fixed generator.
#include <gtest/gtest.h>

#include <random>

#include "closure.h"
#include "literal.h"
#include "preservation.h"
#include "test_util.h"

namespace {

AttributumSetT randomSet(std::mt19937& rng, int n_attrs, int max_size) {
  AttributumSetT s;
  const int size = std::uniform_int_distribution<int>(0, max_size)(rng);
  for (int i = 0; i < size; ++i) {
    s.insert(std::string(1, static_cast<char>('A' + rng() % n_attrs)));
  }
  return s;
}

}  // namespace

TEST(Agreement, SmallRandomInputs) {
  std::mt19937 rng(20261215);
  for (int round = 0; round < 3000; ++round) {
    const int n_attrs = 2 + static_cast<int>(rng() % 6);
    VagasokT v;
    for (int i = static_cast<int>(rng() % 5); i > 0; --i) v.push_back(randomSet(rng, n_attrs, 4));
    FuggosegSetT F;
    for (int i = static_cast<int>(rng() % 8); i > 0; --i) {
      F.push_front(FuggosegT{randomSet(rng, n_attrs, 3), randomSet(rng, n_attrs, 2)});
    }
    std::string trace = "R:";
    for (const auto& R : v) trace += " [" + dump(R) + "]";
    SCOPED_TRACE(trace + " F: " + dump(F));

    const bool want = literal::megoriz(v, F);
    ASSERT_EQ(want, literal::megorizProjekciokkal(v, F));
    ASSERT_EQ(want ? kFuggosegorzo : kNemFuggosegorzo, megoriz(v, F));
    const AttributumSetT X = randomSet(rng, n_attrs, 3);
    ASSERT_EQ(dump(literal::lezaras(F, X)), dump(lezaras(F, X)));
  }
}
