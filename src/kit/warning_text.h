// warning_text: the warnings of warnings.h as every program says them: a sentence in each
// language, the block of them that opens a text report, and the object of a JSON document.
// Tested by tests/warnings_test.cpp and the end-to-end tests (exact bytes, both languages).
#ifndef DEKOMPVIZ_KIT_WARNING_TEXT_H_
#define DEKOMPVIZ_KIT_WARNING_TEXT_H_

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "kit/json_writer.h"
#include "kit/language.h"
#include "kit/warnings.h"

namespace dekompviz {

// The warning as a sentence, without its line.
std::string figyelmeztetesSzoveg(NyelvT nyelv, const FigyelmeztetesT& w);

// "Warnings:" and one line per warning ("  line 4: ..."), then a blank line; nothing when there
// is no warning. With sor, only the warnings of that line.
void kiirFigyelmeztetesek(std::ostream& out, NyelvT nyelv,
                          const std::vector<FigyelmeztetesT>& figyelmeztetesek,
                          std::optional<size_t> sor = std::nullopt);

// The "kind" of a warning in a JSON document.
const char* figyelmeztetesFajta(FigyelmeztetesFajtaT f);

// The warning as an object of a JSON document.
void figyelmeztetesJson(JsonWriter& j, const FigyelmeztetesT& w);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_WARNING_TEXT_H_
