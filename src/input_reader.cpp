// input_reader: line parsers over string_views, so a long line is scanned once and never
// copied piece by piece (cutting the rest of the line after each comma would be quadratic), nor
// copied whole to append a comma.
#include "input_reader.h"

#include <cassert>
#include <string>

namespace {

constexpr std::string_view kSzokoz = " ";

std::string_view trimView(std::string_view str) {
  const size_t first = str.find_first_not_of(kSzokoz);
  if (first == std::string_view::npos) return {};
  const size_t last = str.find_last_not_of(kSzokoz);
  return str.substr(first, last - first + 1);
}

// Inserts name unless it is empty or already there. A repeated name costs a comparison, not an
// allocation: a line that repeats a few names millions of times builds no node per piece.
void addName(AttributumSetT& names, std::string_view name) {
  if (name.empty()) return;
  std::string key(name);
  const auto it = names.lower_bound(key);
  if (it == names.end() || *it != key) names.emplace_hint(it, std::move(key));
}

// What readAttributumSet reads from list + ",", without copying list to append the comma: on a
// 50 MB line that copy would be another 50 MB.
AttributumSetT readNevek(std::string_view list) {
  AttributumSetT result = readAttributumSet(list);
  const size_t last_comma = list.rfind(',');
  addName(result,
          trimView(last_comma == std::string_view::npos ? list : list.substr(last_comma + 1)));
  return result;
}

}  // namespace

std::string trimString(std::string_view str) { return std::string(trimView(str)); }

bool isBlank(std::string_view line) {
  return line.find_first_not_of(kSzokoz) == std::string_view::npos;
}

AttributumSetT readAttributumSet(std::string_view line) {
  AttributumSetT result;
  size_t start = 0;
  for (size_t comma = line.find(','); comma != std::string_view::npos;
       comma = line.find(',', start)) {
    addName(result, trimView(line.substr(start, comma - start)));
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

// The sides as eleje and vege cut them, as views: the names are trimmed one by one, so trimming
// a side first would change nothing.
FuggosegT readFuggoseg(std::string_view line) {
  const size_t arrow = line.find('>');
  return FuggosegT{readNevek(line.substr(0, line.find('-'))),
                   readNevek(arrow == std::string_view::npos ? line : line.substr(arrow + 1))};
}

namespace {

// Sets a stream to throw on badbit for the lifetime of the guard. A stream catches every
// exception inside its operations and turns it into badbit, so an allocation failure inside
// getline (a line longer than memory) or inside a growing string stream would otherwise look
// like a read or write error; with badbit in the mask the stream rethrows the original
// exception instead, and std::bad_alloc reaches main as what it is.
class RethrowGuard {
 public:
  // A stream that is bad already would throw at once; it stays as it is, and the reader
  // reports it as it finds it.
  explicit RethrowGuard(std::ios& s) : s_(s), mask_(s.exceptions()) {
    if (!s.bad()) s.exceptions(mask_ | std::ios::badbit);
  }
  ~RethrowGuard() {
    // Restoring a mask never throws here: the old mask is a subset of the current one.
    try {
      s_.exceptions(mask_);
    } catch (...) {
    }
  }
  RethrowGuard(const RethrowGuard&) = delete;
  RethrowGuard& operator=(const RethrowGuard&) = delete;

 private:
  std::ios& s_;
  std::ios::iostate mask_;
};

constexpr std::string_view kBom = "\xEF\xBB\xBF";

}  // namespace

std::string_view stripBom(std::string_view line) {
  return line.substr(0, kBom.size()) == kBom ? line.substr(kBom.size()) : line;
}

OlvasasT read_input(std::istream& input, VagasokT& vagasok, FuggosegSetT& fuggosegek,
                    std::ostream& output) {
  assert(input.good());
  bool vagasok_jonnek = true;
  bool elso = true;
  std::string line;
  const RethrowGuard input_guard(input);
  const RethrowGuard output_guard(output);
  // getline splits at every '\n', so a file holding n line feeds yields n + 1 lines: the last
  // one is empty exactly when the file ends with a line feed, and an empty file is one empty
  // line. That extra line is echoed like any other.
  while (true) {
    try {
      std::getline(input, line);
    } catch (const std::ios::failure&) {
      return OlvasasT::kOlvasasiHiba;
    }
    // A directory or a device error sets badbit without eofbit; a loop that waited for end of
    // file alone would spin forever on it.
    if (input.bad() || (input.fail() && !input.eof())) return OlvasasT::kOlvasasiHiba;
    const bool last = input.eof();
    // Only a CR that stood before a '\n' is a line end; a CR at the very end of an unterminated
    // last line stays part of it.
    if (!last && !line.empty() && line.back() == '\r') line.pop_back();

    try {
      output << line << '\n';
    } catch (const std::ios::failure&) {
      return OlvasasT::kIrasiHiba;
    }
    if (!output) return OlvasasT::kIrasiHiba;

    const std::string_view tartalom = elso ? stripBom(line) : std::string_view(line);
    elso = false;

    if (isBlank(tartalom)) {
      vagasok_jonnek = false;
    } else if (vagasok_jonnek) {
      vagasok.push_back(readNevek(tartalom));
    } else {
      fuggosegek.push_front(readFuggoseg(tartalom));
    }
    if (last) break;
  }
  try {
    output.flush();
  } catch (const std::ios::failure&) {
    return OlvasasT::kIrasiHiba;
  }
  return output ? OlvasasT::kRendben : OlvasasT::kIrasiHiba;
}
