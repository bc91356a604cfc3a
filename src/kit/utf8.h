// utf8: the encoder of one code point as UTF-8, for the texts that the programs and their
// tests build from code points. Tested by tests/utf8_test.cpp.
#ifndef DEKOMPVIZ_KIT_UTF8_H_
#define DEKOMPVIZ_KIT_UTF8_H_

#include <cassert>
#include <string>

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

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_UTF8_H_
