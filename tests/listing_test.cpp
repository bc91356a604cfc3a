/*
 * Compares the whole text that kiiras writes, byte by byte: both headings, the comma after each
 * name and the blank line between the parts.
 */
#include "core/listing.h"

#include <gtest/gtest.h>

#include <sstream>

#include "test_util.h"

namespace dekompviz {

// A component without names still takes a line, so "|A" prints a blank line and then "A,".
TEST(Kiiras, PrintsComponentsThenDependenciesInMemoryOrder) {
  const struct {
    const char* name;
    VagasokT v;
    FuggosegSetT f;
    const char* want;
  } kCases[] = {
      {"example", vagasok("A, B, C | C, D"), deps("C -> D; B -> C; A -> B"),
       "Vagasok:\nA,B,C,\nC,D,\n\nfuggosegek:\nC, -> D,\nB, -> C,\nA, -> B,\n"},
      {"empty", {}, {}, "Vagasok:\n\nfuggosegek:\n"},
      {"empty sides", {}, deps("->"), "Vagasok:\n\nfuggosegek:\n -> \n"},
      {"empty component", vagasok("|A"), {}, "Vagasok:\n\nA,\n\nfuggosegek:\n"},
      {"sorted and deduplicated", vagasok("C, B, A, B"), {}, "Vagasok:\nA,B,C,\n\nfuggosegek:\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out;
    kiiras(c.v, c.f, out);
    EXPECT_EQ(c.want, out.str());
  }
}

}  // namespace dekompviz
