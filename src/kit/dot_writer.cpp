// dot_writer: escapes byte by byte; UTF-8 passes through, since no byte of a multi-byte
// sequence is one of the escaped ASCII characters.
#include "kit/dot_writer.h"

namespace dekompviz {

std::string dotIdezett(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (const char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

std::string dotString(std::string_view s) {
  std::string out(1, '"');
  out += dotIdezett(s);
  out += '"';
  return out;
}

std::string dotNev(std::string_view nev) { return roviditettMegjelenit(nev, kDotNevMax); }

std::string htmlSzoveg(std::string_view s) {
  std::string out;
  for (const char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace dekompviz
