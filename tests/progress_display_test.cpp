// The progress line: its text in both languages, and the bytes the display writes to a pipe and
// to a terminal of a given width.
#include "kit/progress_display.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "e2e_util.h"

namespace dekompviz {
namespace {

using e2e::drain;
using progress::Stage;
using namespace std::chrono_literals;

struct TextCase {
  NyelvT nyelv;
  Stage stage;
  std::uint64_t done;
  std::uint64_t total;
  const char* want;
};

TEST(ProgressText, NamesTheStageWithItsCount) {
  const TextCase cases[] = {
      {NyelvT::kAngol, Stage::kReading, 512, 2048, "p: reading the input 25% (3 s)"},
      {NyelvT::kAngol, Stage::kReading, 5 << 20, 0, "p: reading the input 5 MiB (3 s)"},
      // A file that grew while it was read never shows more than all of it.
      {NyelvT::kAngol, Stage::kReading, 4096, 2048, "p: reading the input 100% (3 s)"},
      {NyelvT::kAngol, Stage::kPreservation, 7, 40, "p: dependency preservation 7/40 (3 s)"},
      {NyelvT::kAngol, Stage::kKeys, 17, 0, "p: candidate keys 17 (3 s)"},
      {NyelvT::kAngol, Stage::kNormalForms, 2, 5, "p: normal forms 2/5 (3 s)"},
      {NyelvT::kAngol, Stage::kWriting, 3, 9, "p: writing the output 3/9 (3 s)"},
      {NyelvT::kAngol, Stage::kWriting, 0, 0, "p: writing the output (3 s)"},
      {NyelvT::kAngol, Stage::kChase, 0, 0, "p: lossless-join test (3 s)"},
      {NyelvT::kAngol, Stage::kCover, 0, 0, "p: minimal cover (3 s)"},
      {NyelvT::kAngol, Stage::kDecomposition, 0, 0, "p: BCNF decomposition (3 s)"},
      {NyelvT::kMagyar, Stage::kNormalForms, 2, 5, "p: norm\u00E1lform\u00E1k 2/5 (3 s)"},
      {NyelvT::kMagyar, Stage::kChecking, 0, 0,
       "p: az \u00E1ll\u00EDt\u00E1s ellen\u0151rz\u00E9se (3 s)"},
      {NyelvT::kAngol, Stage::kNone, 1, 2, ""},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(progressText("p", c.nyelv, c.stage, c.done, c.total, 3), c.want) << c.want;
  }
}

class ProgressPipe : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pipe(fds_), 0);
    progress::end();
  }
  void TearDown() override {
    close(fds_[0]);
    close(fds_[1]);
    progress::end();
  }
  int fds_[2] = {-1, -1};
};

TEST_F(ProgressPipe, DrawsTheLineAndErasesItAtTheEnd) {
  // The seconds are left out: a loaded machine may reach the first drawing late.
  const std::string line = "\rp: normal forms 2/5 (";
  progress::begin(Stage::kNormalForms, 5);
  progress::advance(2);
  {
    const ProgressDisplay shown(fds_[1], "p", NyelvT::kAngol, true, {0ms, 5ms});
    const std::string first = drain(fds_[0], 10s, line);
    EXPECT_TRUE(first.starts_with(line)) << first;
  }
  const std::string rest = drain(fds_[0], 200ms);
  EXPECT_TRUE(rest.ends_with("\r\x1b[K")) << rest;
}

TEST_F(ProgressPipe, WritesNothingWhenNotShownOrBeforeItsDelay) {
  progress::begin(Stage::kCover);
  { const ProgressDisplay hidden(fds_[1], "p", NyelvT::kAngol, false, {0ms, 5ms}); }
  { const ProgressDisplay waiting(fds_[1], "p", NyelvT::kAngol, true, {1h, 5ms}); }
  EXPECT_EQ(drain(fds_[0], 100ms), "");
}

TEST_F(ProgressPipe, AWriterOfTheKitEndsTheActiveDisplay) {
  ProgressDisplay shown(fds_[1], "p", NyelvT::kAngol, true, {0ms, 5ms});
  progress::begin(Stage::kKeys);
  ASSERT_FALSE(drain(fds_[0], 10s, "\r").empty());
  endProgressDisplay();
  const std::string rest = drain(fds_[0], 100ms);
  EXPECT_TRUE(rest.ends_with("\r\x1b[K")) << rest;
  // Stopped for good: neither the next drawing time nor the end writes again.
  EXPECT_EQ(drain(fds_[0], 100ms), "");
  shown.stop();
  EXPECT_EQ(drain(fds_[0], 50ms), "");
}

// On a terminal of 20 columns the line keeps 19 characters, counted as characters, not bytes.
TEST(ProgressTerminal, CutsTheLineToTheTerminalsWidth) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0);
  termios raw{};
  ASSERT_EQ(tcgetattr(slave, &raw), 0);
  cfmakeraw(&raw);
  ASSERT_EQ(tcsetattr(slave, TCSANOW, &raw), 0);
  const winsize size{1, 20, 0, 0};
  ASSERT_EQ(ioctl(slave, TIOCSWINSZ, &size), 0);
  progress::begin(Stage::kNormalForms, 5);
  std::string got;
  {
    const ProgressDisplay shown(slave, "p", NyelvT::kMagyar, true, {0ms, 5ms});
    got = drain(master, 10s, "\x1b[K");
  }
  progress::end();
  // "p: normálformák 0/5" is 19 characters and 21 bytes.
  EXPECT_NE(got.find("\rp: norm\u00E1lform\u00E1k 0/5\x1b[K"), std::string::npos) << got;
  close(slave);
  close(master);
}

}  // namespace
}  // namespace dekompviz
