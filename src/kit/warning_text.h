// warning_text: the warnings of warnings.h as every program says them: a sentence in each
// language, the block of them that opens a text report, and the object of a JSON document.
// Tested by tests/warnings_test.cpp and the end-to-end tests (exact bytes, both languages).
#ifndef DEKOMPVIZ_KIT_WARNING_TEXT_H_
#define DEKOMPVIZ_KIT_WARNING_TEXT_H_

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "kit/json_writer.h"
#include "kit/language.h"
#include "kit/warnings.h"

namespace dekompviz {

// The sentences of the warnings, one per kind (two for an arrow in a name: on a component line
// or not), and the heading of their block.
enum class Mondat : size_t {
  kFejlec,                // "Warnings:"
  kNyilKomponensben,      // the names
  kNyilFuggosegben,       // the names
  kKotojel,               // the column, the word, what was read
  kRovidites,             // the name, the names it is made of
  kNemFedett,             // the names
  kIsmetlodoKomponens,    // this component, the other, its line
  kBennfoglaltKomponens,  // this component, the larger one, its line
  kIsmetlodoFuggoseg,     // the other line
  kNincsNyil,             // what was read
  kBennfoglalasKorlat,    // the component
  kSzama,
};

const KatalogusT<Mondat>& mondatok(NyelvT nyelv);

// The warning as a sentence, without its line.
std::string figyelmeztetesSzoveg(NyelvT nyelv, const FigyelmeztetesT& w);

// "Warnings:" and one line per warning ("  line 4: ..."), then a blank line; nothing when there
// is no warning. With sor, only the warnings of that line.
void kiirFigyelmeztetesek(std::ostream& out, NyelvT nyelv,
                          const std::vector<FigyelmeztetesT>& figyelmeztetesek,
                          std::optional<size_t> sor = std::nullopt);

// Each warning as a line of standard error, "program: file, line 4: sentence" (file as fajlNev
// names it), for the runs whose standard output is not the place for them.
void kiirFigyelmeztetesSorok(std::ostream& err, std::string_view program, NyelvT nyelv,
                             std::string_view fajl,
                             const std::vector<FigyelmeztetesT>& figyelmeztetesek);

// --strict: the warnings as kiirFigyelmeztetesSorok writes them, and the error that ends the
// run; nothing, and nothing written, when there is no warning.
std::optional<std::string> szigoruHiba(std::ostream& err, std::string_view program, NyelvT nyelv,
                                       std::string_view fajl,
                                       const std::vector<FigyelmeztetesT>& figyelmeztetesek);

// The "kind" of a warning in a JSON document.
const char* figyelmeztetesFajta(FigyelmeztetesFajtaT f);

// The warning as an object of a JSON document.
void figyelmeztetesJson(JsonWriter& j, const FigyelmeztetesT& w);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_WARNING_TEXT_H_
