#include "core/id_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace dekompviz {
namespace {

// "0 2 | | 1" for three lists.
std::string dump(const IdLists& lists) {
  std::string out;
  for (size_t i = 0; i < lists.size(); ++i) {
    if (i > 0) out += " |";
    for (const AttrId a : lists[i]) out += " " + std::to_string(a);
  }
  return out;
}

IdLists listsOf(const std::vector<std::vector<AttrId>>& v) {
  IdLists lists;
  for (const auto& list : v) {
    lists.ids.insert(lists.ids.end(), list.begin(), list.end());
    lists.endList();
  }
  return lists;
}

TEST(IdLists, InvertListsKeepsListOrderAndEmptyKeys) {
  const struct {
    std::vector<std::vector<AttrId>> lists;
    size_t keys;
    const char* want;
  } kCases[] = {
      {{}, 2, " |"},
      {{{1, 0}, {}, {1}}, 3, " 0 | 0 2 |"},
      {{{2}, {2}, {0, 2}}, 3, " 2 | | 0 1 2"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(c.want, dump(invertLists(listsOf(c.lists), c.keys)));
  }
}

TEST(IdLists, GroupByKeyKeepsTheOrderOfThePairs) {
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs = {
      {2, 7}, {0, 5}, {2, 1}, {0, 9}};
  EXPECT_EQ(" 5 9 | | 7 1", dump(groupByKey(3, pairs)));
  EXPECT_EQ(" |", dump(groupByKey(2, {})));
}

}  // namespace
}  // namespace dekompviz
