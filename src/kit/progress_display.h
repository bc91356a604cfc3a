// progress_display: the progress line of a companion program. When standard error is a
// terminal and the run is still going after about a second, a thread of the display redraws one
// line there four times a second from core/progress.h: "dekompviz-course: normal forms 3/20
// (4 s)". The line is erased when the display ends, so whatever the program writes to standard
// error after that (an error, the claim file's warnings) starts on a clean line. Nothing is
// drawn on a pipe or a file, so scripts and the tests' byte-exact outputs never see it.
// DEKOMPVIZ_PROGRESS_DELAY (milliseconds) changes the second; --quiet turns the display off.
// Tested by tests/progress_display_test.cpp and tests/progress_e2e_test.cpp (a pseudo-terminal).
#ifndef DEKOMPVIZ_KIT_PROGRESS_DISPLAY_H_
#define DEKOMPVIZ_KIT_PROGRESS_DISPLAY_H_

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "core/progress.h"
#include "kit/language.h"

namespace dekompviz {

struct ProgressTiming {
  std::chrono::milliseconds delay{1000};  // from the display's start to its first line
  std::chrono::milliseconds every{250};   // between lines
};

// The timing, with the delay from DEKOMPVIZ_PROGRESS_DELAY when it holds a whole number of
// milliseconds (anything else leaves the second: the line is a courtesy, never a reason to
// stop a run).
ProgressTiming progressTiming();

// Whether a run shows progress: not with --quiet, and only on a terminal.
bool progressShown(bool quiet);

// The stage and its counts, as the line shows them after the program's name ("normal forms
// 3/20"), for a front door that shows them its own way (the page). Empty for kNone.
std::string progressStage(NyelvT nyelv, progress::Stage stage, std::uint64_t done,
                          std::uint64_t total);

// The line for one look at the state, without the line's control bytes; elapsed in seconds.
// Empty for kNone.
std::string progressText(std::string_view program, NyelvT nyelv, progress::Stage stage,
                         std::uint64_t done, std::uint64_t total, std::uint64_t elapsed);

// Shows the progress line on fd from its making to stop(), when shown; otherwise starts
// nothing. One display is active at a time: the one made last on the program's main thread.
class ProgressDisplay {
 public:
  ProgressDisplay(int fd, std::string program, NyelvT nyelv, bool shown,
                  ProgressTiming timing = progressTiming());
  ~ProgressDisplay() { stop(); }
  ProgressDisplay(const ProgressDisplay&) = delete;
  ProgressDisplay& operator=(const ProgressDisplay&) = delete;

  // Ends the drawing and erases the line. Later calls do nothing.
  void stop();

 private:
  void run();
  void draw(const std::string& line);

  int fd_;
  std::string program_;
  NyelvT nyelv_;
  ProgressTiming timing_;
  std::chrono::steady_clock::time_point start_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  bool drawn_ = false;  // a line is on the terminal and must be erased
  std::thread thread_;  // last: it starts once everything above is made
};

// Stops the active display, if any. Every writer of the kit to standard output or standard
// error calls it first (the held output's commit, an error's line, the warnings' lines), so
// that no text lands on the progress line, whichever path a run takes to its end.
void endProgressDisplay();

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_PROGRESS_DISPLAY_H_
