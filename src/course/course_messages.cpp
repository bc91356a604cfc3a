// course_messages: the language choice and the template filler.
#include "course/course_messages.h"

#include <cstdlib>

namespace dekompviz {

// The first variable that is set and not empty decides, even if it is not Hungarian: LC_ALL=C with
// LANG=hu_HU gives English.
NyelvT nyelvKornyezetbol() {
  for (const char* nev : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(nev);
    if (v != nullptr && *v != '\0') {
      return std::string_view(v).starts_with("hu") ? NyelvT::kMagyar : NyelvT::kAngol;
    }
  }
  return NyelvT::kAngol;
}

// Inserted text is not scanned again, so an argument may contain {}. Surplus placeholders stay as
// written and surplus arguments are dropped.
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

}  // namespace dekompviz
