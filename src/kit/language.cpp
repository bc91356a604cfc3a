// language: the environment is read once per call; a program asks once, at its start.
#include "kit/language.h"

#include <cstdlib>

namespace dekompviz {

// The Hungarian messages rely on \u escapes becoming UTF-8.
static_assert(sizeof("\u0151") == 3, "the execution character set must be UTF-8");

NyelvT nyelvKornyezetbol() {
  for (const char* valtozo : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* ertek = std::getenv(valtozo);
    if (ertek == nullptr || *ertek == '\0') continue;
    return std::string_view(ertek).starts_with("hu") ? NyelvT::kMagyar : NyelvT::kAngol;
  }
  return NyelvT::kAngol;
}

std::string kitolt(std::string_view tmpl, std::initializer_list<std::string_view> args) {
  std::string out;
  size_t next = 0;  // the argument of the next "{}"
  size_t i = 0;
  while (i < tmpl.size()) {
    if (tmpl[i] == '{') {
      if (tmpl.compare(i, 2, "{}") == 0 && next < args.size()) {
        out += args.begin()[next++];
        i += 2;
        continue;
      }
      if (i + 2 < tmpl.size() && tmpl[i + 1] >= '0' && tmpl[i + 1] <= '9' && tmpl[i + 2] == '}' &&
          static_cast<size_t>(tmpl[i + 1] - '0') < args.size()) {
        out += args.begin()[tmpl[i + 1] - '0'];
        i += 3;
        continue;
      }
    }
    out += tmpl[i++];
  }
  return out;
}

std::string elotagSzam(std::string_view elotag, size_t n) {
  std::string s(elotag);
  s += std::to_string(n);
  return s;
}

}  // namespace dekompviz
