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

namespace {

// Walks tmpl for kitolt and kitoltKi: text(piece) for the template's own text, arg(i) for the
// place of argument i, of count arguments.
template <typename Text, typename Arg>
void kitoltDarabok(std::string_view tmpl, size_t count, Text text, Arg arg) {
  size_t next = 0;   // the argument of the next "{}"
  size_t plain = 0;  // template text from here on is still to be handed out
  size_t i = 0;
  const auto place = [&](size_t hossz, size_t index) {
    text(tmpl.substr(plain, i - plain));
    arg(index);
    i += hossz;
    plain = i;
  };
  while (i < tmpl.size()) {
    if (tmpl[i] == '{') {
      if (tmpl.compare(i, 2, "{}") == 0 && next < count) {
        place(2, next++);
        continue;
      }
      if (i + 2 < tmpl.size() && tmpl[i + 1] >= '0' && tmpl[i + 1] <= '9' && tmpl[i + 2] == '}' &&
          static_cast<size_t>(tmpl[i + 1] - '0') < count) {
        place(3, static_cast<size_t>(tmpl[i + 1] - '0'));
        continue;
      }
    }
    ++i;
  }
  text(tmpl.substr(plain));
}

}  // namespace

std::string kitolt(std::string_view tmpl, std::initializer_list<std::string_view> args) {
  std::string out;
  kitoltDarabok(
      tmpl, args.size(), [&out](std::string_view piece) { out += piece; },
      [&](size_t i) { out += args.begin()[i]; });
  return out;
}

void kitoltKi(std::ostream& out, std::string_view tmpl, std::initializer_list<ArgWriter> args) {
  kitoltDarabok(
      tmpl, args.size(),
      [&out](std::string_view piece) {
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
      },
      [&](size_t i) { args.begin()[i](out); });
}

std::string elotagSzam(std::string_view elotag, size_t n) {
  std::string s(elotag);
  s += std::to_string(n);
  return s;
}

}  // namespace dekompviz
