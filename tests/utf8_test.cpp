/*
 * Checks appendUtf8 at the smallest and largest code point of each encoded length, from one to
 * four bytes.
 */
#include "kit/utf8.h"

#include <gtest/gtest.h>

namespace dekompviz {

TEST(AppendUtf8, EncodesEachLengthAtItsBounds) {
  const struct {
    char32_t code;
    const char* want;
  } kCases[] = {
      {0x00, ""},  // checked by size below
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0xFC, "\xC3\xBC"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0x201C, "\xE2\x80\x9C"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<unsigned long>(c.code));
    // The x already in out shows that bytes are appended and not assigned.
    std::string out = "x";
    appendUtf8(out, c.code);
    if (c.code == 0) {
      // A C string would end at the zero byte, so the length 2 is given.
      EXPECT_EQ(std::string("x\0", 2), out);
    } else {
      EXPECT_EQ(std::string("x") + c.want, out);
    }
  }
}

}  // namespace dekompviz
