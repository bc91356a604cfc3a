// utf8: the encoder of one code point as UTF-8, for the texts that the programs and their
// tests build from code points, and the decoder of one sequence, for the names, whose bytes
// may or may not be UTF-8. Tested by tests/utf8_test.cpp.
#ifndef DEKOMPVIZ_KIT_UTF8_H_
#define DEKOMPVIZ_KIT_UTF8_H_

#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

namespace dekompviz {

// Appends the UTF-8 bytes of code to out. REQUIRES: code <= 0x10FFFF and not a surrogate.
inline void appendUtf8(std::string& out, char32_t code) {
  assert(code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF));
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The length of the valid UTF-8 sequence at the start of s, with its code point in cp, or 0
// when s does not start with one (overlong forms, surrogates and values past U+10FFFF are
// invalid). REQUIRES: s is not empty.
inline size_t utf8Sequence(std::string_view s, std::uint32_t& cp) {
  const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(0);
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  size_t n = 0;
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < n || b(1) < lo || b(1) > hi) return 0;
  cp = c & (0xFF >> (n + 1));
  for (size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  return n;
}

// Whether every byte of s belongs to a valid UTF-8 sequence.
inline bool isUtf8(std::string_view s) {
  std::uint32_t cp = 0;
  for (size_t i = 0; i < s.size();) {
    const size_t n = utf8Sequence(s.substr(i), cp);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_UTF8_H_
