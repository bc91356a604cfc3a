// End-to-end tests of dekompviz-course exercise: the real binaries in a temporary directory.
//
// A fixture is a folder under tests/exercise_e2e:
//   args     the arguments, one per line
//   stdout   the expected standard output, byte for byte, where @VERSION@ stands for the
//            version of the programs that JSON documents name
//   status   the expected exit status (no file: 0)
// with nothing expected on standard error. They hold one exercise of every kind with and
// without its answer key, as text and as JSON, a medium one, and one in Hungarian. Below them:
// the mistakes of the command line, and what ties an exercise to the other programs: its text
// is input that each of them reads without a warning, and its answer key is what the program
// that answers its question prints for that input.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e_util.h"

namespace dekompviz {

namespace {

using e2e::RunResult;
using e2e::TempDir;
namespace fs = std::filesystem;

RunResult course(const TempDir& tmp, const std::vector<std::string>& args) {
  return e2e::runProgram(tmp, DEKOMPVIZ_COURSE_BIN, args);
}

class ExerciseFixture : public ::testing::TestWithParam<std::string> {};

TEST_P(ExerciseFixture, MatchesExactBytes) {
  const fs::path dir = fs::path(DEKOMPVIZ_EXERCISE_FIXTURES) / GetParam();
  TempDir tmp;
  const RunResult r = course(tmp, e2e::readLines(dir / "args"));
  const int want_status = fs::exists(dir / "status") ? std::stoi(e2e::readFile(dir / "status")) : 0;
  std::string want = e2e::readFile(dir / "stdout");
  if (const size_t at = want.find("@VERSION@"); at != std::string::npos) {
    want.replace(at, 9, DEKOMPVIZ_VERSION);
  }
  EXPECT_EQ(want, r.out);
  EXPECT_EQ("", r.err);
  EXPECT_EQ(want_status, r.status);
}

INSTANTIATE_TEST_SUITE_P(Exercise, ExerciseFixture,
                         ::testing::ValuesIn(e2e::subfolders(DEKOMPVIZ_EXERCISE_FIXTURES)),
                         [](const auto& info) { return e2e::testName(info.param); });

constexpr const char* kFajtak[] = {"keys",         "cover",    "normal-form",
                                   "preservation", "lossless", "synthesis"};

// The exercises the checks below run on: a few numbers of every kind, both sizes.
struct EsetT {
  std::string fajta;
  std::string number;
  std::string meret;
  std::string nev() const { return fajta + " " + number + " " + meret; }
  std::vector<std::string> args(std::vector<std::string> elol = {}) const {
    elol.insert(elol.end(), {"exercise", "--kind", fajta, "--number", number, "--size", meret});
    return elol;
  }
};

std::vector<EsetT> esetek() {
  std::vector<EsetT> out;
  for (const char* fajta : kFajtak) {
    for (const char* number : {"1", "18446744073709551615"}) {
      for (const char* meret : {"small", "medium"}) out.push_back({fajta, number, meret});
    }
  }
  return out;
}

// The exercise, printed without its answer key, is input that dekompviz, dekompviz-explain and
// every subcommand read without a warning (--strict refuses one).
TEST(ExerciseE2E, TextIsInputEveryProgramReadsWithoutAWarning) {
  for (const EsetT& e : esetek()) {
    SCOPED_TRACE(e.nev());
    TempDir tmp;
    const RunResult r = course(tmp, e.args());
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ("", r.err);
    e2e::writeFile(tmp.work() / "ex.txt", r.out);
    const RunResult k = course(tmp, {"--strict", "all", "ex.txt"});
    EXPECT_EQ(0, k.status) << k.err;
    const RunResult d = e2e::runTool(tmp, {"ex.txt", "report.txt"});
    EXPECT_EQ(0, d.status) << d.out;
#ifdef DEKOMPVIZ_EXPLAIN_BIN
    const RunResult x = e2e::runProgram(tmp, DEKOMPVIZ_EXPLAIN_BIN, {"--strict", "ex.txt"});
    EXPECT_NE(2, x.status) << x.err;
#endif
  }
}

// What the program that answers the question prints for the exercise's input: the text of
// dekompviz-course's subcommand (a synthesis under its heading, indented, with its notes, as
// "all" prints it) or of dekompviz-explain, and their JSON documents.
struct ValaszT {
  std::string szoveg;
  nlohmann::json json;
};

ValaszT valaszolo(const TempDir& tmp, const std::string& fajta, const std::string& lang) {
  const std::vector<std::string> elol{"--lang", lang};
  const auto alparancs = [&](std::vector<std::string> args) {
    args.insert(args.begin(), elol.begin(), elol.end());
    args.emplace_back("ex.txt");
    return args;
  };
  const auto dokumentum = [](const std::string& out, const std::vector<const char*>& el) {
    nlohmann::json j = nlohmann::json::parse(out);
    for (const char* k : el) j.erase(k);
    return j;
  };
  if (fajta == "preservation" || fajta == "lossless") {
#ifdef DEKOMPVIZ_EXPLAIN_BIN
    std::vector<std::string> args = alparancs({});
    if (fajta == "lossless") args.insert(args.begin(), "--trace");
    const RunResult t = e2e::runProgram(tmp, DEKOMPVIZ_EXPLAIN_BIN, args);
    args.insert(args.begin(), {"-f", "json"});
    const RunResult j = e2e::runProgram(tmp, DEKOMPVIZ_EXPLAIN_BIN, args);
    return {t.out,
            dokumentum(j.out, {"format_version", "program", "version", "input", "warnings"})};
#else
    return {};
#endif
  }
  const std::string sub = fajta == "normal-form" ? "normal-forms"
                          : fajta == "synthesis" ? "synthesize"
                                                 : fajta;
  const RunResult t = course(tmp, alparancs({sub}));
  const RunResult j = course(tmp, alparancs({"-f", "json", sub}));
  ValaszT v{t.out, dokumentum(j.out, {"format_version", "program", "version", "input", "schema"})};
  if (fajta == "synthesis") {
    v.szoveg = lang == "hu" ? "3NF szint\xC3\xA9zis (dekompviz bemenet):\n"
                            : "3NF synthesis (dekompviz input):\n";
    for (size_t start = 0; start < t.out.size();) {
      const size_t nl = t.out.find('\n', start);
      v.szoveg += (nl == start ? "" : "  ") + t.out.substr(start, nl + 1 - start);
      start = nl + 1;
    }
    const std::string elotag = "dekompviz-course: ";
    for (size_t start = 0; start < t.err.size();) {
      const size_t nl = t.err.find('\n', start);
      v.szoveg += "  " + t.err.substr(start + elotag.size(), nl + 1 - start - elotag.size());
      start = nl + 1;
    }
  }
  return v;
}

TEST(ExerciseE2E, AnswerKeyIsWhatTheAnsweringProgramPrints) {
  for (const EsetT& e : esetek()) {
    for (const char* lang : {"en", "hu"}) {
      SCOPED_TRACE(e.nev() + " " + lang);
      TempDir tmp;
      e2e::writeFile(tmp.work() / "ex.txt", course(tmp, e.args()).out);
      const ValaszT want = valaszolo(tmp, e.fajta, lang);
      if (want.szoveg.empty()) GTEST_SKIP() << "dekompviz-explain is not built";
      const RunResult t = course(tmp, e.args({"--lang", lang, "--answer"}));
      EXPECT_EQ(0, t.status);
      const std::string fej = lang == std::string("hu") ? "\nMegold\xC3\xA1s:\n" : "\nAnswer:\n";
      const size_t at = t.out.find(fej);
      ASSERT_NE(std::string::npos, at) << t.out;
      EXPECT_EQ(want.szoveg, t.out.substr(at + fej.size()));
      const RunResult j = course(tmp, e.args({"--lang", lang, "-f", "json", "--answer"}));
      EXPECT_EQ(0, j.status);
      EXPECT_EQ(want.json, nlohmann::json::parse(j.out)["answer"]);
    }
  }
}

// The document's keys and values are the same in every language; the question comes in both.
TEST(ExerciseE2E, JsonIsTheSameInEveryLanguage) {
  TempDir tmp;
  for (const char* fajta : kFajtak) {
    SCOPED_TRACE(fajta);
    const std::vector<std::string> args{"-f",  "json",     "exercise", "--kind",
                                        fajta, "--number", "5",        "--answer"};
    std::vector<std::string> hu = args;
    hu.insert(hu.begin(), {"--lang", "hu"});
    EXPECT_EQ(course(tmp, args).out, course(tmp, hu).out);
  }
}

TEST(ExerciseE2E, MistakesExitWithTwoAndTheirMessage) {
  const std::string kHelp = "Try 'dekompviz-course --help' for more information.\n";
  const std::string kHuHelp =
      "Tov\xC3\xA1"
      "bbi inform\xC3\xA1"
      "ci\xC3\xB3: 'dekompviz-course --help'.\n";
  const std::string kNumberMistake =
      "dekompviz-course: --number: must be a whole number from 0\n" + kHelp;
  const std::string kKind =
      "dekompviz-course: --kind: 'key' is not one of keys, cover, normal-form, preservation, "
      "lossless, synthesis\n" +
      kHelp;
  const std::string kSize =
      "dekompviz-course: --size: 'large' is not one of small, medium\n" + kHelp;
  const std::string kNoKind = "dekompviz-course: --kind is required\n" + kHelp;
  const std::string kNoNumber = "dekompviz-course: --number is required\n" + kHelp;
  const std::string kHuNumber =
      "dekompviz-course: --number: legal\xC3\xA1"
      "bb 0 eg\xC3\xA9sz sz\xC3\xA1m kell\n" +
      kHuHelp;
  const std::string kHuKind =
      "dekompviz-course: --kind: 'kulcs' nem ezek egyike: keys, cover, normal-form, "
      "preservation, lossless, synthesis\n" +
      kHuHelp;
  const std::string kExtra = "dekompviz-course: unexpected argument 'in.txt'\n" + kHelp;
  const std::string kAttrs =
      "dekompviz-course: --attrs is not an option of exercise, only of closure, check, all\n" +
      kHelp;
  const e2e::ErrorCase kCases[] = {
      {"unknown kind", {"exercise", "--kind", "key", "--number", "1"}, {}, kKind.c_str()},
      {"unknown size",
       {"exercise", "--kind", "keys", "--number", "1", "--size", "large"},
       {},
       kSize.c_str()},
      {"no kind", {"exercise", "--number", "1"}, {}, kNoKind.c_str()},
      {"no number", {"exercise", "--kind", "keys"}, {}, kNoNumber.c_str()},
      {"negative number",
       {"exercise", "--kind", "keys", "--number=-1"},
       {},
       kNumberMistake.c_str()},
      {"number of 2^64",
       {"exercise", "--kind", "keys", "--number", "18446744073709551616"},
       {},
       kNumberMistake.c_str()},
      {"hexadecimal number",
       {"exercise", "--kind", "keys", "--number", "0x10"},
       {},
       kNumberMistake.c_str()},
      {"empty number", {"exercise", "--kind", "keys", "--number", ""}, {}, kNumberMistake.c_str()},
      {"Hungarian number",
       {"--lang", "hu", "exercise", "--kind", "keys", "--number", "x"},
       {},
       kHuNumber.c_str()},
      {"Hungarian kind",
       {"exercise", "--kind", "kulcs", "--number", "1", "--lang", "hu"},
       {},
       kHuKind.c_str()},
      {"an input file",
       {"exercise", "--kind", "keys", "--number", "1", "in.txt"},
       {},
       kExtra.c_str()},
      {"an option of another subcommand",
       {"exercise", "--kind", "keys", "--number", "1", "--attrs", "A"},
       {},
       kAttrs.c_str()},
      {"dot",
       {"-f", "dot", "exercise", "--kind", "keys", "--number", "1"},
       {},
       "dekompviz-course: --format dot is available for closure, cover, keys and synthesize\n"},
  };
  e2e::expectErrors(DEKOMPVIZ_COURSE_BIN, kCases);
}

// Standard output that cannot be written is an error, and nothing else is printed.
TEST(ExerciseE2E, WriteErrorExitsWithTwo) {
  TempDir tmp;
  const RunResult r = e2e::runProgram(tmp, DEKOMPVIZ_COURSE_BIN,
                                      {"exercise", "--kind", "keys", "--number", "1", "--answer"},
                                      e2e::Stdout::kDevFull);
  EXPECT_EQ("dekompviz-course: error writing standard output\n", r.err);
  EXPECT_EQ(2, r.status);
}

// The memory budget of every subcommand holds here too, with a message of the exercise's own.
TEST(ExerciseMemory, BudgetEndsTheRunWithItsMessage) {
  if (!e2e::kCountsMemory) GTEST_SKIP() << "a sanitizer owns the allocator";
  const e2e::ErrorCase kCases[] = {
      {"English",
       {"--memory-limit", "1", "exercise", "--kind", "keys", "--number", "1"},
       {},
       "dekompviz-course: not enough memory for the exercise (memory limit 1 byte, see "
       "--memory-limit)\n"},
      {"Hungarian",
       {"--lang", "hu", "--memory-limit", "1k", "exercise", "--kind", "normal-form", "--number",
        "1", "--answer"},
       {},
       "dekompviz-course: nincs el\xC3\xA9g mem\xC3\xB3ria a feladathoz "
       "(mem\xC3\xB3riakorl\xC3\xA1t: 1 KiB, l\xC3\xA1sd --memory-limit)\n"},
  };
  e2e::expectErrors(DEKOMPVIZ_COURSE_BIN, kCases);
}

}  // namespace

}  // namespace dekompviz
