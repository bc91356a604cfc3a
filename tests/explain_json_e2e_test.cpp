// End-to-end tests of dekompviz-explain --format json: the document parsed back, laid out as
// nlohmann's dump(2) of itself, every field and every kind of warning.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "explain_e2e_util.h"
#include "kit/explain_json.h"
#include "kit/explain_view.h"
#include "kit/json_writer.h"
#include "kit/names.h"

namespace dekompviz {
namespace explain_e2e {
namespace {

// The tests drive the real program: explain() writes the input to in.txt in a temporary directory
// and runs the binary there, and the captured stdout must parse as one JSON document. Field checks
// compare parsed values, so key order and spacing matter only to the layout test. Components are
// numbered from 1 and dependencies are named by their line in the input file, counting blank
// lines. Where a list is indexed its size is asserted first, because indexing a const json out of
// range is undefined.
TEST(ExplainJson, ParsesBackWithEveryField) {
  // Component 2 holds the ISO 8859-2 byte 0xF5, which is not UTF-8.
  const RunResult r =
      explain("A, B\nA, \xF5\n\nA -> B\nB -> \xF5\n", {"--format", "json", "-t", "in.txt"});
  // The exit status follows dependency preservation, not the join: B -> \xF5 is lost here, so it
  // is 1 although the join below is lossless.
  ASSERT_EQ(1, r.status);
  const nlohmann::json j = nlohmann::json::parse(r.out);
  // One layout number for the documents of both companions.
  EXPECT_EQ(3, j["format_version"]);
  EXPECT_EQ("dekompviz-explain", j["program"]);
  EXPECT_EQ(kProgramVerzio, j["version"]);
  EXPECT_EQ("in.txt", j["input"]);
  // A clean input still has the key, with an empty array; only --no-warnings drops the key.
  EXPECT_EQ(nlohmann::json::array(), j["warnings"]);
  ASSERT_EQ(2u, j["components"].size());
  EXPECT_EQ(2, j["components"][1]["line"]);
  // The document holds the byte in an escaped form that is valid UTF-8; jsonNevVissza turns it
  // back into the raw byte. Names come sorted by byte, so it follows A.
  EXPECT_EQ("\xF5", jsonNevVissza(j["components"][1]["attributes"][1].get<std::string>()));
  EXPECT_EQ(2, j["dependency_count"]);
  const auto& d = j["dependencies"];
  ASSERT_EQ(2u, d.size());
  EXPECT_EQ(4, d[0]["line"]);
  EXPECT_EQ(true, d[0]["preserved"]);
  EXPECT_EQ("inside", d[0]["witness"]["kind"]);
  EXPECT_EQ(1, d[0]["witness"]["component"]);
  EXPECT_EQ(false, d[1]["preserved"]);
  EXPECT_EQ("lost", d[1]["witness"]["kind"]);
  EXPECT_EQ(nlohmann::json({"B"}), d[1]["witness"]["reached"]);
  EXPECT_EQ("\xF5", jsonNevVissza(d[1]["witness"]["missing"][0].get<std::string>()));
  // Component 1 gives back only B, and component 2 shares no name with {B}. No step adds anything,
  // so the trace is present but empty.
  EXPECT_EQ(nlohmann::json::array(), d[1]["trace"]);
  EXPECT_EQ(false, j["dependency_preserving"]);
  EXPECT_EQ(1, j["lost"]);
  const auto& l = j["lossless_join"];
  EXPECT_EQ(true, l["lossless"]);
  EXPECT_EQ(true, l["covers"]);
  EXPECT_EQ(nlohmann::json::array(), l["not_covered"]);
  EXPECT_EQ(3u, l["components_union"].size());
  EXPECT_EQ(true, l["chase"]["lossless"]);
  // Both rows hold a for A, so A -> B makes their B symbols equal. Row 2, which already has a for
  // A and \xF5, thereby becomes all a.
  EXPECT_EQ(2, l["chase"]["row"]);
  EXPECT_EQ(nlohmann::json::parse(R"([{"line": 4, "rows": [1, 2], "equated": ["B"]}])"),
            l["chase"]["steps"]);
  EXPECT_EQ(0, l["chase"]["steps_not_shown"]);
  // Even with -t there is no tableau, because the join is lossless.
  EXPECT_FALSE(l["chase"].contains("tableau"));
}

// The layout is nlohmann's dump(2) of the same document, byte for byte: readers may match it,
// and the writer streams it by hand. Names with quotes, backslashes and control characters,
// empty arrays, null and a lossy tableau.
TEST(ExplainJson, LayoutIsTwoSpaceDump) {
  const std::string inputs[] = {
      "A, B\nB, C\"\\\tx\x01\n\nA -> B\nB -> D\nC\"\\\tx\x01 ->\n",
      "A, B\nA, \xF5\n\nA -> B\nB -> \xF5\n",
      "",
  };
  for (const std::string& input : inputs) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-f", "json", "in.txt"},
          std::vector<std::string>{"-f", "json", "-t", "in.txt"}}) {
      const RunResult r = explain(input, args);
      // ordered_json keeps the keys in the order they were parsed. Plain json would sort them, and
      // the dump could then differ from a correct document. The added newline is the one that ends
      // the program's output.
      EXPECT_EQ(nlohmann::ordered_json::parse(r.out).dump(2) + "\n", r.out) << input;
    }
  }
}

TEST(ExplainJson, WarningsOfEachKind) {
  const RunResult r = explain(kWarnInput, {"-f", "json", "in.txt"});
  ASSERT_EQ(1, r.status);
  const nlohmann::json j = nlohmann::json::parse(r.out);
  const nlohmann::json want = nlohmann::json::parse(R"([
    {"kind": "contained-component", "line": 2, "names": ["A", "B"],
     "component": 2, "other_component": 1, "other_line": 1},
    {"kind": "duplicate-component", "line": 3, "names": ["A", "B", "C"],
     "component": 3, "other_component": 1, "other_line": 1},
    {"kind": "arrow-in-name", "line": 4, "names": ["X -> Y"], "section": "components"},
    {"kind": "hyphen", "line": 6, "names": ["A-1"], "column": 2,
     "read": {"left": ["A"], "right": ["B"]}},
    {"kind": "shorthand", "line": 7, "names": ["AB", "A", "B"]},
    {"kind": "not-covered", "line": 7, "names": ["AB"]},
    {"kind": "duplicate-dependency", "line": 8, "names": [], "other_line": 6},
    {"kind": "no-arrow", "line": 9, "names": [], "read": {"left": ["A", "C"], "right": ["A", "C"]}},
    {"kind": "arrow-in-name", "line": 10, "names": ["C -> D"], "section": "dependencies"},
    {"kind": "not-covered", "line": 10, "names": ["C -> D"]}
  ])");
  EXPECT_EQ(want, j["warnings"]);
  // The warnings change no verdict.
  EXPECT_EQ(2, j["lost"]);

  const RunResult nincs = explain(kWarnInput, {"-f", "json", "--no-warnings", "in.txt"});
  EXPECT_FALSE(nlohmann::json::parse(nincs.out).contains("warnings"));
  EXPECT_EQ(1, nincs.status);
  // --line keeps the warnings of its line; the Hungarian view keeps the English keys.
  const RunResult egy =
      explain(kWarnInput, {"-f", "json", "--line", "6", "--lang", "hu", "in.txt"});
  const nlohmann::json e = nlohmann::json::parse(egy.out);
  ASSERT_EQ(1u, e["warnings"].size());
  EXPECT_EQ("hyphen", e["warnings"][0]["kind"]);
  ASSERT_EQ(1u, e["dependencies"].size());
  EXPECT_EQ(6, e["dependencies"][0]["line"]);
  // The count is that of the whole file, not of the dependencies selected by --line.
  EXPECT_EQ(5, e["dependency_count"]);
}

TEST(ExplainJson, CoverageSelectionAndTrace) {
  const RunResult r = explain(kHuInput, {"-f", "json", "--only-lost", "-t", "in.txt"});
  ASSERT_EQ(1, r.status);
  const nlohmann::json j = nlohmann::json::parse(r.out);
  ASSERT_EQ(1u, j["dependencies"].size());
  EXPECT_EQ(7, j["dependencies"][0]["line"]);
  // From Z = {C}, component 1 shares no name with Z, so component 2 comes first and adds B. Only
  // then does component 1 have B to start from, and it adds A. D is never reached.
  EXPECT_EQ(nlohmann::json::parse(R"([
    {"component": 2, "common": ["C"], "added": ["B"]},
    {"component": 1, "common": ["B"], "added": ["A"]}])"),
            j["dependencies"][0]["trace"]);
  const auto& l = j["lossless_join"];
  EXPECT_EQ(false, l["lossless"]);
  // Two verdicts differ here on purpose. No component holds D, so the join as a whole is not
  // lossless, while the chase looks only at the union {A, B, C} and succeeds: B -> C turns row 1
  // into all a.
  EXPECT_EQ(false, l["covers"]);
  EXPECT_EQ(nlohmann::json({"D"}), l["not_covered"]);
  EXPECT_EQ(nlohmann::json({"A", "B", "C"}), l["components_union"]);
  EXPECT_EQ(true, l["chase"]["lossless"]);
  EXPECT_EQ(1, l["chase"]["row"]);
}

// A derived witness lists its component steps and, apart, the lines of the dependencies it
// reuses; a reuse in the trace names its line where a component step names its component.
TEST(ExplainJson, ReusedDependenciesByLine) {
  const RunResult r = explain(kReuseInput, {"-f", "json", "-t", "in.txt"});
  ASSERT_EQ(0, r.status);
  const nlohmann::json j = nlohmann::json::parse(r.out);
  ASSERT_EQ(8u, j["dependencies"].size());
  const auto& plain = j["dependencies"][4];  // line 10
  EXPECT_EQ(nlohmann::json::parse(R"({"kind": "derived", "components": [2, 3], "reused": []})"),
            plain["witness"]);
  const auto& one = j["dependencies"][6];  // line 12
  EXPECT_EQ(nlohmann::json::parse(R"({"kind": "derived", "components": [1], "reused": [10]})"),
            one["witness"]);
  EXPECT_EQ(nlohmann::json::parse(R"([
    {"component": 1, "common": ["A"], "added": ["B"]},
    {"line": 10, "whole": false, "common": ["B"], "added": ["D"]}])"),
            one["trace"]);
  const auto& only = j["dependencies"][7];  // line 13
  EXPECT_EQ(nlohmann::json::parse(R"({"kind": "derived", "components": [], "reused": [11, 12]})"),
            only["witness"]);
}

TEST(ExplainJson, LossyJoinHasTableauOnlyWithTrace) {
  const char kInput[] = "A, B\nB, C\n\nA -> B\n";
  for (const bool nyom : {false, true}) {
    SCOPED_TRACE(nyom ? "trace" : "no trace");
    std::vector<std::string> args{"-f", "json", "in.txt"};
    if (nyom) args.push_back("--trace");
    const RunResult r = explain(kInput, args);
    // A -> B lies inside component 1, so the status is 0 even though the join is lossy.
    ASSERT_EQ(0, r.status);
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(false, j["lossless_join"]["lossless"]);
    // With no row of all a, the key stays and holds null.
    EXPECT_TRUE(j["lossless_join"]["chase"]["row"].is_null());
    EXPECT_EQ(nyom, j["dependencies"][0].contains("trace"));
    // This must stop the test on failure, since reading a missing key from a const json below
    // would be undefined.
    ASSERT_EQ(nyom, j["lossless_join"]["chase"].contains("tableau"));
    if (nyom) {
      // The rows differ in A (a against b2), so A -> B never applies and the starting tableau
      // remains. Each inner list has three items; lists of two that start with a string would be
      // taken for the key and value pairs of an object.
      EXPECT_EQ(nlohmann::json({{"a", "a", "b1"}, {"b2", "a", "a"}}),
                j["lossless_join"]["chase"]["tableau"]["rows"]);
    }
  }
}

}  // namespace
}  // namespace explain_e2e
}  // namespace dekompviz
