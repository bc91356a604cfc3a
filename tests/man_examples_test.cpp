// The EXAMPLES section of a manual page under man/ runs as written, for every page that says so
// in a comment line starting with kMarker (a page whose examples need files or programs that
// a test cannot provide leaves it out and is skipped).
//
// Inside .EX/.EE of EXAMPLES, a line that starts with "$ " is a command and the lines under it,
// up to the next command or .EE, are its exact standard output. The commands of one page run
// in order with sh -c, in one fresh directory that holds a copy of examples/, with a PATH that
// starts with the built programs; each must exit with status 0. The roff escapes of a line are
// turned into the characters a terminal shows (\- is "-", \[:u] is a UTF-8 u with umlaut); an
// escape the test does not know fails the test instead of being guessed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_util.h"
#include "kit/utf8.h"

namespace dekompviz {

namespace fs = std::filesystem;

namespace {

std::string utf8(unsigned long code) {
  std::string s;
  appendUtf8(s, static_cast<char32_t>(code));
  return s;
}

// The named characters that the pages use, as mandoc_char(7) spells them.
const std::map<std::string, std::string>& namedCharacters() {
  static const std::map<std::string, std::string> kNames = {
      {":u", utf8(0xFC)}, {":o", utf8(0xF6)},   {"'a", utf8(0xE1)},
      {"'e", utf8(0xE9)}, {"'i", utf8(0xED)},   {"'o", utf8(0xF3)},
      {"'u", utf8(0xFA)}, {"lq", utf8(0x201C)}, {"rq", utf8(0x201D)}};
  return kNames;
}

// The text that a roff line of a no-fill block shows. Sets *error for an escape it cannot read.
std::string unroff(const std::string& line, std::string* error) {
  std::string out;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\\') {
      out += line[i];
      continue;
    }
    if (i + 1 >= line.size()) {
      *error = "backslash at the end of the line";
      return out;
    }
    const char c = line[++i];
    if (c == '-') {
      out += '-';
    } else if (c == 'e') {
      out += '\\';
    } else if (c == '&') {
      // A zero-width character: shows nothing.
    } else if (c == '(' || c == '[') {
      const size_t end = c == '(' ? i + 3 : line.find(']', i);
      if (end == std::string::npos || end > line.size()) {
        *error = "unfinished character name";
        return out;
      }
      const std::string name = line.substr(i + 1, end - i - 1);
      i = c == '(' ? end - 1 : end;
      const auto named = namedCharacters().find(name);
      if (named != namedCharacters().end()) {
        out += named->second;
      } else if (name.size() == 5 && name[0] == 'u') {
        out += utf8(std::stoul(name.substr(1), nullptr, 16));
      } else {
        *error = "unknown character name " + name;
        return out;
      }
    } else {
      *error = std::string("unknown escape \\") + c;
      return out;
    }
  }
  return out;
}

constexpr char kMarker[] = ".\\\" The commands of EXAMPLES run as a test";

bool runsItsExamples(const fs::path& page) {
  std::ifstream in(page);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(kMarker, 0) == 0) return true;
  }
  return false;
}

struct ExampleT {
  int line = 0;  // of the command, counted from 1
  std::string command;
  std::string want;
};

// The commands of the EXAMPLES section of page, with the output shown under each.
std::vector<ExampleT> readExamples(const fs::path& page) {
  std::vector<ExampleT> examples;
  std::ifstream in(page);
  bool in_section = false;
  bool in_block = false;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.rfind(".SH", 0) == 0) {
      in_section = line == ".SH EXAMPLES";
      continue;
    }
    if (!in_section) continue;
    if (line == ".EX" || line == ".EE") {
      in_block = line == ".EX";
      continue;
    }
    if (!in_block || line.rfind(".\\\"", 0) == 0) continue;
    std::string error;
    const std::string text = unroff(line, &error);
    if (!error.empty()) {
      ADD_FAILURE() << page.filename().string() << ":" << number << ": " << error;
      continue;
    }
    if (text.rfind("$ ", 0) == 0) {
      examples.push_back({number, text.substr(2), ""});
    } else if (examples.empty()) {
      ADD_FAILURE() << page.filename().string() << ":" << number << ": output before a command";
    } else {
      examples.back().want += text + "\n";
    }
  }
  return examples;
}

// The built programs, by the paths that the build passes in, separated by ':'.
std::vector<fs::path> programs() {
  std::vector<fs::path> files;
  std::istringstream list(DEKOMPVIZ_PROGRAM_FILES);
  for (std::string file; std::getline(list, file, ':');) files.emplace_back(file);
  return files;
}

std::vector<std::string> pageNames() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(DEKOMPVIZ_MAN)) {
    if (e.path().extension() == ".1") names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class ManExamples : public ::testing::TestWithParam<std::string> {};

TEST_P(ManExamples, RunAsShown) {
  const fs::path page = fs::path(DEKOMPVIZ_MAN) / GetParam();
  if (!runsItsExamples(page))
    GTEST_SKIP() << GetParam() << " does not start a line with " << kMarker;
  const std::vector<ExampleT> examples = readExamples(page);
  ASSERT_FALSE(examples.empty()) << GetParam() << ": no \"$ \" command inside .EX/.EE of EXAMPLES";

  e2e::TempDir tmp;
  const fs::path bin = tmp.root() / "bin";
  fs::create_directories(bin);
  for (const fs::path& p : programs()) fs::create_symlink(p, bin / p.filename());
  fs::copy(DEKOMPVIZ_EXAMPLES, tmp.work() / "examples", fs::copy_options::recursive);
  const char* old_path = std::getenv("PATH");
  e2e::ChildT child;
  child.env = {{"PATH", bin.string() + ":" + (old_path != nullptr ? old_path : "/usr/bin:/bin")}};

  for (const ExampleT& e : examples) {
    SCOPED_TRACE(GetParam() + ":" + std::to_string(e.line) + ": " + e.command);
    const e2e::RunResult r =
        e2e::runProgram(tmp, "/bin/sh", {"-c", e.command}, e2e::Stdout::kCapture, "", child);
    EXPECT_EQ(e.want, r.out);
    EXPECT_EQ(0, r.status);
  }
}

INSTANTIATE_TEST_SUITE_P(Man, ManExamples, ::testing::ValuesIn(pageNames()),
                         [](const auto& info) { return e2e::testName(info.param); });

}  // namespace

}  // namespace dekompviz
