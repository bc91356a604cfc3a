/*
 * Checks the order and the set operations of attribute sets, and the traversal order of a
 * dependency list, by comparing printed text in which each name ends with a comma.
 */
#include "core/types.h"

#include <gtest/gtest.h>

#include "test_util.h"

namespace dekompviz {

TEST(AttributumSet, AscendsByUnsignedBytes) {
  // The byte E9 must sort last; compared as a signed char it would be negative and come before the
  // ASCII names.
  const AttributumSetT s = {"b", "B", "a", "AB", "A", "\xE9t", "z"};
  EXPECT_EQ("A,AB,B,a,b,z,\xE9t,", dump(s));
}

TEST(AttributumSet, SetOperations) {
  const struct {
    const char* a;
    const char* b;
    bool subset;
    const char* unio;
    const char* metszet;
  } kCases[] = {
      {"", "", true, "", ""},
      {"A", "", false, "A,", ""},
      {"", "A", true, "A,", ""},
      {"A, B", "A, B, C", true, "A,B,C,", "A,B,"},
      {"A, C", "A, B", false, "A,B,C,", "A,"},
      {"AB", "A, B", false, "A,AB,B,", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(c.subset, MyIsSubSet(attrs(c.a), attrs(c.b)));
    EXPECT_EQ(c.unio, dump(unio(attrs(c.a), attrs(c.b))));
    EXPECT_EQ(c.metszet, dump(metszet(attrs(c.a), attrs(c.b))));
  }
}

TEST(FuggosegSet, NewestFirstAndKeepsDuplicates) {
  FuggosegSetT F;
  // Each line goes in at the front, so the last one read is printed first, and the repeated C -> D
  // must appear twice.
  for (const char* line : {"A -> B", "B -> C", "C -> D", "C -> D"}) {
    F.push_front(readFuggoseg(line));
  }
  EXPECT_EQ("C, -> D,; C, -> D,; B, -> C,; A, -> B,", dump(F));
}

}  // namespace dekompviz
