// language: the one message system of the companion programs: two languages, how the
// environment chooses one, message catalogs, and the one way a message takes its values.
//
// A catalog holds the messages of one program (or of the glossary, glossary.h) in one language,
// indexed by the program's enum of messages. Each message is a template: kitolt puts its
// arguments in place of "{}" in order, or of "{0}" .. "{9}" by position, so that each language
// orders the values as it needs ("line 4" is "4. sor", "2 of 5" is "5-b\u0151l 2"), and never
// looks into them (a printed empty set is "{}" too). The catalogs are filled by key, so that
// no table depends on the order of another, and a test checks that no message is missing.
//
// The trap: the sources stay ASCII, so every Hungarian letter is a \u escape, which the compiler
// encodes as UTF-8 (its default execution character set; a static_assert in language.cpp pins
// it).
// Tested by tests/language_test.cpp.
#ifndef DEKOMPVIZ_KIT_LANGUAGE_H_
#define DEKOMPVIZ_KIT_LANGUAGE_H_

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

namespace dekompviz {

enum class NyelvT { kAngol, kMagyar };

// The language the environment asks for: the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty decides, as POSIX orders them; Hungarian when it starts with "hu", English
// otherwise (also when none is set).
NyelvT nyelvKornyezetbol();

// The messages of one catalog in one language, indexed by Kulcs, an enum whose last member
// kSzama counts the messages.
template <typename Kulcs>
struct KatalogusT {
  std::array<const char*, static_cast<size_t>(Kulcs::kSzama)> sablonok{};

  constexpr const char*& operator[](Kulcs k) { return sablonok[static_cast<size_t>(k)]; }
  constexpr const char* operator[](Kulcs k) const { return sablonok[static_cast<size_t>(k)]; }
};

// tmpl with each "{}" replaced by the next argument and each "{N}" by argument N (from 0);
// a place without an argument stays as it is.
std::string kitolt(std::string_view tmpl, std::initializer_list<std::string_view> args);

// Writes one argument of kitoltKi to a stream.
using ArgWriter = std::function<void(std::ostream& out)>;

// kitolt(tmpl, args) written to out, each argument writing itself where it goes: a message that
// names a set as long as the file holds no text of it.
void kitoltKi(std::ostream& out, std::string_view tmpl, std::initializer_list<ArgWriter> args);

// An argument of kitoltKi that writes text, which must outlive the call.
inline ArgWriter szovegIro(std::string_view szoveg) {
  return [szoveg](std::ostream& out) {
    out.write(szoveg.data(), static_cast<std::streamsize>(szoveg.size()));
  };
}

// elotag followed by n in decimal, as in "b3", "R2" or "row 2". Spelled out because g++ 12
// warns falsely (-Wrestrict) on "literal" + std::to_string(n) in optimised builds.
std::string elotagSzam(std::string_view elotag, size_t n);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_LANGUAGE_H_
