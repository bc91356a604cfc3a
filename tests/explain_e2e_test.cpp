// End-to-end tests of dekompviz-explain: the real binary in a fresh temporary directory, its
// standard output compared byte for byte (text), parsed back (JSON) or rendered by Graphviz
// (DOT, skipped where dot is not installed), its standard error and its exit status; and a few
// random inputs through both programs, which must agree on the verdict.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "core/preservation.h"
#include "e2e_util.h"
#include "kit/dot_writer.h"
#include "kit/explain_json.h"
#include "kit/explain_text.h"
#include "kit/explain_view.h"
#include "kit/names.h"

namespace dekompviz {

namespace fs = std::filesystem;

namespace {

using e2e::readFile;
using e2e::RunResult;
using e2e::TempDir;
using e2e::writeFile;

RunResult run(const TempDir& tmp, const std::string& bin, const std::vector<std::string>& args,
              const std::string& stdin_bytes = "", bool full_stdout = false) {
  return e2e::runProgram(tmp, bin, args,
                         full_stdout ? e2e::Stdout::kDevFull : e2e::Stdout::kCapture, stdin_bytes);
}

RunResult explain(const std::string& input, const std::vector<std::string>& args) {
  TempDir tmp;
  writeFile(tmp.work() / "in.txt", input);
  return run(tmp, DEKOMPVIZ_EXPLAIN_BIN, args);
}

constexpr char kLost[] = "A, B\nA, C\n\nA -> B\nB -> C\n";

// The language comes from the environment unless --lang says otherwise; every test starts from
// an environment that asks for none, and the tests of the default set it through env(1).
class NoLocale : public ::testing::Environment {
 public:
  void SetUp() override {
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(v);
  }
};
const auto* const kNoLocale = ::testing::AddGlobalTestEnvironment(new NoLocale);

// Hungarian letters in the expected texts, as UTF-8.
#define HU_A "\xC3\xA1"
#define HU_E "\xC3\xA9"
#define HU_I "\xC3\xAD"
#define HU_O "\xC3\xB3"
#define HU_OE "\xC3\xB6"
#define HU_OO "\xC5\x91"
#define HU_UE "\xC3\xBC"
#define HU_U "\xC3\xBA"
#define CAP "\xE2\x88\xA9"

constexpr char kHuInput[] = "A, B\nB, C\n\nA -> B\nB -> C\nC -> A\nC -> D\n";
constexpr char kHuTrace[] =
    "Figyelmeztet" HU_E
    "sek:\n"
    "  7. sor: egyik komponens sem tartalmazza: {D}\n"
    "\n"
    "Komponensek:\n"
    "  R1 (1. sor): {A, B}\n"
    "  R2 (2. sor): {B, C}\n"
    "\n"
    "F" HU_UE "gg" HU_OO "s" HU_E
    "gek:\n"
    "  4. sor: {A} -> {B}  meg" HU_OO "rz" HU_OE "tt: az R1 komponensen bel" HU_UE
    "l\n"
    "  5. sor: {B} -> {C}  meg" HU_OO "rz" HU_OE "tt: az R2 komponensen bel" HU_UE
    "l\n"
    "  6. sor: {C} -> {A}  meg" HU_OO "rz" HU_OE "tt: levezethet" HU_OO
    " az R2, R1 komponenseken " HU_A
    "t\n"
    "    Z = {C}\n"
    "    R2: Z " CAP " R2 = {C}, hozz" HU_A
    "ad: {B}\n"
    "    R1: Z " CAP " R1 = {B}, hozz" HU_A
    "ad: {A}\n"
    "  7. sor: {C} -> {D}  elveszett: a bal oldal" HU_A "b" HU_O
    "l a komponensek csak Z = {A, B, C} halmazig jutnak; hi" HU_A
    "nyzik: {D}\n"
    "    Z = {C}\n"
    "    R2: Z " CAP " R2 = {C}, hozz" HU_A
    "ad: {B}\n"
    "    R1: Z " CAP " R1 = {B}, hozz" HU_A
    "ad: {A}\n"
    "    t" HU_OE
    "bbet egyik komponens sem ad\n"
    "\n"
    "Eredm" HU_E "ny: nem f" HU_UE "gg" HU_OO "s" HU_E "g" HU_OO "rz" HU_OO " (4 f" HU_UE "gg" HU_OO
    "s" HU_E "gb" HU_OO
    "l 1 elveszett)\n"
    "Vesztes" HU_E "gmentes " HU_OE "sszekapcsol" HU_A
    "s: nem (a komponensek nem fedik le: {D})\n"
    "  a komponensek uni" HU_O "ja, {A, B, C} f" HU_OE "l" HU_OE "tt: igen (tabl" HU_O
    ": R1 sora csupa a lesz)\n"
    "A tabl" HU_O " l" HU_E "p" HU_E
    "sei:\n"
    "  5. sor ({B} -> {C}): R1 " HU_E "s R2 sora egyezik ezen: {B}, ez" HU_E "rt egyenl" HU_OO
    "v" HU_E " v" HU_A "lnak ezen: {C}\n";

// Each kind of warning once, on its own line of one file.
constexpr char kWarnInput[] =
    "A, B, C\n"       // 1
    "B, A\n"          // 2 within component 1
    "A, B, C\n"       // 3 repeats component 1
    "X -> Y\n"        // 4 missing blank line
    "\n"              // 5
    "A-1 -> B\n"      // 6 hyphen
    "AB -> C\n"       // 7 shorthand, not covered
    "A -> B\n"        // 8 repeats line 6 as read
    "A, C\n"          // 9 no arrow
    "B -> C -> D\n";  // 10 arrow in a name, not covered
constexpr char kWarnText[] =
    "Warnings:\n"
    "  line 2: component R2 lies within component R1 (line 1)\n"
    "  line 3: component R3 repeats component R1 (line 1)\n"
    "  line 4: a component name holds an arrow: \"X -> Y\"; is the blank line before the "
    "dependencies missing?\n"
    "  line 6: the left side ends at the '-' in column 2 (\"A-1\"), before the arrow: read as "
    "{A} -> {B}\n"
    "  line 7: \"AB\" is read as one name, though A, B are names of their own; separate "
    "attributes with commas\n"
    "  line 7: no component holds {AB}\n"
    "  line 8: repeats the dependency of line 6\n"
    "  line 9: no arrow \"->\": read as {A, C} -> {A, C}\n"
    "  line 10: a name holds an arrow: \"C -> D\"; a line splits only at its first '-' and its "
    "first '>'\n"
    "  line 10: no component holds {C -> D}\n"
    "\n";
// What the same file reads as, after the warnings.
constexpr char kWarnRest[] =
    "Components:\n"
    "  R1 (line 1): {A, B, C}\n"
    "  R2 (line 2): {A, B}\n"
    "  R3 (line 3): {A, B, C}\n"
    "  R4 (line 4): {X -> Y}\n"
    "\n"
    "Dependencies:\n"
    "  line 6: {A} -> {B}  preserved: inside component R2\n"
    "  line 7: {AB} -> {C}  lost: the components reach Z = {AB} from its left side; missing "
    "{C}\n"
    "  line 8: {A} -> {B}  preserved: inside component R2\n"
    "  line 9: {A, C} -> {A, C}  preserved: trivial, its right side lies within its left side\n"
    "  line 10: {B} -> {C -> D}  lost: the components reach Z = {B} from its left side; missing "
    "{C -> D}\n"
    "\n"
    "Dependency-preserving: no (2 of 5 dependencies lost)\n"
    "Lossless join: no (the components do not cover {AB, C -> D})\n"
    "  over the union of the components, {A, B, C, X -> Y}: no (chase: no row becomes all a)\n";

TEST(ExplainText, ExactBytes) {
  const struct {
    const char* name;
    std::string input;
    std::vector<std::string> args;
    std::string want;
    int status;
  } kCases[] = {
      {"lost dependency",
       kLost,
       {"in.txt"},
       "Components:\n"
       "  R1 (line 1): {A, B}\n"
       "  R2 (line 2): {A, C}\n"
       "\n"
       "Dependencies:\n"
       "  line 4: {A} -> {B}  preserved: inside component R1\n"
       "  line 5: {B} -> {C}  lost: the components reach Z = {B} from its left side; missing "
       "{C}\n"
       "\n"
       "Dependency-preserving: no (1 of 2 dependencies lost)\n"
       "Lossless join: yes (chase: row 2 becomes all a)\n",
       1},
      {"derived across components, empty left side, blank lines skipped",
       "A, B\nB, C\n  \n-> A\n\nA -> C\n",
       {"in.txt"},
       "Components:\n"
       "  R1 (line 1): {A, B}\n"
       "  R2 (line 2): {B, C}\n"
       "\n"
       "Dependencies:\n"
       "  line 4: {} -> {A}  preserved: inside component R1\n"
       "  line 6: {A} -> {C}  preserved: derived across component R2\n"
       "\n"
       "Dependency-preserving: yes\n"
       "Lossless join: yes (chase: row 2 becomes all a)\n",
       0},
      {"trivial before inside",
       "A, B\n\nA, B -> A, B\nA, B -> A\n",
       {"in.txt"},
       "Components:\n"
       "  R1 (line 1): {A, B}\n"
       "\n"
       "Dependencies:\n"
       "  line 3: {A, B} -> {A, B}  preserved: trivial, its right side lies within its left "
       "side\n"
       "  line 4: {A, B} -> {A}  preserved: trivial, its right side lies within its left side\n"
       "\n"
       "Dependency-preserving: yes\n"
       "Lossless join: yes (chase: row 1 becomes all a)\n",
       0},
      {"coverage: lossless over the union, not over the schema",
       "A, B\nB, C\n\nB -> C\nC -> D\n",
       {"in.txt"},
       "Warnings:\n"
       "  line 5: no component holds {D}\n"
       "\n"
       "Components:\n"
       "  R1 (line 1): {A, B}\n"
       "  R2 (line 2): {B, C}\n"
       "\n"
       "Dependencies:\n"
       "  line 4: {B} -> {C}  preserved: inside component R2\n"
       "  line 5: {C} -> {D}  lost: the components reach Z = {C} from its left side; missing "
       "{D}\n"
       "\n"
       "Dependency-preserving: no (1 of 2 dependencies lost)\n"
       "Lossless join: no (the components do not cover {D})\n"
       "  over the union of the components, {A, B, C}: yes (chase: row 1 becomes all a)\n",
       1},
      {"trace, chase steps and final tableau from standard input",
       "A,B\nC\n\nA->C\nB -> Q\n",
       {"--trace", "-"},
       "Warnings:\n"
       "  line 5: no component holds {Q}\n"
       "\n"
       "Components:\n"
       "  R1 (line 1): {A, B}\n"
       "  R2 (line 2): {C}\n"
       "\n"
       "Dependencies:\n"
       "  line 4: {A} -> {C}  lost: the components reach Z = {A} from its left side; missing "
       "{C}\n"
       "    Z = {A}\n"
       "    no component adds more\n"
       "  line 5: {B} -> {Q}  lost: the components reach Z = {B} from its left side; missing "
       "{Q}\n"
       "    Z = {B}\n"
       "    no component adds more\n"
       "\n"
       "Dependency-preserving: no (2 of 2 dependencies lost)\n"
       "Lossless join: no (the components do not cover {Q})\n"
       "  over the union of the components, {A, B, C}: no (chase: no row becomes all a)\n"
       "Final tableau (a: in the component; bN: the symbol of row N):\n"
       "         A   B   C   Q\n"
       "  row 1  a   a   b1  b1\n"
       "  row 2  b2  b2  a   b2\n",
       1},
      {"trace of derived dependencies and the chase of a lossless join",
       "A, B\nB, C\nC, D\n\nA -> B\nB -> C\nC -> D\nA -> D\n",
       {"-t", "in.txt"},
       "Components:\n"
       "  R1 (line 1): {A, B}\n"
       "  R2 (line 2): {B, C}\n"
       "  R3 (line 3): {C, D}\n"
       "\n"
       "Dependencies:\n"
       "  line 5: {A} -> {B}  preserved: inside component R1\n"
       "  line 6: {B} -> {C}  preserved: inside component R2\n"
       "  line 7: {C} -> {D}  preserved: inside component R3\n"
       "  line 8: {A} -> {D}  preserved: derived across components R1, R2, R3\n"
       "    Z = {A}\n"
       "    R1: Z " CAP " R1 = {A}, adds {B}\n"
       "    R2: Z " CAP " R2 = {B}, adds {C}\n"
       "    R3: Z " CAP " R3 = {C}, adds {D}\n"
       "\n"
       "Dependency-preserving: yes\n"
       "Lossless join: yes (chase: row 1 becomes all a)\n"
       "Chase steps:\n"
       "  line 6 ({B} -> {C}): rows 1 and 2 agree on {B}, so they are made equal on {C}\n"
       "  line 7 ({C} -> {D}): rows 2 and 3 agree on {C}, so they are made equal on {D}\n"
       "  line 7 ({C} -> {D}): rows 1 and 2 agree on {C}, so they are made equal on {D}\n",
       0},
      {"every kind of warning", kWarnInput, {"in.txt"}, std::string(kWarnText) + kWarnRest, 1},
      {"no warnings", kWarnInput, {"--no-warnings", "in.txt"}, kWarnRest, 1},
      {"only the lost ones",
       "A, B\nB, C\nC, D\n\nA -> D\nB -> A\nC -> B\nA -> B\n",
       {"--only-lost", "in.txt"},
       "Components:\n"
       "  R1 (line 1): {A, B}\n"
       "  R2 (line 2): {B, C}\n"
       "  R3 (line 3): {C, D}\n"
       "\n"
       "Dependencies (1 of 4 shown):\n"
       "  line 5: {A} -> {D}  lost: the components reach Z = {A, B} from its left side; "
       "missing {D}\n"
       "\n"
       "Dependency-preserving: no (1 of 4 dependencies lost)\n"
       "Lossless join: yes (chase: row 3 becomes all a)\n",
       1},
      {"one line, its warnings only",
       kWarnInput,
       {"--line", "7", "in.txt"},
       "Warnings:\n"
       "  line 7: \"AB\" is read as one name, though A, B are names of their own; separate "
       "attributes with commas\n"
       "  line 7: no component holds {AB}\n"
       "\n"
       "Components:\n"
       "  R1 (line 1): {A, B, C}\n"
       "  R2 (line 2): {A, B}\n"
       "  R3 (line 3): {A, B, C}\n"
       "  R4 (line 4): {X -> Y}\n"
       "\n"
       "Dependencies (1 of 5 shown):\n"
       "  line 7: {AB} -> {C}  lost: the components reach Z = {AB} from its left side; missing "
       "{C}\n"
       "\n"
       "Dependency-preserving: no (2 of 5 dependencies lost)\n"
       "Lossless join: no (the components do not cover {AB, C -> D})\n"
       "  over the union of the components, {A, B, C, X -> Y}: no (chase: no row becomes all a)\n",
       1},
      {"Hungarian with a trace", kHuInput, {"--lang", "hu", "-t", "in.txt"}, kHuTrace, 1},
      {"ISO 8859-2 names shown as letters, in both languages",
       "Tant\xE1rgy, Tan\xE1r\n\nTant\xE1rgy -> Tan\xE1r\n",
       {"--lang=en", "in.txt"},
       "Components:\n"
       "  R1 (line 1): {Tant" HU_A "rgy, Tan" HU_A "r}\n"
       "\n"
       "Dependencies:\n"
       "  line 3: {Tant" HU_A "rgy} -> {Tan" HU_A "r}  preserved: inside component R1\n"
       "\n"
       "Dependency-preserving: yes\n"
       "Lossless join: yes (chase: row 1 becomes all a)\n",
       0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    writeFile(tmp.work() / "in.txt", c.input);
    const RunResult r = run(tmp, DEKOMPVIZ_EXPLAIN_BIN, c.args, c.input);
    EXPECT_EQ(c.want, r.out);
    EXPECT_EQ("", r.err);
    EXPECT_EQ(c.status, r.status);
  }
}

TEST(ExplainText, LanguageFromTheEnvironment) {
  const struct {
    const char* name;
    std::vector<std::string> env;
    std::vector<std::string> args;
    const char* start;
  } kCases[] = {
      {"LANG Hungarian", {"LANG=hu_HU.UTF-8"}, {}, "Figyelmeztet" HU_E "sek:\n"},
      {"LC_MESSAGES before LANG", {"LANG=hu_HU.UTF-8", "LC_MESSAGES=C"}, {}, "Warnings:\n"},
      {"LC_ALL before both", {"LANG=C", "LC_MESSAGES=C", "LC_ALL=hu_HU"}, {}, "Figyelm"},
      {"an empty LC_ALL does not count", {"LC_ALL=", "LANG=hu"}, {}, "Figyelm"},
      {"anything else is English", {"LANG=de_DE.UTF-8"}, {}, "Warnings:\n"},
      {"--lang over the environment", {"LANG=hu_HU.UTF-8"}, {"--lang", "en"}, "Warnings:\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    writeFile(tmp.work() / "in.txt", kHuInput);
    std::vector<std::string> args = c.env;
    args.push_back(DEKOMPVIZ_EXPLAIN_BIN);
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back("in.txt");
    const RunResult r = run(tmp, "/usr/bin/env", args);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(c.start, r.out.substr(0, std::string(c.start).size()));
  }
}

TEST(ExplainText, LongTraceIsCutAndSaysSo) {
  // A chain of components A0,A1 / A1,A2 / ...: A0 -> An is derived through n steps.
  const size_t n = explain::kNyomKorlat + 3;
  std::string input;
  for (size_t i = 0; i < n; ++i) input += elotagSzam("A", i) + ", " + elotagSzam("A", i + 1) + "\n";
  input += "\n";
  for (size_t i = 0; i < n; ++i)
    input += elotagSzam("A", i) + " -> " + elotagSzam("A", i + 1) + "\n";
  input += "A0 -> " + elotagSzam("A", n) + "\n";
  const RunResult r = explain(input, {"-t", "in.txt"});
  EXPECT_EQ(0, r.status);
  EXPECT_NE(std::string::npos, r.out.find("    R" + std::to_string(explain::kNyomKorlat) + ": "));
  EXPECT_EQ(std::string::npos,
            r.out.find("    R" + std::to_string(explain::kNyomKorlat + 1) + ": "));
  EXPECT_NE(std::string::npos, r.out.find("    (and 3 more steps, not shown)\n"));
}

TEST(ExplainText, LargeTableauIsCutAndSaysSo) {
  // One attribute per component and no dependency: a lossy join of explain::kTablaKorlat + 2 rows.
  std::string input;
  for (size_t i = 0; i < explain::kTablaKorlat + 2; ++i) input += elotagSzam("A", i) + "\n";
  const RunResult r = explain(input, {"-t", "in.txt"});
  EXPECT_EQ(0, r.status);
  EXPECT_NE(std::string::npos,
            r.out.find("\n  row " + std::to_string(explain::kTablaKorlat) + " "));
  EXPECT_EQ(std::string::npos,
            r.out.find("\n  row " + std::to_string(explain::kTablaKorlat + 1) + " "));
  EXPECT_NE(std::string::npos, r.out.find("\n  (and 2 more rows, not shown)\n"));
  const RunResult j = explain(input, {"-t", "-f", "json", "in.txt"});
  const nlohmann::json t = nlohmann::json::parse(j.out)["lossless_join"]["chase"]["tableau"];
  EXPECT_EQ(explain::kTablaKorlat, t["rows"].size());
  EXPECT_EQ(2, t["rows_not_shown"]);
}

TEST(ExplainJson, ParsesBackWithEveryField) {
  // Component 2 holds the ISO 8859-2 byte 0xF5, which is not UTF-8.
  const RunResult r =
      explain("A, B\nA, \xF5\n\nA -> B\nB -> \xF5\n", {"--format", "json", "-t", "in.txt"});
  ASSERT_EQ(1, r.status);
  const nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(explain::kJsonFormatVersion, j["format_version"]);
  EXPECT_EQ("in.txt", j["input"]);
  EXPECT_EQ(nlohmann::json::array(), j["warnings"]);
  ASSERT_EQ(2u, j["components"].size());
  EXPECT_EQ(2, j["components"][1]["line"]);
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
  EXPECT_EQ(nlohmann::json::array(), d[1]["trace"]);
  EXPECT_EQ(false, j["dependency_preserving"]);
  EXPECT_EQ(1, j["lost"]);
  const auto& l = j["lossless_join"];
  EXPECT_EQ(true, l["lossless"]);
  EXPECT_EQ(true, l["covers"]);
  EXPECT_EQ(nlohmann::json::array(), l["not_covered"]);
  EXPECT_EQ(3u, l["components_union"].size());
  EXPECT_EQ(true, l["chase"]["lossless"]);
  EXPECT_EQ(2, l["chase"]["row"]);
  EXPECT_EQ(nlohmann::json::parse(R"([{"line": 4, "rows": [1, 2], "equated": ["B"]}])"),
            l["chase"]["steps"]);
  EXPECT_EQ(0, l["chase"]["steps_not_shown"]);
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
  EXPECT_EQ(5, e["dependency_count"]);
}

TEST(ExplainJson, CoverageSelectionAndTrace) {
  const RunResult r = explain(kHuInput, {"-f", "json", "--only-lost", "-t", "in.txt"});
  ASSERT_EQ(1, r.status);
  const nlohmann::json j = nlohmann::json::parse(r.out);
  ASSERT_EQ(1u, j["dependencies"].size());
  EXPECT_EQ(7, j["dependencies"][0]["line"]);
  EXPECT_EQ(nlohmann::json::parse(R"([
    {"component": 2, "common": ["C"], "added": ["B"]},
    {"component": 1, "common": ["B"], "added": ["A"]}])"),
            j["dependencies"][0]["trace"]);
  const auto& l = j["lossless_join"];
  EXPECT_EQ(false, l["lossless"]);
  EXPECT_EQ(false, l["covers"]);
  EXPECT_EQ(nlohmann::json({"D"}), l["not_covered"]);
  EXPECT_EQ(nlohmann::json({"A", "B", "C"}), l["components_union"]);
  EXPECT_EQ(true, l["chase"]["lossless"]);
  EXPECT_EQ(1, l["chase"]["row"]);
}

TEST(ExplainJson, LossyJoinHasTableauOnlyWithTrace) {
  const char kInput[] = "A, B\nB, C\n\nA -> B\n";
  for (const bool nyom : {false, true}) {
    SCOPED_TRACE(nyom ? "trace" : "no trace");
    std::vector<std::string> args{"-f", "json", "in.txt"};
    if (nyom) args.push_back("--trace");
    const RunResult r = explain(kInput, args);
    ASSERT_EQ(0, r.status);
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(false, j["lossless_join"]["lossless"]);
    EXPECT_TRUE(j["lossless_join"]["chase"]["row"].is_null());
    EXPECT_EQ(nyom, j["dependencies"][0].contains("trace"));
    ASSERT_EQ(nyom, j["lossless_join"]["chase"].contains("tableau"));
    if (nyom) {
      EXPECT_EQ(nlohmann::json({{"a", "a", "b1"}, {"b2", "a", "a"}}),
                j["lossless_join"]["chase"]["tableau"]["rows"]);
    }
  }
}

// The dot program on PATH, or empty.
std::string findDot() {
  const char* path = std::getenv("PATH");
  std::string rest = path ? path : "";
  while (!rest.empty()) {
    const size_t colon = rest.find(':');
    const fs::path p = fs::path(rest.substr(0, colon)) / "dot";
    if (access(p.c_str(), X_OK) == 0) return p.string();
    rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
  }
  return "";
}

// The graph the program draws, checked line by line for what a reader must see.
TEST(ExplainDot, TeachingPicture) {
  // The five-component chase example: C, E -> A is drawn from component 5, which holds both.
  const RunResult r =
      explain("A, B\nB, C\nC, D\nD, E\nC, E, F\n\nA -> B\nB -> C\nC, E -> A\nA -> D\nD -> Q\n",
              {"-f", "dot", "in.txt"});
  ASSERT_EQ(1, r.status);
  const std::string& g = r.out;
  const auto van = [&](const std::string& s) {
    EXPECT_NE(std::string::npos, g.find(s)) << s << "\n" << g;
  };
  van("in.txt: not dependency-preserving (3 of 5 lost); lossless join: no");
  van("    label=\"R1: A, B\";\n");
  van("    label=\"R5: C, E, F\";\n");
  EXPECT_LT(g.find("cluster_1 "), g.find("cluster_2 "));
  EXPECT_LT(g.find("cluster_4 "), g.find("cluster_5 "));
  van("d3 [label=\"C, E \xE2\x86\x92 A\"");
  van("  c5_2 -> d3 [arrowhead=none");
  van("  c5_4 -> d3 [arrowhead=none");
  van("  c1_1 -> c2_1 [dir=none, style=dotted");  // B in components 1 and 2
  van("  u6 [label=\"Q\", style=dashed");
  for (const char* jel : {"preserved inside a component", "derived through components", "lost",
                          "held by no component", "one attribute in two components"}) {
    van(jel);
  }
  // A derived dependency's path: A -> D through components 1, 2 and 3.
  const RunResult d = explain("A, B\nB, C\nC, D\n\nA -> B\nB -> C\nC -> D\nA -> D\n",
                              {"-f", "dot", "--lang", "hu", "in.txt"});
  ASSERT_EQ(0, d.status);
  for (const char* el :
       {"c1_0 -> c1_1 [style=dashed", "c2_1 -> c2_2 [style=dashed", "c3_2 -> c3_3 [style=dashed",
        "label=\"3: A \xE2\x86\x92 D\"", "d4 -> c3_3 [color=\"#1f5fbf\"]",
        "in.txt: f" HU_UE "gg" HU_OO "s" HU_E "g" HU_OO "rz" HU_OO}) {
    EXPECT_NE(std::string::npos, d.out.find(el)) << el << "\n" << d.out;
  }
}

// Names of 20 KB: shortened in labels, keeping both ends, so that two of them that differ only
// at the end still look different; their nodes stay apart.
TEST(ExplainDot, LongNamesAreShortened) {
  const std::string h(20000, 'x');
  const RunResult r =
      explain(h + "1, " + h + "2\n\n" + h + "1 -> " + h + "2\n", {"-f", "dot", "in.txt"});
  ASSERT_EQ(0, r.status);
  const std::string kEllipszis = "\xE2\x80\xA6";
  const std::string rovid = std::string(kDotNevMax - kDotNevMax / 3, 'x') + kEllipszis +
                            std::string(kDotNevMax / 3 - 1, 'x');
  EXPECT_NE(std::string::npos, r.out.find("c1_0 [label=\"" + rovid + "1\"];")) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("c1_1 [label=\"" + rovid + "2\"];")) << r.out;
  EXPECT_GT(4000u, r.out.size());
}

TEST(ExplainDot, RendersWithGraphviz) {
  const std::string dot = findDot();
  if (dot.empty()) GTEST_SKIP() << "graphviz (dot) is not installed";
  const std::string hosszu(20000, 'x');
  const struct {
    const char* name;
    std::string input;
    std::vector<std::string> args;
    int status;
  } kCases[] = {
      {"lost dependency", kLost, {}, 1},
      {"quotes, backslash, uncovered and non-UTF-8 names",
       "A \"x\", B\\\n\nA \"x\" -> \xF5\n-> B\\\n",
       {},
       1},
      {"no components", "\nA -> B\n", {}, 1},
      {"Hungarian, with every kind of warning", kWarnInput, {"--lang", "hu"}, 1},
      {"two 20 KB names that differ at their end",
       hosszu + "1, " + hosszu + "2\n\n" + hosszu + "1 -> " + hosszu + "2\n" + hosszu + "2 -> Q\n",
       {},
       1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    writeFile(tmp.work() / "in.txt", c.input);
    std::vector<std::string> args{"--format=dot", "in.txt"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult r = run(tmp, DEKOMPVIZ_EXPLAIN_BIN, args);
    ASSERT_EQ(c.status, r.status);
    EXPECT_GT(16000u, r.out.size() / 4);  // no label near Graphviz's limit
    const RunResult png = run(tmp, dot, {"-Tpng", "-o", "out.png"}, r.out);
    EXPECT_EQ(0, png.status) << png.err;
    EXPECT_EQ("", png.err);
    EXPECT_EQ("\x89PNG", readFile(tmp.work() / "out.png").substr(0, 4));
  }
}

// The pictures of the examples, rendered as a user renders them; where a developer wants to
// look at them, DEKOMPVIZ_PICTURES names a folder to keep them in.
TEST(ExplainDot, ExamplesRender) {
  const std::string dot = findDot();
  if (dot.empty()) GTEST_SKIP() << "graphviz (dot) is not installed";
  const char* keep = std::getenv("DEKOMPVIZ_PICTURES");
  for (const auto& e : fs::directory_iterator(fs::path(DEKOMPVIZ_SOURCE_DIR) / "examples")) {
    for (const char* nyelv : {"en", "hu"}) {
      const std::string nev = e.path().stem().string() + "-" + nyelv + ".png";
      SCOPED_TRACE(nev);
      TempDir tmp;
      writeFile(tmp.work() / "in.txt", readFile(e.path()));
      const RunResult r = run(tmp, DEKOMPVIZ_EXPLAIN_BIN, {"-f", "dot", "--lang", nyelv, "in.txt"});
      ASSERT_GE(1, r.status);
      const RunResult png = run(tmp, dot, {"-Tpng", "-o", "out.png"}, r.out);
      EXPECT_EQ(0, png.status) << png.err;
      EXPECT_EQ("", png.err);
      const std::string bytes = readFile(tmp.work() / "out.png");
      EXPECT_EQ("\x89PNG", bytes.substr(0, 4));
      if (keep) writeFile(fs::path(keep) / nev, bytes);
    }
  }
}

TEST(ExplainStatus, ErrorsUsageAndVerdicts) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* err;  // the start of standard error
    const char* out;  // the start of standard output
  } kCases[] = {
      {"preserving", {"ok.txt"}, 0, "", "Components:\n"},
      {"lost", {"in.txt"}, 1, "", "Components:\n"},
      {"lost, json", {"-f", "json", "in.txt"}, 1, "", "{\n"},
      {"no input", {}, 2, "dekompviz-explain: INPUT is required\n", ""},
      {"two inputs", {"in.txt", "ok.txt"}, 2, "dekompviz-explain: ", ""},
      {"unknown format", {"-f", "xml", "in.txt"}, 2, "dekompviz-explain: --format: xml", ""},
      {"unknown option", {"--bogus", "in.txt"}, 2, "dekompviz-explain: ", ""},
      // Issue 23: a slip of an option's name is named with the option meant.
      {"mistyped option",
       {"in.txt", "--only-los"},
       2,
       "dekompviz-explain: unknown option '--only-los'; did you mean '--only-lost'?\n"
       "Try 'dekompviz-explain --help' for more information.\n",
       ""},
      {"missing file",
       {"missing.txt"},
       2,
       "dekompviz-explain: cannot open missing.txt: No such file or directory\n",
       ""},
      {"directory", {"."}, 2, "dekompviz-explain: .: Is a directory\n", ""},
      {"read fails",
       {"/proc/self/mem"},
       2,
       "dekompviz-explain: error reading /proc/self/mem\n",
       ""},
      {"unknown language", {"--lang", "de", "in.txt"}, 2, "dekompviz-explain: --lang: de", ""},
      {"--line on a component line",
       {"--line", "2", "in.txt"},
       2,
       "dekompviz-explain: line 2 of in.txt holds no dependency\n",
       ""},
      {"--line 0", {"--line", "0", "in.txt"}, 2, "dekompviz-explain: --line: ", ""},
      {"Hungarian error",
       {"--lang", "hu", "missing.txt"},
       2,
       "dekompviz-explain: nem nyithat" HU_O " meg: missing.txt: No such file or directory\n",
       ""},
      {"Hungarian error, standard input",
       {"--lang=hu", "--line", "9", "-"},
       2,
       "dekompviz-explain: szabv" HU_A "nyos bemenet: a(z) 9. sorban nincs f" HU_UE "gg" HU_OO
       "s" HU_E "g\n",
       ""},
      {"help", {"--help"}, 0, "", "Explains why a decomposition"},
      {"version", {"--version"}, 0, "", "dekompviz-explain " DEKOMPVIZ_VERSION "\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    writeFile(tmp.work() / "in.txt", kLost);
    writeFile(tmp.work() / "ok.txt", "A, B\n\nA -> B\n");
    const RunResult r = run(tmp, DEKOMPVIZ_EXPLAIN_BIN, c.args);
    EXPECT_EQ(c.status, r.status);
    EXPECT_EQ(c.err, r.err.substr(0, std::string(c.err).size()));
    EXPECT_EQ(c.out, r.out.substr(0, std::string(c.out).size()));
    if (c.status == 2) {
      EXPECT_EQ("", r.out);
    }
    if (*c.err == '\0') {
      EXPECT_EQ("", r.err);
    }
  }
}

TEST(ExplainStatus, FullStandardOutputIsAnError) {
  TempDir tmp;
  writeFile(tmp.work() / "in.txt", kLost);
  const RunResult r = run(tmp, DEKOMPVIZ_EXPLAIN_BIN, {"in.txt"}, "", true);
  EXPECT_EQ(2, r.status);
  EXPECT_EQ("dekompviz-explain: error writing standard output\n", r.err);
}

// Every README block that starts with "$ dekompviz-explain ..." shows that command's exact
// output when run in the source folder, so the examples cannot drift from the program.
TEST(ExplainReadme, ExamplesShowTheRealOutput) {
  const std::string readme = readFile(fs::path(DEKOMPVIZ_SOURCE_DIR) / "README.md");
  const std::string kNyit = "```\n$ dekompviz-explain ";
  int blokkok = 0;
  for (size_t at = readme.find(kNyit); at != std::string::npos; at = readme.find(kNyit, at + 1)) {
    const size_t parancs = at + 4;
    const size_t sorvege = readme.find('\n', parancs);
    const size_t vege = readme.find("```\n", sorvege);
    ASSERT_NE(std::string::npos, vege);
    const std::string sor = readme.substr(parancs + 2, sorvege - parancs - 2);
    SCOPED_TRACE(sor);
    std::vector<std::string> args;
    for (size_t i = sor.find(' ') + 1; i != 0; i = sor.find(' ', i) + 1) {
      args.push_back(sor.substr(i, sor.find(' ', i) - i));
    }
    TempDir tmp;
    fs::copy(fs::path(DEKOMPVIZ_SOURCE_DIR) / "examples", tmp.work() / "examples");
    EXPECT_EQ(readme.substr(sorvege + 1, vege - sorvege - 1),
              run(tmp, DEKOMPVIZ_EXPLAIN_BIN, args).out);
    ++blokkok;
  }
  EXPECT_LT(0, blokkok);
}

TEST(Agreement, BothProgramsGiveTheSameVerdict) {
  std::mt19937 rng(5);
  const auto nevek = [&](int max) {
    std::string s;
    for (int i = std::uniform_int_distribution<int>(1, max)(rng); i > 0; --i) {
      s += std::string(1, static_cast<char>('A' + rng() % 6)) + ",";
    }
    return s;
  };
  for (int round = 0; round < 12; ++round) {
    std::string input;
    for (int i = 1 + static_cast<int>(rng() % 4); i > 0; --i) input += nevek(4) + "\n";
    input += "\n";
    for (int i = 1 + static_cast<int>(rng() % 6); i > 0; --i) {
      input += nevek(2) + " -> " + nevek(2) + "\n";
    }
    SCOPED_TRACE(input);
    TempDir tmp;
    writeFile(tmp.work() / "in.txt", input);
    const RunResult fo = run(tmp, DEKOMPVIZ_BIN, {"in.txt", "out.txt"});
    const RunResult ex = run(tmp, DEKOMPVIZ_EXPLAIN_BIN, {"in.txt"});
    ASSERT_EQ(0, fo.status);
    const bool nem = fo.out.find(std::string("\n") + kNemFuggosegorzo + "\n") != std::string::npos;
    EXPECT_EQ(nem ? 1 : 0, ex.status);
  }
}

// Issue 12: an endless line ends in "not enough memory" and status 2, whether the system
// refuses memory (an address-space cap) or the budget is reached first.
TEST(ExplainMemory, EndlessLineEndsInMemoryMessage) {
  if (!e2e::kCountsMemory) GTEST_SKIP() << "a sanitizer owns the allocator";
  constexpr size_t kCap = size_t{512} << 20;
  const struct {
    const char* name;
    std::vector<std::string> args;
    e2e::ChildT child;
    const char* err;
  } kCases[] = {
      {"address space capped",
       {"/dev/zero"},
       {kCap, {}},
       "dekompviz-explain: not enough memory to explain /dev/zero\n"},
      {"budget from the environment",
       {"/dev/zero"},
       {0, {{"DEKOMPVIZ_MEMORY_LIMIT", "64M"}}},
       "dekompviz-explain: not enough memory to explain /dev/zero (memory limit 64 MiB, see "
       "--memory-limit)\n"},
      {"budget from the option",
       {"--memory-limit", "32M", "/dev/zero"},
       {kCap, {{"DEKOMPVIZ_MEMORY_LIMIT", "64M"}}},
       "dekompviz-explain: not enough memory to explain /dev/zero (memory limit 32 MiB, see "
       "--memory-limit)\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    e2e::expectError(DEKOMPVIZ_EXPLAIN_BIN, c.args, c.child, c.err);
  }
}

// A limit that cannot be read is an error; a tableau too large for the limit is refused before
// it is printed (its first 100 rows, of every column).
TEST(ExplainMemory, LimitErrorsAndTableauEstimate) {
  std::string wide;
  for (int i = 0; i < 6000; ++i) wide += "A" + std::to_string(i) + "\n";
  const struct {
    const char* name;
    std::string input;
    std::vector<std::string> args;
    e2e::ChildT child;
    const char* err;
  } kCases[] = {
      {"unreadable option",
       kLost,
       {"--memory-limit", "lots", "in.txt"},
       {},
       "dekompviz-explain: invalid memory limit: lots\n"},
      {"unreadable environment",
       kLost,
       {"in.txt"},
       {0, {{"DEKOMPVIZ_MEMORY_LIMIT", "0"}}},
       "dekompviz-explain: invalid memory limit in DEKOMPVIZ_MEMORY_LIMIT: 0\n"},
      {"tableau over the limit",
       wide,
       {"--trace", "--memory-limit", "64M", "in.txt"},
       {},
       "dekompviz-explain: not enough memory to print the tableau of in.txt (100 rows x 6000 "
       "columns; memory limit 64 MiB, see --memory-limit)\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    writeFile(tmp.work() / "in.txt", c.input);
    const RunResult r =
        e2e::runProgram(tmp, DEKOMPVIZ_EXPLAIN_BIN, c.args, e2e::Stdout::kCapture, "", c.child);
    EXPECT_EQ("", r.out);
    EXPECT_EQ(c.err, r.err);
    EXPECT_EQ(2, r.status);
  }
}

}  // namespace

}  // namespace dekompviz
