// decimal_number: a whole number as people write it on a command line or in a form: decimal
// digits only, nothing around them. Sign, spaces, 0x10 and 1e3 are refused rather than read as
// something else, and so is a number past 2^64 - 1, which would otherwise wrap around. The
// programs' option checks (command_line.h) and the page's exercise numbers read numbers here.
// Tested by tests/decimal_number_test.cpp.
#ifndef DEKOMPVIZ_KIT_DECIMAL_NUMBER_H_
#define DEKOMPVIZ_KIT_DECIMAL_NUMBER_H_

#include <cstdint>
#include <optional>
#include <string_view>

namespace dekompviz {

// The number text writes, or nothing when text is empty, holds anything but the digits 0 to 9,
// or is larger than 2^64 - 1.
std::optional<std::uint64_t> decimalNumber(std::string_view text);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_DECIMAL_NUMBER_H_
