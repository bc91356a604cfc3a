// line_syntax: how the input format cuts a line, the primitives that every reader of the
// format shares (read_input over sets, the compact reader over ids, the warnings over the raw
// text): trimming, the blank-line rule, the cut of a dependency line into its two sides, the
// cut of a list into names, and the byte order mark. A name is trimmed of spaces (0x20) only.
// Cost: linear in the line; nothing is copied. Tested by tests/input_reader_test.cpp.
#ifndef DEKOMPVIZ_CORE_LINE_SYNTAX_H_
#define DEKOMPVIZ_CORE_LINE_SYNTAX_H_

#include <string_view>

namespace dekompviz {

// str without its leading and then its trailing spaces, as a view into str. Only ' ' (0x20)
// counts as a space. Inline: every name of a file passes through it, and a name has a space or
// two around it at most, which a loop passes for less than find_first_not_of's search of a set
// of characters.
inline std::string_view trimView(std::string_view str) {
  size_t first = 0;
  size_t end = str.size();
  while (first < end && str[first] == ' ') ++first;
  while (end > first && str[end - 1] == ' ') --end;
  return str.substr(first, end - first);
}

// Whether line is blank: empty or spaces only (a tab is not blank). The first blank line ends
// the components.
bool isBlank(std::string_view line);

// The two sides of a dependency line as eleje and vege (input_reader.h) cut them, not yet trimmed.
struct SidesView {
  std::string_view bal;
  std::string_view jobb;
};
SidesView cutSides(std::string_view line);

// Calls take(name) for every trimmed, non-empty piece of list between commas, the text after
// the last comma included: the names of a component line or of a side. Repeats are passed on.
template <typename Take>
void forEachName(std::string_view list, Take&& take) {
  while (true) {
    const size_t comma = list.find(',');
    const std::string_view name = trimView(list.substr(0, comma));
    if (!name.empty()) take(name);
    if (comma == std::string_view::npos) return;
    list.remove_prefix(comma + 1);
  }
}

// line without the UTF-8 byte order mark (EF BB BF) that some editors write before the first
// line of a file; read_input applies it to the first line only, and echoes the mark.
std::string_view stripBom(std::string_view line);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_LINE_SYNTAX_H_
