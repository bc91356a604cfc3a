// End-to-end tests of dekompviz-explain's text, exit statuses, errors and memory budget: the real
// binary in a fresh temporary directory, its standard output compared byte for byte, its
// standard error and its exit status; and a few random inputs through both programs, which must
// agree on the verdict.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "core/preservation.h"
#include "explain_e2e_util.h"
#include "kit/explain_json.h"
#include "kit/explain_text.h"
#include "kit/explain_view.h"
#include "kit/names.h"

namespace dekompviz {
namespace explain_e2e {
namespace {

namespace fs = std::filesystem;

// Each row runs the real program once and compares all of its standard output, so a change of one
// space or word in the text shows up here. Status 1 means that a dependency is lost; the join has
// no say in it. The first row ends with 1 though its join is lossless, because from {B} neither
// {A, B} nor {A, C} adds anything and C stays missing.
TEST(ExplainText, ExactBytes) {
  const struct {
    const char* name;
    std::string input;
    // Passed to the program as they stand. Either "in.txt" or "-" names the input; with "-" the
    // text comes from standard input.
    std::vector<std::string> args;
    // The complete output, not a part of it. A std::string because one row joins two pieces:
    // "every kind of warning" expects kWarnText followed by kWarnRest, and "no warnings" expects
    // kWarnRest alone, so --no-warnings may take away the warnings block and nothing else.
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
      {"derivations that reuse dependencies shown preserved, with a trace",
       kReuseInput,
       {"-t", "in.txt"},
       "Components:\n"
       "  R1 (line 1): {A, B}\n"
       "  R2 (line 2): {B, C}\n"
       "  R3 (line 3): {C, D}\n"
       "  R4 (line 4): {D, E}\n"
       "\n"
       "Dependencies:\n"
       "  line 6: {A} -> {B}  preserved: inside component R1\n"
       "  line 7: {B} -> {C}  preserved: inside component R2\n"
       "  line 8: {C} -> {D}  preserved: inside component R3\n"
       "  line 9: {D} -> {E}  preserved: inside component R4\n"
       "  line 10: {B} -> {D}  preserved: derived across components R2, R3\n"
       "    Z = {B}\n"
       "    R2: Z " CAP " R2 = {B}, adds {C}\n"
       "    R3: Z " CAP " R3 = {C}, adds {D}\n"
       "  line 11: {C} -> {E}  preserved: derived across components R3, R4\n"
       "    Z = {C}\n"
       "    R3: Z " CAP " R3 = {C}, adds {D}\n"
       "    R4: Z " CAP " R4 = {D}, adds {E}\n"
       "  line 12: {A} -> {D}  preserved: derived across component R1, with a dependency shown "
       "preserved (see line 10)\n"
       "    Z = {A}\n"
       "    R1: Z " CAP " R1 = {A}, adds {B}\n"
       "    line 10: {B} -> {D} is preserved and {B} " SUBSETEQ " Z, adds {D}\n"
       "  line 13: {A, C} -> {D, E}  preserved: follows from dependencies shown preserved (see "
       "lines 11, 12)\n"
       "    Z = {A, C}\n"
       "    line 11: {C} -> {E} is preserved and {C} " SUBSETEQ " Z, adds {E}\n"
       "    line 12: {A} -> {D} is preserved and {A} " SUBSETEQ " Z, adds {D}\n"
       "\n"
       "Dependency-preserving: yes\n"
       "Lossless join: yes (chase: row 1 becomes all a)\n"
       "Chase steps:\n"
       "  line 7 ({B} -> {C}): rows 1 and 2 agree on {B}, so they are made equal on {C}\n"
       "  line 8 ({C} -> {D}): rows 2 and 3 agree on {C}, so they are made equal on {D}\n"
       "  line 9 ({D} -> {E}): rows 3 and 4 agree on {D}, so they are made equal on {E}\n"
       "  line 8 ({C} -> {D}): rows 1 and 2 agree on {C}, so they are made equal on {D}\n"
       "  line 9 ({D} -> {E}): rows 1 and 3 agree on {D}, so they are made equal on {E}\n",
       0},
      {"lost dependencies whose Z is the whole Z of another one's single name",
       "A, B, X\nB, C\n\nA -> B\nB -> A\nB -> C\nC -> B\nC -> X\nA -> D\nB -> D\nC -> D\nA, C -> "
       "D\n",
       {"-t", "in.txt"},
       "Warnings:\n"
       "  line 9: no component holds {D}\n"
       "\n"
       "Components:\n"
       "  R1 (line 1): {A, B, X}\n"
       "  R2 (line 2): {B, C}\n"
       "\n"
       "Dependencies:\n"
       "  line 4: {A} -> {B}  preserved: inside component R1\n"
       "  line 5: {B} -> {A}  preserved: inside component R1\n"
       "  line 6: {B} -> {C}  preserved: inside component R2\n"
       "  line 7: {C} -> {B}  preserved: inside component R2\n"
       "  line 8: {C} -> {X}  preserved: derived across components R2, R1\n"
       "    Z = {C}\n"
       "    R2: Z " CAP " R2 = {C}, adds {B}\n"
       "    R1: Z " CAP " R1 = {B}, adds {A, X}\n"
       "  line 9: {A} -> {D}  lost: the components reach Z = {A, B, C, X} from its left side; "
       "missing {D}\n"
       "    Z = {A}\n"
       "    R1: Z " CAP " R1 = {A}, adds {B, X}\n"
       "    line 10: {B} " SUBSETEQ
       " Z, so all that the components reach from {B} joins Z, adds {C}\n"
       "    no component adds more\n"
       "  line 10: {B} -> {D}  lost: the components reach Z = {A, B, C, X} from its left side; "
       "missing {D}\n"
       "    Z = {B}\n"
       "    R1: Z " CAP " R1 = {B}, adds {A, X}\n"
       "    R2: Z " CAP " R2 = {B}, adds {C}\n"
       "    no component adds more\n"
       "  line 11: {C} -> {D}  lost: the components reach Z = {A, B, C, X} from its left side; "
       "missing {D}\n"
       "    Z = {C}\n"
       "    R2: Z " CAP " R2 = {C}, adds {B}\n"
       "    R1: Z " CAP " R1 = {B}, adds {A, X}\n"
       "    no component adds more\n"
       "  line 12: {A, C} -> {D}  lost: the components reach Z = {A, B, C, X} from its left side; "
       "missing {D}\n"
       "    Z = {A, C}\n"
       "    line 11: {C} " SUBSETEQ
       " Z, so all that the components reach from {C} joins Z, adds {B, X}\n"
       "    no component adds more\n"
       "\n"
       "Dependency-preserving: no (4 of 9 dependencies lost)\n"
       "Lossless join: no (the components do not cover {D})\n"
       "  over the union of the components, {A, B, C, X}: yes (chase: row 1 becomes all a)\n"
       "Chase steps:\n"
       "  line 6 ({B} -> {C}): rows 1 and 2 agree on {B}, so they are made equal on {C}\n",
       1},
      {"derivations that reuse dependencies, in Hungarian",
       kReuseInput,
       {"--lang", "hu", "--line", "12", "in.txt"},
       "Komponensek:\n"
       "  R1 (1. sor): {A, B}\n"
       "  R2 (2. sor): {B, C}\n"
       "  R3 (3. sor): {C, D}\n"
       "  R4 (4. sor): {D, E}\n"
       "\n"
       "F" HU_UE "gg" HU_OO "s" HU_E "gek (l" HU_A "that" HU_O ": 1, " HU_OE "sszesen: 8):\n"
       "  12. sor: {A} -> {D}  meg" HU_OO "rz" HU_OE "tt: levezethet" HU_OO
       " az R1 komponensen " HU_A "t, egy m" HU_A "r meg" HU_OO "rz" HU_OE "tt f" HU_UE "gg" HU_OO
       "s" HU_E "ggel (l" HU_A "sd: 10. sor)\n"
       "\n"
       "Eredm" HU_E "ny: f" HU_UE "gg" HU_OO "s" HU_E "g" HU_OO "rz" HU_OO "\n"
       "Vesztes" HU_E "gmentes " HU_OE "sszekapcsol" HU_A "s: igen (tabl" HU_O
       ": R1 sora csupa a lesz)\n",
       0},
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
  // EXPECT rather than ASSERT in the body lets the remaining rows run after one fails, so a change
  // of wording shows all the rows it touches at once.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Made anew for each row, so that no file of one run is there for the next.
    TempDir tmp;
    writeFile(tmp.work() / "in.txt", c.input);
    // The input goes in twice, as in.txt and as standard input. That lets the row with "-" share
    // this loop with those that name the file.
    const RunResult r = run(tmp, DEKOMPVIZ_EXPLAIN_BIN, c.args, c.input);
    EXPECT_EQ(c.want, r.out);
    // Warnings and lost dependencies are part of the answer and belong on standard output;
    // standard error stays empty even in the rows that end with status 1.
    EXPECT_EQ("", r.err);
    EXPECT_EQ(c.status, r.status);
  }
}

// The variables are set through /usr/bin/env, so they reach the program but not the test process,
// whose own environment the other tests share. The order checked is --lang, LC_ALL, LC_MESSAGES,
// LANG: the first one that is given and not empty decides, and a value that is not Hungarian gives
// English instead of passing the choice on to the next.
TEST(ExplainText, LanguageFromTheEnvironment) {
  const struct {
    const char* name;
    // NAME=value words for env. They are added to what env inherits, so a row that sets only LANG
    // needs LC_ALL and LC_MESSAGES unset there, as either would come first.
    std::vector<std::string> env;
    std::vector<std::string> args;
    // The heading of the first block is enough to tell the languages apart. kHuInput has to cause
    // a warning for this, or the output would start with the components.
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
    // The order matters to env: it takes the leading NAME=value words as variables, the first
    // other word as the command, and hands the rest to that command.
    std::vector<std::string> args = c.env;
    args.push_back(DEKOMPVIZ_EXPLAIN_BIN);
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back("in.txt");
    const RunResult r = run(tmp, "/usr/bin/env", args);
    // Besides the verdict on kHuInput this shows that the program really ran: env reports a
    // command it cannot find with status 127.
    EXPECT_EQ(1, r.status);
    // substr stops at the end of a shorter string, so an output that is too short compares unequal
    // and does not throw.
    EXPECT_EQ(c.start, r.out.substr(0, std::string(c.start).size()));
  }
}

// The trace prints at most kNyomKorlat steps and then the number of those left out. The input
// needs exactly three more than that, which fixes the number in the last line.
TEST(ExplainText, LongTraceIsCutAndSaysSo) {
  // A chain of components A0,A1 / A1,A2 / ...: A0 -> An is derived through n steps.
  const size_t n = explain::kNyomKorlat + 3;
  std::string input;
  // Component i + 1 holds only Ai and A(i+1), so n components use n + 1 names and each
  // neighbouring pair of components shares one name.
  for (size_t i = 0; i < n; ++i) input += elotagSzam("A", i) + ", " + elotagSzam("A", i + 1) + "\n";
  input += "\n";
  for (size_t i = 0; i < n; ++i)
    input += elotagSzam("A", i) + " -> " + elotagSzam("A", i + 1) + "\n";
  // No component holds both ends, so Z must grow by one name at a time: R1 adds A1, R2 adds A2, up
  // to Rn. The step number and the component number are therefore the same, which the checks below
  // rely on.
  input += "A0 -> " + elotagSzam("A", n) + "\n";
  const RunResult r = explain(input, {"-t", "in.txt"});
  EXPECT_EQ(0, r.status);
  // Four spaces before and a colon after the name pick out a step of the trace. The list of
  // components also has a line for this one, but with two spaces and "(line" after the name.
  EXPECT_NE(std::string::npos, r.out.find("    R" + std::to_string(explain::kNyomKorlat) + ": "));
  EXPECT_EQ(std::string::npos,
            r.out.find("    R" + std::to_string(explain::kNyomKorlat + 1) + ": "));
  // n - kNyomKorlat = 3. The number has to follow if n above is changed.
  EXPECT_NE(std::string::npos, r.out.find("    (and 3 more steps, not shown)\n"));
}

// Cutting the tableau must leave the verdict alone and must be announced, in the text and in JSON.
// With no dependency nothing can be lost, so the status is 0 although the join is lossy; the chase
// has no step to make and the tableau is printed as it started.
TEST(ExplainText, LargeTableauIsCutAndSaysSo) {
  // One attribute per component and no dependency: a lossy join of kTablaKorlat + 2 rows.
  std::string input;
  // One name per line, and so one component, one row and one column for each i: a square tableau
  // two rows over the limit.
  for (size_t i = 0; i < kTablaKorlat + 2; ++i) input += elotagSzam("A", i) + "\n";
  const RunResult r = explain(input, {"-t", "in.txt"});
  EXPECT_EQ(0, r.status);
  // The space after the number ends it, so that a longer number starting with the same digits does
  // not match.
  EXPECT_NE(std::string::npos, r.out.find("\n  row " + std::to_string(kTablaKorlat) + " "));
  EXPECT_EQ(std::string::npos, r.out.find("\n  row " + std::to_string(kTablaKorlat + 1) + " "));
  EXPECT_NE(std::string::npos, r.out.find("\n  (and 2 more rows, not shown)\n"));
  // The JSON output is held to the same limit, with the number of hidden rows in a field of its
  // own, so a reader can tell a cut tableau from a small one.
  const RunResult j = explain(input, {"-t", "-f", "json", "in.txt"});
  // t has to be a copy: the parsed document is a temporary that is gone at the end of this
  // statement, and a reference into it would dangle. Output that is not JSON makes parse throw,
  // which fails the test.
  const nlohmann::json t = nlohmann::json::parse(j.out)["lossless_join"]["chase"]["tableau"];
  EXPECT_EQ(kTablaKorlat, t["rows"].size());
  EXPECT_EQ(2, t["rows_not_shown"]);
}

TEST(ExplainStatus, ErrorsUsageAndVerdicts) {
  const struct {
    const char* name;
    // The complete argument list; nothing is added to it, so the empty list of "no input" runs the
    // bare program.
    std::vector<std::string> args;
    int status;
    const char* err;  // the start of standard error
    const char* out;  // the start of standard output
  } kCases[] = {
      {"preserving", {"ok.txt"}, 0, "", "Components:\n"},
      {"lost", {"in.txt"}, 1, "", "Components:\n"},
      {"lost, json", {"-f", "json", "in.txt"}, 1, "", "{\n"},
      {"no input", {}, 2, "dekompviz-explain: no input file given\n", ""},
      {"two inputs", {"in.txt", "ok.txt"}, 2, "dekompviz-explain: ", ""},
      {"unknown format",
       {"-f", "xml", "in.txt"},
       2,
       "dekompviz-explain: --format: 'xml' is not one of text, json, dot\n",
       ""},
      {"unknown option", {"--bogus", "in.txt"}, 2, "dekompviz-explain: ", ""},
      // A slip of an option's name is named with the option meant.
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
      {"unknown language",
       {"--lang", "de", "in.txt"},
       2,
       "dekompviz-explain: --lang: 'de' is not one of hu, en\n",
       ""},
      {"--line on a component line",
       {"--line", "2", "in.txt"},
       2,
       "dekompviz-explain: line 2 of in.txt holds no dependency\n",
       ""},
      // A line number is decimal, from 1, and never wraps around.
      {"--line 0",
       {"--line", "0", "in.txt"},
       2,
       "dekompviz-explain: --line: must be a line number from 1\n",
       ""},
      {"--line in hexadecimal",
       {"--line", "0x5", "in.txt"},
       2,
       "dekompviz-explain: --line: must be a line number from 1\n",
       ""},
      {"--line past 2^64",
       {"--line", "99999999999999999999999", "in.txt"},
       2,
       "dekompviz-explain: --line: must be a line number from 1\n",
       ""},
      {"empty memory limit",
       {"--memory-limit", "", "in.txt"},
       2,
       "dekompviz-explain: invalid memory limit: ''\n",
       ""},
      // The word at fault named, in the language asked for.
      {"a second input",
       {"in.txt", "ok.txt"},
       2,
       "dekompviz-explain: unexpected argument 'ok.txt' after the input file 'in.txt'\n",
       ""},
      {"unknown short option", {"-z", "in.txt"}, 2, "dekompviz-explain: unknown option '-z'\n", ""},
      {"option without its value",
       {"in.txt", "--line"},
       2,
       "dekompviz-explain: --line needs a value\n",
       ""},
      {"Hungarian command line",
       {"--line", "0", "--lang", "hu", "in.txt"},
       2,
       "dekompviz-explain: --line: legal" HU_A "bb 1 sorsz" HU_A "m kell\n"
       "Tov" HU_A "bbi inform" HU_A "ci" HU_O ": 'dekompviz-explain --help'.\n",
       ""},
      {"Hungarian memory limit",
       {"--lang=hu", "--memory-limit", "lots", "in.txt"},
       2,
       "dekompviz-explain: hib" HU_A "s mem" HU_O "riakorl" HU_A "t: lots\n",
       ""},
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
    // Only as much as the row gives is compared. Rows with just the program's name leave the rest
    // of the message open, and an empty string matches any output, which is why the two checks
    // below are needed.
    EXPECT_EQ(c.err, r.err.substr(0, std::string(c.err).size()));
    EXPECT_EQ(c.out, r.out.substr(0, std::string(c.out).size()));
    // A failed run must not leave part of an answer that could be read as a result. The empty out
    // of these rows would not show it.
    if (c.status == 2) {
      EXPECT_EQ("", r.out);
    }
    // Here an empty err is made to mean no message at all, so a run with a verdict, even "lost",
    // has to keep standard error clear.
    if (*c.err == '\0') {
      EXPECT_EQ("", r.err);
    }
  }
}

// The last argument of run() makes writing to standard output fail. kLost would end with status 1,
// but the write error has to win: an answer that did not arrive is no verdict. So short an answer
// may sit in a buffer until the end, so the error may show only when the output is flushed.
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
  // Matches a plain fence followed directly by the command. A block with a language after its
  // backticks, or with another command first, is passed over.
  const std::string kNyit = "```\n$ dekompviz-explain ";
  int blokkok = 0;
  for (size_t at = readme.find(kNyit); at != std::string::npos; at = readme.find(kNyit, at + 1)) {
    // Skips the fence and its line break, four characters, to stand on the "$".
    const size_t parancs = at + 4;
    const size_t sorvege = readme.find('\n', parancs);
    const size_t vege = readme.find("```\n", sorvege);
    // Without a closing fence the lengths below would be computed from npos, so the test stops
    // here.
    ASSERT_NE(std::string::npos, vege);
    // The command without "$ ": the two characters are left out of both the start and the length,
    // and the line break is not included.
    const std::string sor = readme.substr(parancs + 2, sorvege - parancs - 2);
    SCOPED_TRACE(sor);
    std::vector<std::string> args;
    // Splits at single spaces, leaving out the program's name. After the last word find gives
    // npos, and npos + 1 wraps to 0, which ends the loop. For "dekompviz-explain -t a.txt" i is
    // 18, then 21, then 0, giving "-t" and "a.txt". There is no shell here: quotes, pipes and
    // redirections in an example would be passed on as plain words, and a double space as an empty
    // argument.
    for (size_t i = sor.find(' ') + 1; i != 0; i = sor.find(' ', i) + 1) {
      args.push_back(sor.substr(i, sor.find(' ', i) - i));
    }
    TempDir tmp;
    // The README names its inputs relative to the source folder, so the same relative path has to
    // exist in the working directory. Called without options, fs::copy takes the files directly in
    // the folder but not those of its subfolders.
    fs::copy(fs::path(DEKOMPVIZ_SOURCE_DIR) / "examples", tmp.work() / "examples");
    // Compares the text from the line after the command up to the closing fence, last line break
    // included. The status is left out, since an example may well show a lost dependency.
    EXPECT_EQ(readme.substr(sorvege + 1, vege - sorvege - 1),
              run(tmp, DEKOMPVIZ_EXPLAIN_BIN, args).out);
    ++blokkok;
  }
  // If no block were found, for instance after a change of the fences, the loop would check
  // nothing and the test would pass; this makes it fail.
  EXPECT_LT(0, blokkok);
}

// The two programs report the verdict differently, one as a line of text and the other as its exit
// status, and the test brings both to the same yes or no. The fixed seed repeats the same inputs
// on every run with one build; another standard library may draw others, as the results of
// uniform_int_distribution are not laid down by the standard. The input in the trace is therefore
// what reproduces a failure.
TEST(Agreement, BothProgramsGiveTheSameVerdict) {
  std::mt19937 rng(5);
  // One to max names from A to F, each followed by a comma, such as "B,B,E,". Repeated names and
  // the comma at the end are thus part of what both programs have to read in the same way.
  const auto nevek = [&](int max) {
    std::string s;
    // The number of names is drawn once, when the loop starts, and counted down.
    for (int i = std::uniform_int_distribution<int>(1, max)(rng); i > 0; --i) {
      s += std::string(1, static_cast<char>('A' + rng() % 6)) + ",";
    }
    return s;
  };
  for (int round = 0; round < 12; ++round) {
    std::string input;
    for (int i = 1 + static_cast<int>(rng() % 4); i > 0; --i) input += nevek(4) + "\n";
    input += "\n";
    // One to six dependencies with one or two names drawn on each side. Names are drawn
    // independently of the components, so some may be held by none of them, and trivial
    // dependencies come up too.
    for (int i = 1 + static_cast<int>(rng() % 6); i > 0; --i) {
      input += nevek(2) + " -> " + nevek(2) + "\n";
    }
    SCOPED_TRACE(input);
    TempDir tmp;
    writeFile(tmp.work() / "in.txt", input);
    const RunResult fo = run(tmp, DEKOMPVIZ_BIN, {"in.txt", "out.txt"});
    const RunResult ex = run(tmp, DEKOMPVIZ_EXPLAIN_BIN, {"in.txt"});
    // This program ends with 0 whatever the verdict, so another status means that it failed and
    // its output cannot be used for the comparison.
    ASSERT_EQ(0, fo.status);
    // The line breaks on both sides make it match a whole line, not the same words inside a longer
    // one.
    const bool nem = fo.out.find(std::string("\n") + kNemFuggosegorzo + "\n") != std::string::npos;
    // Status 2, an error of the explaining program, equals neither value and fails the round as
    // well.
    EXPECT_EQ(nem ? 1 : 0, ex.status);
  }
}

// An endless line ends in "not enough memory" and status 2, whether the system
// refuses memory (an address-space cap) or the budget is reached first.
TEST(ExplainMemory, EndlessLineEndsInMemoryMessage) {
  // The budget is kept by counting allocations, which does not work when a sanitizer supplies the
  // allocator.
  if (!e2e::kCountsMemory) GTEST_SKIP() << "a sanitizer owns the allocator";
  // 512 MiB of address space for the child process; 0 in a row leaves it uncapped. /dev/zero gives
  // zero bytes without end and without a line break, so the first line cannot be completed and
  // memory is what stops the run.
  constexpr size_t kCap = size_t{512} << 20;
  // The message names a limit only if the budget was reached; when the system refuses memory there
  // is none to name. In "budget from the option" the environment says 64M and the option 32M, and
  // the message must say 32 MiB: the option wins.
  const e2e::ErrorCase kCases[] = {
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
      // Below what the message itself takes, which is made before the budget holds.
      {"budget of one byte",
       {"--memory-limit", "1", "/dev/zero"},
       {},
       "dekompviz-explain: not enough memory to explain /dev/zero (memory limit 1 byte, see "
       "--memory-limit)\n"},
      {"budget of 64 KiB",
       {"--memory-limit", "64k", "/dev/zero"},
       {},
       "dekompviz-explain: not enough memory to explain /dev/zero (memory limit 64 KiB, see "
       "--memory-limit)\n"},
  };
  e2e::expectErrors(DEKOMPVIZ_EXPLAIN_BIN, kCases);
}

// A name of 4 MiB costs about twice its length, whatever the format: the file once, a set that
// holds it decoded once, never a copy for the tableau's columns nor a display copy of a
// display copy. 10 MiB holds the run, and the output is the one an unlimited run prints; 6 MiB
// does not, and says so.
TEST(ExplainMemory, LongNameCostsAboutTwiceItsLength) {
  if (!e2e::kCountsMemory) GTEST_SKIP() << "a sanitizer owns the allocator";
  TempDir tmp;
  const std::string nev(size_t{4} << 20, 'a');
  // The long name occurs once, in the component. B -> B is trivial, so the runs that fit end with
  // status 0.
  writeFile(tmp.work() / "in.txt", nev + ", B\n\nB -> B\n");
  const struct {
    const char* format;
    // Twice the 4 MiB name is 8 MiB: 10M leaves about 2 MiB for everything else, while a third
    // copy, 12 MiB in all, would not fit. 6M is less than two copies.
    const char* limit;
    bool fits;
  } kCases[] = {
      {"text", "10M", true}, {"json", "10M", true}, {"dot", "10M", true}, {"text", "6M", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.format) + " under " + c.limit);
    // The run without --memory-limit gives the expected output for this format, so the limit is
    // shown to change nothing but whether the run succeeds.
    const RunResult free = run(tmp, DEKOMPVIZ_EXPLAIN_BIN, {"-f", c.format, "in.txt"});
    ASSERT_EQ(0, free.status);
    const RunResult r =
        run(tmp, DEKOMPVIZ_EXPLAIN_BIN, {"-f", c.format, "--memory-limit", c.limit, "in.txt"});
    if (c.fits) {
      EXPECT_EQ(0, r.status);
      EXPECT_EQ("", r.err);
      EXPECT_TRUE(r.out == free.out);  // not EXPECT_EQ: a failure would print 8 MB
    } else {
      EXPECT_EQ(2, r.status);
      EXPECT_EQ(
          "dekompviz-explain: not enough memory to explain in.txt (memory limit 6 MiB, see "
          "--memory-limit)\n",
          r.err);
    }
  }
}

// --strict: a warning fails the run, the warnings on standard error; without one, nothing
// changes.
TEST(ExplainStatus, StrictMakesWarningsAnError) {
  TempDir tmp;
  writeFile(tmp.work() / "in.txt", "A, B\n\nA -> B\nB -> C\n");
  // "ok" here means without warnings: kLost still loses a dependency.
  writeFile(tmp.work() / "ok.txt", kLost);
  RunResult r = run(tmp, DEKOMPVIZ_EXPLAIN_BIN, {"--strict", "in.txt"});
  EXPECT_EQ(2, r.status);
  EXPECT_EQ("", r.out);
  EXPECT_EQ(
      "dekompviz-explain: in.txt, line 4: no component holds {C}\n"
      "dekompviz-explain: in.txt: warnings about the input: 1; --strict makes them an error\n",
      r.err);
  // --no-warnings hides the warnings from the answer but does not turn off --strict, which still
  // lists them and fails the run.
  r = run(tmp, DEKOMPVIZ_EXPLAIN_BIN, {"--strict", "--no-warnings", "--lang", "hu", "in.txt"});
  EXPECT_EQ(2, r.status);
  EXPECT_EQ(
      "dekompviz-explain: in.txt, 4. sor: egyik komponens sem tartalmazza: {C}\n"
      "dekompviz-explain: in.txt: figyelmeztet" HU_E "sek a bemenetre: 1; a --strict hib" HU_A
      "nak veszi " HU_OO "ket\n",
      r.err);
  // With standard error in the same file (2>&1), the error lines stay: the answer is held,
  // not written and cut off again, which would take them too.
  r = e2e::runProgram(tmp, DEKOMPVIZ_EXPLAIN_BIN, {"--strict", "in.txt"}, e2e::Stdout::kWithStderr);
  EXPECT_EQ(2, r.status);
  EXPECT_EQ(
      "dekompviz-explain: in.txt, line 4: no component holds {C}\n"
      "dekompviz-explain: in.txt: warnings about the input: 1; --strict makes them an error\n",
      r.out);
  // Compared with a run without the option and not with fixed text: --strict has to leave both the
  // output and the status, here 1, as they are.
  const RunResult plain = run(tmp, DEKOMPVIZ_EXPLAIN_BIN, {"ok.txt"});
  r = run(tmp, DEKOMPVIZ_EXPLAIN_BIN, {"--strict", "ok.txt"});
  EXPECT_EQ(plain.status, r.status);
  EXPECT_EQ(plain.out, r.out);
  EXPECT_EQ("", r.err);
}

// A run that fails while it prints leaves nothing on standard output, a file or a
// pipe; the limits span the window where the explanation is made but its printing fails.
TEST(ExplainMemory, FailedRunLeavesNoOutput) {
  if (!e2e::kCountsMemory) GTEST_SKIP() << "a sanitizer owns the allocator";
  std::string names = "n0";
  // One component of 20000 names, a line of 148888 bytes. The input is small next to the lowest
  // limit, so it is the work done on the names that fills the budget.
  for (int i = 1; i < 20000; ++i) names += ", n" + std::to_string(i);
  const std::string input = names + "\n\nn0 -> n1\n";
  // Close together on purpose of the check: some must let the explanation be made but not printed.
  // If the memory a run takes changes much, the limits have to move with it, or no run fails in
  // the middle of its output and the test shows nothing.
  constexpr const char* kLimits[] = {"2M", "3M", "3500k", "4M", "4500k", "6M"};
  for (const char* format : {"text", "json", "dot"}) {
    SCOPED_TRACE(format);
    e2e::expectAllOrNothing(DEKOMPVIZ_EXPLAIN_BIN, {"-f", format, "in.txt"}, input, kLimits);
  }
}

// A limit that cannot be read is an error; a tableau too large for the limit is refused before
// it is printed (its first 100 rows, of every column).
TEST(ExplainMemory, LimitErrorsAndTableauEstimate) {
  std::string wide;
  // 6000 components of one name each, so 6000 columns. The part to be printed, 100 rows of them,
  // already has 600000 cells.
  for (int i = 0; i < 6000; ++i) wide += "A" + std::to_string(i) + "\n";
  const struct {
    const char* name;
    std::string input;
    std::vector<std::string> args;
    // The address-space cap and the environment variables of the child process; {} sets neither.
    // The variable is set for that process alone, so it does not reach the other rows.
    e2e::ChildT child;
    // The complete message, unlike in the table of statuses. An unreadable limit is reported with
    // its source: the variable is named if the value came from there, and 0 counts as unreadable.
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
    // The tableau comes last in the answer, so a refusal made only on reaching it would leave the
    // components and the verdict already printed.
    EXPECT_EQ("", r.out);
    EXPECT_EQ(c.err, r.err);
    EXPECT_EQ(2, r.status);
  }
}

}  // namespace
}  // namespace explain_e2e
}  // namespace dekompviz
