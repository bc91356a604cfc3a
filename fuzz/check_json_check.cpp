// check_json_check: see the header.
#include "check_json_check.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "fuzz_check.h"

namespace dekompviz {

// Holds doc and each line of rows to the one expected verdict, so the two outputs must agree;
// empty rows pass, since the loop never runs.
void checkAllitasJson(const std::string& doc, const char* claim, std::optional<bool> holds,
                      const std::string& rows) {
  // The false turns exceptions off: malformed text yields a discarded value, which the next check
  // reports.
  const nlohmann::json j = nlohmann::json::parse(doc, nullptr, false);
  check(!j.is_discarded(), "the check's document parses");
  check(j["format_version"] == 3, "the document's format_version");
  const nlohmann::json& c = j["check"];
  check(c["claim"] == claim, "the check's claim");
  check(holds ? c["holds"] == *holds : c["holds"].is_null(), "the check's holds");
  std::istringstream in(rows);
  // A final newline adds no extra row, but a blank line between rows fails to parse.
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json r = nlohmann::json::parse(line, nullptr, false);
    check(!r.is_discarded(), "a row of grade parses");
    check(holds ? r["holds"] == *holds : r["holds"].is_null(), "the row's holds");
  }
}

}  // namespace dekompviz
