// language: the two languages the companion programs and the page speak, how the environment
// chooses one, and the one way a sentence takes its values. A sentence with "{}" is a template:
// kitolt puts its arguments in place of the "{}" in order and never looks into them (a printed
// empty set is "{}" too), so that the languages may order the values as each needs ("line 4"
// is "4. sor").
// Tested by tests/language_test.cpp.
#ifndef DEKOMPVIZ_KIT_LANGUAGE_H_
#define DEKOMPVIZ_KIT_LANGUAGE_H_

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dekompviz {

enum class NyelvT { kAngol, kMagyar };

// The language the environment asks for: the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty decides, as POSIX orders them; Hungarian when it starts with "hu", English
// otherwise (also when none is set).
NyelvT nyelvKornyezetbol();

// tmpl with each "{}" replaced by the next argument; surplus "{}" stay as they are.
std::string kitolt(std::string_view tmpl, std::initializer_list<std::string_view> args);

// elotag followed by n in decimal, as in "b3", "R2" or "row 2". Spelled out because g++ 12
// warns falsely (-Wrestrict) on "literal" + std::to_string(n) in optimised builds.
std::string elotagSzam(std::string_view elotag, size_t n);

// "in.txt" as people read it (names.h), or "standard input" ("szabványos bemenet") for "-".
std::string fajlNev(NyelvT nyelv, std::string_view fajl);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_LANGUAGE_H_
