// input_reader: line parsers over string_views, so a long line is scanned once and never
// copied piece by piece (cutting the rest of the line after each comma would be quadratic).
#include "input_reader.h"

#include <string>

namespace {

constexpr std::string_view kSzokoz = " ";

std::string_view trimView(std::string_view str) {
  const size_t first = str.find_first_not_of(kSzokoz);
  if (first == std::string_view::npos) return {};
  const size_t last = str.find_last_not_of(kSzokoz);
  return str.substr(first, last - first + 1);
}

bool isBlank(std::string_view line) {
  return line.find_first_not_of(kSzokoz) == std::string_view::npos;
}

// Reads the side text of a dependency as callers of readAttributumSet do: with a comma
// appended, so that the last name is taken too.
AttributumSetT readSide(const std::string& side) { return readAttributumSet(side + ","); }

}  // namespace

std::string trimString(std::string_view str) { return std::string(trimView(str)); }

AttributumSetT readAttributumSet(std::string_view line) {
  AttributumSetT result;
  size_t start = 0;
  for (size_t comma = line.find(','); comma != std::string_view::npos;
       comma = line.find(',', start)) {
    const std::string_view name = trimView(line.substr(start, comma - start));
    if (!name.empty()) result.emplace(name);
    start = comma + 1;
  }
  return result;
}

std::string eleje(std::string_view fuggoseg) {
  return trimString(fuggoseg.substr(0, fuggoseg.find('-')));
}

std::string vege(std::string_view fuggoseg) {
  const size_t arrow = fuggoseg.find('>');
  return trimString(arrow == std::string_view::npos ? fuggoseg : fuggoseg.substr(arrow + 1));
}

FuggosegT readFuggoseg(std::string_view line) {
  const std::string eleje_str = eleje(line);
  const std::string vege_str = vege(line);
  return FuggosegT{readSide(eleje_str), readSide(vege_str)};
}

OlvasasT read_input(std::istream& input, VagasokT& vagasok, FuggosegSetT& fuggosegek,
                    std::ostream& output) {
  bool vagasok_jonnek = true;
  std::string line;
  // getline splits at every '\n', so a file holding n line feeds yields n + 1 lines: the last
  // one is empty exactly when the file ends with a line feed, and an empty file is one empty
  // line. That extra line is echoed like any other.
  while (true) {
    std::getline(input, line);
    // A directory or a device error sets badbit without eofbit; a loop that waited for end of
    // file alone would spin forever on it.
    if (input.bad() || (input.fail() && !input.eof())) return OlvasasT::kOlvasasiHiba;
    const bool last = input.eof();
    // Only a CR that stood before a '\n' is a line end; a CR at the very end of an unterminated
    // last line stays part of it.
    if (!last && !line.empty() && line.back() == '\r') line.pop_back();

    output << line << '\n';
    if (!output) return OlvasasT::kIrasiHiba;

    if (isBlank(line)) {
      vagasok_jonnek = false;
    } else if (vagasok_jonnek) {
      vagasok.push_back(readAttributumSet(line + ","));
    } else {
      fuggosegek.push_front(readFuggoseg(line));
    }
    if (last) break;
  }
  output.flush();
  return output ? OlvasasT::kRendben : OlvasasT::kIrasiHiba;
}
