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

#include "e2e_util.h"
#include "explain_json.h"
#include "preservation.h"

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

TEST(ExplainText, ExactBytes) {
  const struct {
    const char* name;
    std::string input;
    std::vector<std::string> args;
    const char* want;
    int status;
  } kCases[] = {
      {"lost dependency",
       kLost,
       {"in.txt"},
       "Components:\n"
       "  component 1 (line 1): A,B,\n"
       "  component 2 (line 2): A,C,\n"
       "\n"
       "Dependencies:\n"
       "  line 4: A, -> B,  preserved: inside component 1\n"
       "  line 5: B, -> C,  lost: the components reach Z = B, from its left side; missing C,\n"
       "\n"
       "Dependency-preserving: no (1 of 2 dependencies lost)\n"
       "Lossless join: yes (chase: row 2 becomes all a)\n",
       1},
      {"derived across components, blank lines skipped",
       "A, B\nB, C\n  \n-> A\n\nA -> C\n",
       {"in.txt"},
       "Components:\n"
       "  component 1 (line 1): A,B,\n"
       "  component 2 (line 2): B,C,\n"
       "\n"
       "Dependencies:\n"
       "  line 4:  -> A,  preserved: inside component 1\n"
       "  line 6: A, -> C,  preserved: derived across component 2\n"
       "\n"
       "Dependency-preserving: yes\n"
       "Lossless join: yes (chase: row 2 becomes all a)\n",
       0},
      {"trace and final tableau from standard input",
       "A,B\nC\n\nA->C\nB -> Q\n",
       {"--trace", "-"},
       "Components:\n"
       "  component 1 (line 1): A,B,\n"
       "  component 2 (line 2): C,\n"
       "\n"
       "Dependencies:\n"
       "  line 4: A, -> C,  lost: the components reach Z = A, from its left side; missing C,\n"
       "    Z = A,\n"
       "    pass 1, component 1: Z n R1 = A,  (Z n R1)+ n R1 = A,  adds {}\n"
       "    pass 1, component 2: Z n R2 = {}  (Z n R2)+ n R2 = {}  adds {}\n"
       "  line 5: B, -> Q,  lost: the components reach Z = B, from its left side; missing Q,\n"
       "    Z = B,\n"
       "    pass 1, component 1: Z n R1 = B,  (Z n R1)+ n R1 = B,  adds {}\n"
       "    pass 1, component 2: Z n R2 = {}  (Z n R2)+ n R2 = {}  adds {}\n"
       "\n"
       "Dependency-preserving: no (2 of 2 dependencies lost)\n"
       "Not covered by any component: Q,\n"
       "Lossless join: no (chase: no row becomes all a)\n"
       "Final tableau (a: in the component; bN: the symbol of row N):\n"
       "         A   B   C   Q\n"
       "  row 1  a   a   b1  b1\n"
       "  row 2  b2  b2  a   b2\n",
       1},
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

TEST(ExplainJson, ParsesBackWithEveryField) {
  // Component 2 holds the ISO 8859-2 byte 0xF5, which is not UTF-8.
  const RunResult r =
      explain("A, B\nA, \xF5\n\nA -> B\nB -> \xF5\n", {"--format", "json", "-t", "in.txt"});
  ASSERT_EQ(1, r.status);
  const nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(kJsonFormatVersion, j["format_version"]);
  EXPECT_EQ("in.txt", j["input"]);
  ASSERT_EQ(2u, j["components"].size());
  EXPECT_EQ(2, j["components"][1]["line"]);
  EXPECT_EQ("\xF5", jsonNevVissza(j["components"][1]["attributes"][1].get<std::string>()));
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
  EXPECT_EQ(2u, d[1]["trace"].size());
  EXPECT_EQ(2, d[1]["trace"][1]["component"]);
  EXPECT_EQ(false, j["dependency_preserving"]);
  EXPECT_EQ(1, j["lost"]);
  EXPECT_EQ(true, j["lossless_join"]["lossless"]);
  EXPECT_EQ(2, j["lossless_join"]["row"]);
  EXPECT_FALSE(j["lossless_join"].contains("tableau"));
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
    EXPECT_TRUE(j["lossless_join"]["row"].is_null());
    EXPECT_EQ(nyom, j["dependencies"][0].contains("trace"));
    ASSERT_EQ(nyom, j["lossless_join"].contains("tableau"));
    if (nyom) {
      EXPECT_EQ(nlohmann::json({{"a", "a", "b1"}, {"b2", "a", "a"}}),
                j["lossless_join"]["tableau"]["rows"]);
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

TEST(ExplainDot, RendersWithGraphviz) {
  const std::string dot = findDot();
  if (dot.empty()) GTEST_SKIP() << "graphviz (dot) is not installed";
  const struct {
    const char* name;
    std::string input;
    int status;
  } kCases[] = {
      {"lost dependency", kLost, 1},
      {"quotes, backslash, uncovered and non-UTF-8 names",
       "A \"x\", B\\\n\nA \"x\" -> \xF5\n-> B\\\n", 1},
      {"no components", "\nA -> B\n", 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    writeFile(tmp.work() / "in.txt", c.input);
    const RunResult r = run(tmp, DEKOMPVIZ_EXPLAIN_BIN, {"--format=dot", "in.txt"});
    ASSERT_EQ(c.status, r.status);
    const RunResult svg = run(tmp, dot, {"-Tsvg"}, r.out);
    EXPECT_EQ(0, svg.status) << svg.err << r.out;
    EXPECT_EQ("", svg.err);
    EXPECT_NE(std::string::npos, svg.out.find("<svg"));
    EXPECT_NE(std::string::npos, svg.out.find("stroke=\"red\""));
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
    TempDir tmp;
    const RunResult r =
        e2e::runProgram(tmp, DEKOMPVIZ_EXPLAIN_BIN, c.args, e2e::Stdout::kCapture, "", c.child);
    EXPECT_EQ("", r.out);
    EXPECT_EQ(c.err, r.err);
    EXPECT_EQ(2, r.status);
  }
}

// A limit that cannot be read is an error; a tableau too large for the limit is refused before
// it is built.
TEST(ExplainMemory, LimitErrorsAndTableauEstimate) {
  std::string wide;
  for (int i = 0; i < 1500; ++i) wide += "A" + std::to_string(i) + "\n";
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
       "dekompviz-explain: not enough memory to print the tableau of in.txt (1500 rows x 1500 "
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
