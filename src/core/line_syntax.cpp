// line_syntax: scans over string_views, so that a long line is never copied piece by piece.
#include "core/line_syntax.h"

#include <algorithm>

namespace dekompviz {

namespace {

constexpr char kSzokoz = ' ';
constexpr std::string_view kBom = "\xEF\xBB\xBF";

}  // namespace

bool isBlank(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == kSzokoz; });
}

SidesView cutSides(std::string_view line) {
  const size_t arrow = line.find('>');
  return {line.substr(0, line.find('-')),
          arrow == std::string_view::npos ? line : line.substr(arrow + 1)};
}

std::string_view stripBom(std::string_view line) {
  return line.substr(0, kBom.size()) == kBom ? line.substr(kBom.size()) : line;
}

}  // namespace dekompviz
