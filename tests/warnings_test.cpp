// The input warnings, a table per kind, as the companion programs read a file.
#include "kit/warnings.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "kit/source_file.h"
#include "kit/warning_text.h"
#include "test_util.h"

namespace dekompviz {
namespace {

// Each warning as one line: kind, line, names, and what was read where the kind says it.
std::string dump(const FigyelmeztetesT& w) {
  std::string s = std::string(figyelmeztetesFajta(w.fajta)) + " " + std::to_string(w.sor);
  for (const std::string& n : w.nevek) s += " [" + n + "]";
  if (w.fajta == FigyelmeztetesFajtaT::kKotojel || w.fajta == FigyelmeztetesFajtaT::kNincsNyil) {
    s += " read " + dump(w.olvasott);
  }
  // Lines count from 1, so 0 is free to mean that there is no other line.
  if (w.masik_sor) s += " other " + std::to_string(w.masik_sor);
  return s;
}

TEST(Figyelmeztetesek, EachKind) {
  const struct {
    const char* name;
    const char* input;
    std::vector<std::string> want;
  } kCases[] = {
      {"clean input", "A, B\nB, C\n\nA -> B\nB -> C\n", {}},
      {"missing blank line: the dependency is a component name",
       "A, B\nA -> B\n",
       {"arrow-in-name 2 [A -> B]"}},
      {"a second arrow on a dependency line",
       "A, B, C\n\nA -> B -> C\n",
       {"arrow-in-name 3 [B -> C]", "not-covered 3 [B -> C]"}},
      {"hyphenated names",
       "customer-id, zip-code, city\n\ncustomer-id, zip-code -> city\n",
       {"hyphen 3 [customer-id] read customer, -> city,", "not-covered 3 [customer]"}},
      {"a spaced hyphen before the arrow",
       "A, B, C\n\nA - B -> C\n",
       {"hyphen 3 [-] read A, -> C,"}},
      {"shorthand over single names",
       "A, B, C\n\nAB -> C\n",
       {"shorthand 3 [AB] [A] [B]", "not-covered 3 [AB]"}},
      {"shorthand of UTF-8 letters, a repeated letter named once",
       "\xC3\xA1, b\n\n\xC3\xA1"
       "b\xC3\xA1 -> b\n",
       {"shorthand 3 [\xC3\xA1"
        "b\xC3\xA1] [\xC3\xA1] [b]",
        "not-covered 3 [\xC3\xA1"
        "b\xC3\xA1]"}},
      {"no shorthand when a letter is no name of its own", "AB, C\n\nAB -> C\n", {}},
      {"each uncovered name once, at its first line",
       "A\n\nA -> D\nD -> E\n",
       {"not-covered 3 [D]", "not-covered 4 [E]"}},
      {"repeated and contained components",
       "A, B, C\nB, A\nA, B, C\n,,\n\nA -> B\n",
       {"contained-component 2 [A] [B] other 1", "duplicate-component 3 [A] [B] [C] other 1",
        "contained-component 4 other 1"}},
      {"repeated dependency, however written",
       "A, B\n\nA -> B\nA,A -> B,\n",
       {"duplicate-dependency 4 other 3"}},
      {"no arrow",
       "A, B\n\nA, B\nA > B\n",
       {"no-arrow 3 read A,B, -> A,B,", "no-arrow 4 read A > B, -> B,", "arrow-in-name 4 [A > B]",
        "not-covered 4 [A > B]"}},
  };
  // The whole list is compared in order, so an extra, missing or misplaced warning fails the case,
  // and an empty want demands no warning at all.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ForrasT f;
    // Each case reads into a fresh ForrasT, so its list holds the warnings of this input alone.
    readSourceBytes(c.input, f);
    std::vector<std::string> got;
    for (const FigyelmeztetesT& w : f.figyelmeztetesek) got.push_back(dump(w));
    EXPECT_EQ(c.want, got);
  }
}

TEST(Figyelmeztetesek, ContainmentSearchStopsAtItsBudget) {
  // Sets of 10 and of 11 names out of 20: every small set's rarest name sits in about half the
  // large ones and almost none contains it, so the search would compare ~10^7 names.
  std::mt19937 rng(13);
  // The input is 6000 lines with no blank line between them and no arrow, so the sets are there as
  // components to compare with each other.
  std::string input;
  // The sizes differ by one so that containment is possible but rare: of the 167960 sets of 11
  // names out of 20, just 10 contain a given set of 10.
  for (const int meret : {10, 11}) {
    for (int i = 0; i < 3000; ++i) {
      std::vector<int> nevek(20);
      std::iota(nevek.begin(), nevek.end(), 0);
      std::shuffle(nevek.begin(), nevek.end(), rng);
      // After the shuffle the first meret numbers are distinct, so a line holds exactly 10 or 11
      // different names from N0 to N19.
      for (int j = 0; j < meret; ++j) input += "N" + std::to_string(nevek[j]) + ",";
      input += "\n";
    }
  }
  ForrasT f;
  readSourceBytes(input, f);
  // Only the warning about the limit is counted, since random sets may also happen to repeat or
  // contain one another.
  size_t korlat = 0;
  for (const FigyelmeztetesT& w : f.figyelmeztetesek) {
    korlat += w.fajta == FigyelmeztetesFajtaT::kBennfoglalasKorlat ? 1 : 0;
  }
  // One warning stands for the whole search, however many sets were left uncompared.
  EXPECT_EQ(1u, korlat);
}

}  // namespace
}  // namespace dekompviz
