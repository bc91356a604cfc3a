// decimalNumber: digits only, the whole range of 64 bits, nothing that wraps around.
#include "kit/decimal_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace dekompviz {
namespace {

TEST(DecimalNumber, DigitsOnlyUpToTheLargest64BitNumber) {
  const struct {
    const char* text;
    std::optional<std::uint64_t> want;
  } kCases[] = {
      {"0", 0},
      {"7", 7},
      {"007", 7},
      {"18446744073709551615", UINT64_MAX},
      {"18446744073709551616", std::nullopt},  // one past: would wrap to 0
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"0x10", std::nullopt},
      {"1e3", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    EXPECT_EQ(c.want, decimalNumber(c.text));
  }
}

}  // namespace
}  // namespace dekompviz
