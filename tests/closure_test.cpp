#include "core/closure.h"

#include <gtest/gtest.h>

#include "literal.h"
#include "test_util.h"

namespace dekompviz {

TEST(Lezaras, ClosureTable) {
  const struct {
    const char* F;
    const char* X;
    const char* want;
  } kCases[] = {
      {"", "A, B", "A,B,"},
      {"", "", ""},
      {"-> A; A -> B", "", "A,B,"},  // empty left side fires in the first sweep
      {"A -> B; B -> A", "A", "A,B,"},
      {"A -> B; A -> B", "A", "A,B,"},
      {"A -> B; B -> C; C -> D", "A", "A,B,C,D,"},
      {"C -> D; B -> C; A -> B", "A", "A,B,C,D,"},
      {"A, B -> C", "A", "A,"},
      {"A, B -> C; A -> B", "A", "A,B,C,"},
      {"A -> B", "C, Q", "C,Q,"},
      {"A ->", "A", "A,"},
      {"AB -> C", "A, B", "A,B,"},  // AB is one name
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.F) + " from " + c.X);
    const FuggosegSetT F = deps(c.F);
    EXPECT_EQ(c.want, dump(lezaras(F, attrs(c.X))));
    EXPECT_EQ(c.want, dump(literal::lezaras(F, attrs(c.X))));
  }
}

TEST(Lezaras, LongChainHasNoSweepLimit) {
  // Each sweep of the textbook closure adds one link of this chain: far more sweeps than a
  // fixed table of sets would allow.
  constexpr int kN = 60000;
  FuggosegSetT F;
  for (int i = 0; i < kN; ++i) {
    F.push_back(FuggosegT{{"A" + std::to_string(i)}, {"A" + std::to_string(i + 1)}});
  }
  EXPECT_EQ(size_t{kN + 1}, lezaras(F, {"A0"}).size());
}

}  // namespace dekompviz
