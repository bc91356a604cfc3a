// Helpers of the end-to-end tests of dekompviz-explain: running it, the inputs several tests
// share, and the Hungarian letters of the expected texts.
#ifndef DEKOMPVIZ_TESTS_EXPLAIN_E2E_UTIL_H_
#define DEKOMPVIZ_TESTS_EXPLAIN_E2E_UTIL_H_

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "e2e_util.h"

namespace dekompviz {
namespace explain_e2e {

using e2e::readFile;
using e2e::RunResult;
using e2e::TempDir;
using e2e::writeFile;

inline RunResult run(const TempDir& tmp, const std::string& bin,
                     const std::vector<std::string>& args, const std::string& stdin_bytes = "",
                     bool full_stdout = false) {
  return e2e::runProgram(tmp, bin, args,
                         full_stdout ? e2e::Stdout::kDevFull : e2e::Stdout::kCapture, stdin_bytes);
}

inline RunResult explain(const std::string& input, const std::vector<std::string>& args) {
  TempDir tmp;
  writeFile(tmp.work() / "in.txt", input);
  return run(tmp, DEKOMPVIZ_EXPLAIN_BIN, args);
}

inline constexpr char kLost[] = "A, B\nA, C\n\nA -> B\nB -> C\n";

// The language comes from the environment unless --lang says otherwise; every test starts from
// an environment that asks for none, and the tests of the default set it through env(1).
class NoLocale : public ::testing::Environment {
 public:
  void SetUp() override {
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(v);
  }
};
inline const auto* const kNoLocale = ::testing::AddGlobalTestEnvironment(new NoLocale);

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
#define SUBSETEQ "\xE2\x8A\x86"

// A path of components where two derivations reuse dependencies shown preserved before (lines
// 10, 11, 12), one of them with no component step at all (line 13).
inline constexpr char kReuseInput[] =
    "A, B\nB, C\nC, D\nD, E\n\nA -> B\nB -> C\nC -> D\nD -> E\nB -> D\nC -> E\nA -> D\nA, C -> D, "
    "E\n";

inline constexpr char kHuInput[] = "A, B\nB, C\n\nA -> B\nB -> C\nC -> A\nC -> D\n";
inline constexpr char kHuTrace[] =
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
inline constexpr char kWarnInput[] =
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
inline constexpr char kWarnText[] =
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
inline constexpr char kWarnRest[] =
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

}  // namespace explain_e2e
}  // namespace dekompviz

#endif  // DEKOMPVIZ_TESTS_EXPLAIN_E2E_UTIL_H_
