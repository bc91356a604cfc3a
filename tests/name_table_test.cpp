// The name table: ids by first appearance, whatever the key, across growth and new keys.
#include "core/name_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dekompviz {

namespace {

TEST(NameTable, IdsFollowFirstAppearanceThroughGrowthAndNewKeys) {
  for (const auto storage : {NameTable::Storage::kCopy, NameTable::Storage::kView}) {
    SCOPED_TRACE(storage == NameTable::Storage::kCopy ? "copy" : "view");
    std::vector<std::string> names;
    names.reserve(5000);
    for (int i = 0; i < 5000; ++i) names.push_back("name" + std::to_string(i * 7919 % 5000));
    NameTable table(storage);
    for (size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(i, table.intern(names[i]));
      if (i == 1000 || i == 4000) table.rekey();
    }
    EXPECT_EQ(names.size(), table.size());
    for (size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(i, table.intern(names[i]));
      EXPECT_EQ(i, table.find(names[i]));
      EXPECT_EQ(names[i], table[static_cast<std::uint32_t>(i)]);
    }
    EXPECT_EQ(NameTable::kNone, table.find("missing"));
    EXPECT_EQ(names.size(), table.size());
  }
}

// A copied name stays valid after the caller's bytes are gone, the empty name and a name larger
// than a block included.
TEST(NameTable, CopiesOutliveTheCallersBytes) {
  NameTable table(NameTable::Storage::kCopy);
  const std::vector<std::string> names = {"", "A", std::string(200000, 'x'),
                                          std::string("B\0C", 3)};
  for (const std::string& name : names) table.intern(std::string(name));  // dies at once
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(names[i], table[static_cast<std::uint32_t>(i)]);
  }
}

}  // namespace

}  // namespace dekompviz
