// line_syntax: scans over string_views, so that a long line is never copied piece by piece.
#include "core/line_syntax.h"

namespace dekompviz {

namespace {

constexpr std::string_view kSzokoz = " ";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

}  // namespace

std::string_view trimView(std::string_view str) {
  const size_t first = str.find_first_not_of(kSzokoz);
  if (first == std::string_view::npos) return {};
  const size_t last = str.find_last_not_of(kSzokoz);
  return str.substr(first, last - first + 1);
}

bool isBlank(std::string_view line) {
  return line.find_first_not_of(kSzokoz) == std::string_view::npos;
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
