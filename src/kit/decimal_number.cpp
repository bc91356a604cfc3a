// decimal_number: one digit at a time, refusing the digit that would carry past 2^64 - 1.
#include "kit/decimal_number.h"

#include <limits>

namespace dekompviz {

std::optional<std::uint64_t> decimalNumber(std::string_view text) {
  constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (kMost - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace dekompviz
