/*
 * Checks the printed form of components and dependencies, and the order of attribute names. One
 * test compares everything kiiras writes to a string stream; the other sorts ids with std::sort
 * and expects the same from idsByName and the inverse from nameRanks. Names within a list are
 * distinct, since std::sort leaves the order of equal ones open.
 */
#include "core/listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/name_order.h"
#include "test_util.h"

namespace dekompviz {

// A comma follows every name, the last one too, so an empty side leaves only the bare arrow. A
// blank line ends the components even when there are none.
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

// The radix order of name_order against std::sort of the same names, on the shapes that walk
// its paths: small ranges, long shared prefixes, a name that is a prefix of others, bytes above
// 0x7F (unsigned), the empty name, and a caterpillar of ever longer names.
TEST(IdsByName, AgreesWithSortingByBytes) {
  std::mt19937 rng(5);
  std::vector<std::vector<std::string>> cases = {
      {},
      {"B", "A"},
      {"", "a", "ab", "abc", "b"},
      {"\xFF", "\x7F", "\x80", "a", "\xC3\xA9"},
  };
  std::vector<std::string> numbered, prefixed, caterpillar, random;
  for (int i = 0; i < 3000; ++i) numbered.push_back("A" + std::to_string(i));
  // 7919 % 200 is 119, which shares no factor with 200, so the suffixes run 0, 119, 38 and so on
  // without a repeat.
  for (int i = 0; i < 200; ++i)
    prefixed.push_back(std::string(300, 'p') + std::to_string(i * 7919 % 200));
  for (int i = 0; i < 100; ++i) caterpillar.push_back(std::string(i, 'a') + "b");
  std::set<std::string> distinct;
  // Zero to five picks from five bytes allow 3906 different names, so the loop can reach 2000.
  while (distinct.size() < 2000) {
    std::string name;
    for (size_t k = rng() % 6; k-- > 0;) name.push_back("ab\x80\xFF_"[rng() % 5]);
    distinct.insert(name);
  }
  random.assign(distinct.begin(), distinct.end());
  std::shuffle(random.begin(), random.end(), rng);
  for (auto* c : {&numbered, &prefixed, &caterpillar, &random}) cases.push_back(*c);
  for (const std::vector<std::string>& names : cases) {
    SCOPED_TRACE(names.size());
    const std::vector<std::string_view> views(names.begin(), names.end());
    std::vector<AttrId> want(names.size());
    for (AttrId a = 0; a < want.size(); ++a) want[a] = a;
    std::sort(want.begin(), want.end(), [&](AttrId a, AttrId b) { return views[a] < views[b]; });
    EXPECT_EQ(want, idsByName(views));
    const std::vector<AttrId> rank = nameRanks(views);
    // For the names FF, 7F, 80, a, C3 A9, want is 3, 1, 2, 4, 0, so rank[3] is 0 and rank[0] is 4.
    for (AttrId r = 0; r < want.size(); ++r) EXPECT_EQ(r, rank[want[r]]);
  }
}

}  // namespace dekompviz
