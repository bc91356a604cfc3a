/*
 * Checks building, inverting, grouping and sorting lists of ids. Most expected values are one
 * string: listsOf builds the input lists, the tested function runs, and dump turns its result into
 * text. sortIds is instead compared with std::sort on a copy of the same ids.
 */
#include "core/id_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace dekompviz {
namespace {

// "0 2 | | 1" for three lists.
std::string dump(const IdLists& lists) {
  std::string out;
  for (size_t i = 0; i < lists.size(); ++i) {
    // The bar stands before each list but the first, so an empty list still shows: two empty lists
    // give " |".
    if (i > 0) out += " |";
    for (const AttrId a : lists[i]) out += " " + std::to_string(a);
  }
  return out;
}

IdLists listsOf(const std::vector<std::vector<AttrId>>& v) {
  IdLists lists;
  for (const auto& list : v) {
    lists.ids.insert(lists.ids.end(), list.begin(), list.end());
    // Closes the list even when nothing was inserted, which is how an empty inner vector becomes
    // an empty list.
    lists.endList();
  }
  return lists;
}

// In the second case key 1 occurs in lists 0 and 2 and key 2 in none, hence " 0 | 0 2 |".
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
  // Key 2 keeps 7 before 1, the order of its pairs; the ids are not sorted.
  EXPECT_EQ(" 5 9 | | 7 1", dump(groupByKey(3, pairs)));
  EXPECT_EQ(" |", dump(groupByKey(2, {})));
}

// Lists on both sides of the switch from insertion sort to std::sort, with repeats and runs.
TEST(IdLists, SortIdsAscendsAsStdSortDoes) {
  const struct {
    const char* name;
    std::vector<AttrId> ids;
  } kCases[] = {
      {"empty", {}},
      {"one", {7}},
      {"two, reversed", {9, 3}},
      {"repeats", {5, 1, 5, 1, 5}},
      {"largest and smallest id", {UINT32_MAX, 0, UINT32_MAX - 1, 1}},
      {"16, descending", {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {"17, descending", {17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {"17, sorted but the last", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<AttrId> got = c.ids;
    std::vector<AttrId> want = c.ids;
    sortIds(got);
    std::sort(want.begin(), want.end());
    EXPECT_EQ(want, got);
  }
  for (size_t n = 0; n < 40; ++n) {
    SCOPED_TRACE(n);
    std::vector<AttrId> got;
    // 7919 % 13 is 2, so the ids run 0, 2, ..., 12, 1, 3, ..., 11 and then repeat from the 14th
    // on.
    for (size_t i = 0; i < n; ++i) got.push_back(static_cast<AttrId>(i * 7919 % 13));
    std::vector<AttrId> want = got;
    sortIds(got);
    std::sort(want.begin(), want.end());
    EXPECT_EQ(want, got);
  }
}

}  // namespace
}  // namespace dekompviz
