// language: the environment is read once per call; a program asks once, at its start.
#include "kit/language.h"

#include <cstdlib>

#include "kit/names.h"

namespace dekompviz {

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
  auto arg = args.begin();
  size_t i = 0;
  while (i < tmpl.size()) {
    if (arg != args.end() && tmpl.compare(i, 2, "{}") == 0) {
      out += *arg++;
      i += 2;
    } else {
      out += tmpl[i++];
    }
  }
  return out;
}

std::string elotagSzam(std::string_view elotag, size_t n) {
  std::string s(elotag);
  s += std::to_string(n);
  return s;
}

std::string fajlNev(NyelvT nyelv, std::string_view fajl) {
  if (fajl != "-") return megjelenit(fajl);
  return nyelv == NyelvT::kMagyar ? "szabv\u00E1nyos bemenet" : "standard input";
}

}  // namespace dekompviz
