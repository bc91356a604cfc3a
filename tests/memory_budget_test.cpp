// The memory budget's sizes, as a user writes them and as the messages print them.
#include "kit/memory_budget.h"

#include <gtest/gtest.h>

namespace dekompviz {

namespace {

TEST(MemoryBudget, ParsesBytesAndSuffixes) {
  // Suffixes are powers of 1024 in either case, so 64k is 65536. The larger sizes shift a size_t
  // because 2 << 30 does not fit a 32-bit int.
  const struct {
    const char* text;
    size_t want;  // 0: not a size
  } kCases[] = {
      {"65536", 65536},
      {"64k", 64 << 10},
      {"64K", 64 << 10},
      {"512M", size_t{512} << 20},
      {"2G", size_t{2} << 30},
      {"2g", size_t{2} << 30},
      {"0", 0},
      {"", 0},
      {"M", 0},
      {"12MB", 0},
      {"-5", 0},
      {"1.5G", 0},
      {"99999999999999999999999", 0},
      {"17179869184G", 0},  // past 64 bits once multiplied
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const std::optional<size_t> got = parseMemorySize(c.text);
    // A refused text comes back as an empty optional, which value_or turns into the table's 0.
    EXPECT_EQ(c.want, got.value_or(0));
  }
}

TEST(MemoryBudget, PrintsSizesForPeople) {
  const struct {
    size_t bytes;
    const char* want;
  } kCases[] = {{512, "512 bytes"},
                {size_t{64} << 20, "64 MiB"},
                {(size_t{7} << 30) / 2, "3.5 GiB"},
                {size_t{11} << 30, "11 GiB"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(c.want, formatMemorySize(c.bytes));
  }
}

// The caller's word replaces only "bytes", below 1024; from 1024 on the binary unit is printed and
// the word is not used.
TEST(MemoryBudget, WordsBytesInTheCallersUnit) {
  EXPECT_EQ("512 b\xC3\xA1jt", formatMemorySize(512, "b\xC3\xA1jt"));
  EXPECT_EQ("1023 x", formatMemorySize(1023, "x"));
  EXPECT_EQ("1 KiB", formatMemorySize(1024, "x"));
}

TEST(MemoryBudget, AdvanceCheckAgainstTheBudget) {
  // The budget outlives the test, so the old value is kept and put back at the end. EXPECT rather
  // than ASSERT lets a failed check still reach that last line.
  const size_t before = memoryBudget();
  setMemoryBudget(size_t{1} << 20);
  EXPECT_TRUE(fitsMemoryBudget(1000));
  EXPECT_FALSE(fitsMemoryBudget(size_t{2} << 20));
  EXPECT_TRUE(memoryBudgetExceeded());
  setMemoryBudget(before);
}

}  // namespace

}  // namespace dekompviz
