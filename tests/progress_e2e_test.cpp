// The progress line as a user meets it: the programs run with standard error on a
// pseudo-terminal and read their input from a pipe that the test holds open, so the run is
// certainly still reading when the line is drawn; then the input arrives and the run ends.
// Standard output must be what the same run writes without a terminal, and standard error,
// after the line is erased, exactly what it writes there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "e2e_util.h"

namespace dekompviz {
namespace {

using e2e::drain;
using e2e::RunResult;
using e2e::TempDir;
using namespace std::chrono_literals;

constexpr char kErase[] = "\r\x1b[K";

// What a run on a terminal showed: the terminal's bytes, with standard output and the status.
struct TerminalRun {
  std::string terminal;
  std::string before_input;  // what the terminal showed while the run waited for its input
  RunResult result;
};

// Runs bin with args in tmp.work(), standard error on a raw pseudo-terminal, standard input a
// pipe. Waits up to 10 s for wait_for on the terminal (only 300 ms when it is empty), then
// writes input and closes the pipe.
TerminalRun onTerminal(const TempDir& tmp, const std::string& bin,
                       const std::vector<std::string>& args, const std::string& input,
                       const std::string& delay, const std::string& wait_for) {
  TerminalRun r;
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return r;
  const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  termios raw{};
  if (slave < 0 || tcgetattr(slave, &raw) != 0) return r;
  cfmakeraw(&raw);  // no "\r\n" for "\n": the bytes as the program wrote them
  tcsetattr(slave, TCSANOW, &raw);
  int in[2];
  if (pipe(in) != 0) return r;
  std::vector<std::string> words;
  std::vector<char*> argv = e2e::commandLine(words, bin, args);
  const std::string out = tmp.stdoutFile().string();
  const std::string cwd = tmp.work().string();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(cwd.c_str()) != 0) _exit(126);
    setenv("DEKOMPVIZ_PROGRESS_DELAY", delay.c_str(), 1);
    const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out_fd < 0 || dup2(out_fd, STDOUT_FILENO) < 0 || dup2(slave, STDERR_FILENO) < 0 ||
        dup2(in[0], STDIN_FILENO) < 0) {
      _exit(126);
    }
    close(out_fd);
    close(slave);
    close(master);
    close(in[0]);
    close(in[1]);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(slave);
  close(in[0]);
  r.before_input = drain(master, wait_for.empty() ? 300ms : 10s, wait_for);
  for (std::string_view rest = input; !rest.empty();) {
    const ssize_t n = write(in[1], rest.data(), rest.size());
    if (n <= 0) break;
    rest.remove_prefix(static_cast<size_t>(n));
  }
  close(in[1]);
  r.terminal = r.before_input + drain(master, 60s);
  close(master);
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  r.result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  r.result.out = e2e::readFile(out);
  return r;
}

RunResult plain(const TempDir& tmp, const std::string& bin, const std::vector<std::string>& args,
                const std::string& input) {
  return e2e::runProgram(tmp, bin, args, e2e::Stdout::kCapture, input);
}

constexpr char kLost[] = "A, B\nA, C\n\nA -> B\nB -> C\n";
// Line 4 draws a warning: "AB" is read as one name.
constexpr char kWarned[] = "A, B, C\n\nA -> B\nAB -> C\n";

struct LineCase {
  const char* name;
  std::string bin;
  std::vector<std::string> args;
  const char* input;
  const char* line;  // the first line drawn, up to its seconds
};

class ProgressLine : public ::testing::TestWithParam<LineCase> {};

// The line shows while the run waits, and is erased before anything else reaches standard
// error; standard output, standard error and the status are those of a run without a terminal.
TEST_P(ProgressLine, ShowsWhileItRunsAndLeavesTheOutputAlone) {
  const LineCase& c = GetParam();
  TempDir tmp;
  const TerminalRun t = onTerminal(tmp, c.bin, c.args, c.input, "0", c.line);
  const RunResult want = plain(tmp, c.bin, c.args, c.input);
  ASSERT_TRUE(t.before_input.starts_with(c.line)) << t.before_input;
  const size_t erased = t.terminal.find(kErase);
  ASSERT_NE(erased, std::string::npos) << t.terminal;
  EXPECT_EQ(t.terminal.substr(erased + std::string(kErase).size()), want.err);
  EXPECT_EQ(t.result.out, want.out);
  EXPECT_EQ(t.result.status, want.status);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgressLine,
    ::testing::Values(LineCase{"Explain",
                               DEKOMPVIZ_EXPLAIN_BIN,
                               {"--trace", "-"},
                               kLost,
                               "\rdekompviz-explain: reading the input 0 MiB ("},
                      LineCase{"ExplainHungarianJson",
                               DEKOMPVIZ_EXPLAIN_BIN,
                               {"-f", "json", "--lang", "hu", "-"},
                               kLost,
                               "\rdekompviz-explain: a bemenet olvas\u00E1sa 0 MiB ("},
                      LineCase{"Course",
                               DEKOMPVIZ_COURSE_BIN,
                               {"all", "-"},
                               kLost,
                               "\rdekompviz-course: reading the input 0 MiB ("},
                      LineCase{"CourseCheck",
                               DEKOMPVIZ_COURSE_BIN,
                               {"check", "key", "--attrs", "A", "-"},
                               kLost,
                               "\rdekompviz-course: reading the input 0 MiB ("},
                      // The warnings follow the erased line.
                      LineCase{"ExplainStrict",
                               DEKOMPVIZ_EXPLAIN_BIN,
                               {"--strict", "-"},
                               kWarned,
                               "\rdekompviz-explain: reading the input 0 MiB ("},
                      LineCase{"CourseWarnings",
                               DEKOMPVIZ_COURSE_BIN,
                               {"synthesize", "--to", "3nf", "-"},
                               kWarned,
                               "\rdekompviz-course: reading the input 0 MiB ("}),
    [](const auto& info) { return std::string(info.param.name); });

struct SilentCase {
  const char* name;
  std::string bin;
  std::vector<std::string> args;
  const char* delay;
};

class NoProgressLine : public ::testing::TestWithParam<SilentCase> {};

// Nothing reaches the terminal but what a run without one writes there.
TEST_P(NoProgressLine, WritesOnlyWhatARunWithoutATerminalWrites) {
  const SilentCase& c = GetParam();
  TempDir tmp;
  const TerminalRun t = onTerminal(tmp, c.bin, c.args, kLost, c.delay, "");
  const RunResult want = plain(tmp, c.bin, c.args, kLost);
  EXPECT_EQ(t.terminal, want.err);
  EXPECT_EQ(t.result.out, want.out);
  EXPECT_EQ(t.result.status, want.status);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, NoProgressLine,
    ::testing::Values(SilentCase{"ExplainQuiet", DEKOMPVIZ_EXPLAIN_BIN, {"--quiet", "-"}, "0"},
                      SilentCase{"CourseQuiet", DEKOMPVIZ_COURSE_BIN, {"-q", "keys", "-"}, "0"},
                      SilentCase{"ExplainBeforeItsDelay", DEKOMPVIZ_EXPLAIN_BIN, {"-"}, "600000"},
                      // Grading writes its rows and no line.
                      SilentCase{"Grade",
                                 DEKOMPVIZ_COURSE_BIN,
                                 {"grade", "decomposition", "--nf", "3nf", "-"},
                                 "0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dekompviz
