// FixedArray: its elements, its moves, and that every element it made is destroyed once, also
// when making one throws part way.
#include "core/fixed_array.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace dekompviz {

namespace {

// Counts the live objects of its kind; the copy that reaches throw_at throws.
struct Counted {
  static inline int live = 0;
  static inline int copies = 0;
  static inline int throw_at = -1;
  std::string text;

  explicit Counted(std::string t) : text(std::move(t)) { ++live; }
  Counted(const Counted& o) : text(o.text) {
    if (copies++ == throw_at) throw std::runtime_error("copy");
    ++live;
  }
  ~Counted() { --live; }
  bool operator==(const Counted& o) const { return text == o.text; }
};

TEST(FixedArray, HoldsWhatItWasGivenAndComparesWithVectors) {
  const std::vector<size_t> empty;
  FixedArray<size_t> a;
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(0u, a.size());
  EXPECT_EQ(a.begin(), a.end());
  EXPECT_EQ(a, empty);

  const std::vector<size_t> v{4, 0, 7};
  a.assign(v.begin(), v.end());
  EXPECT_FALSE(a.empty());
  ASSERT_EQ(3u, a.size());
  EXPECT_EQ(4u, a.front());
  EXPECT_EQ(0u, a[1]);
  EXPECT_EQ(7u, a.back());
  EXPECT_EQ(a, v);
  EXPECT_EQ(v, a);
  EXPECT_NE(a, empty);
  EXPECT_EQ(a, FixedArray<size_t>(v.begin(), v.end()));
  EXPECT_NE(a, FixedArray<size_t>(v.begin(), v.end() - 1));

  a.assign(empty.begin(), empty.end());
  EXPECT_TRUE(a.empty());
}

TEST(FixedArray, MovesHandOverTheElements) {
  std::vector<std::set<std::string>> sets{{"A", "B"}, {}, {"C"}};
  FixedArray<std::set<std::string>> a{std::vector<std::set<std::string>>(sets)};
  FixedArray<std::set<std::string>> b(std::move(a));
  EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): a moved-from array is empty
  EXPECT_EQ(b, sets);
  FixedArray<std::set<std::string>> c;
  c = std::move(b);
  EXPECT_TRUE(b.empty());  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(c, sets);
}

TEST(FixedArray, DestroysEveryElementItMadeOnce) {
  const std::vector<Counted> items{Counted("a"), Counted("b"), Counted("c"), Counted("d")};
  const int before = Counted::live;
  {
    FixedArray<Counted> a(items.begin(), items.end());
    EXPECT_EQ(before + 4, Counted::live);
    a.assign(items.begin(), items.begin() + 2);  // the first four go
    EXPECT_EQ(before + 2, Counted::live);
    FixedArray<Counted> b(std::move(a));
    EXPECT_EQ(before + 2, Counted::live);
  }
  EXPECT_EQ(before, Counted::live);

  // A copy that throws part way: the elements made so far are destroyed, the array stays
  // empty, and the exception reaches the caller.
  FixedArray<Counted> a(items.begin(), items.end());
  Counted::copies = 0;
  Counted::throw_at = 2;
  EXPECT_THROW(a.assign(items.begin(), items.end()), std::runtime_error);
  Counted::throw_at = -1;
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(before, Counted::live);
}

}  // namespace

}  // namespace dekompviz
