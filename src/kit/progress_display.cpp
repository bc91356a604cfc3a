// progress_display: one thread that sleeps on a condition variable between lines, so that the
// end of the run wakes it at once instead of after its next line.
#include "kit/progress_display.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "kit/program_messages.h"

namespace dekompviz {

namespace {

using program::Szoveg;

Szoveg stageText(progress::Stage s) {
  switch (s) {
    case progress::Stage::kReading:
      return Szoveg::kProgressReading;
    case progress::Stage::kChase:
      return Szoveg::kProgressChase;
    case progress::Stage::kPreservation:
      return Szoveg::kProgressPreservation;
    case progress::Stage::kCover:
      return Szoveg::kProgressCover;
    case progress::Stage::kKeys:
      return Szoveg::kProgressKeys;
    case progress::Stage::kNormalForms:
      return Szoveg::kProgressNormalForms;
    case progress::Stage::kSynthesis:
      return Szoveg::kProgressSynthesis;
    case progress::Stage::kDecomposition:
      return Szoveg::kProgressDecomposition;
    case progress::Stage::kChecking:
      return Szoveg::kProgressChecking;
    case progress::Stage::kNone:
    case progress::Stage::kWriting:
      break;
  }
  return Szoveg::kProgressWriting;
}

// The bytes of line that fit in columns - 1 columns (the last column would make some terminals
// wrap), counting a character per UTF-8 lead byte: every text of the catalogs is one column a
// character.
std::string_view fitted(std::string_view line, size_t columns) {
  if (columns < 2) return line;
  size_t shown = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if ((static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) continue;
    if (++shown == columns) return line.substr(0, i);
  }
  return line;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Touched by the main thread alone (making, stopping), never by a display's own thread.
ProgressDisplay* active = nullptr;

}  // namespace

ProgressTiming progressTiming() {
  ProgressTiming t;
  if (const char* v = std::getenv("DEKOMPVIZ_PROGRESS_DELAY")) {
    const std::string_view s = v;
    std::uint32_t ms = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), ms);
    if (!s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size()) {
      t.delay = std::chrono::milliseconds(ms);
    }
  }
  return t;
}

bool progressShown(bool quiet) { return !quiet && ::isatty(STDERR_FILENO) == 1; }

std::string progressStage(NyelvT nyelv, progress::Stage stage, std::uint64_t done,
                          std::uint64_t total) {
  if (stage == progress::Stage::kNone) return {};
  std::string line = program::szovegek(nyelv)[stageText(stage)];
  switch (stage) {
    case progress::Stage::kReading:
      if (total > 0) {
        line += ' ' + std::to_string(done < total ? done * 100 / total : 100) + '%';
      } else {
        line += ' ' + std::to_string(done >> 20) + " MiB";
      }
      break;
    case progress::Stage::kPreservation:
    case progress::Stage::kNormalForms:
    case progress::Stage::kWriting:
      if (total > 0) line += ' ' + std::to_string(done) + '/' + std::to_string(total);
      break;
    case progress::Stage::kKeys:
      line += ' ' + std::to_string(done);
      break;
    default:
      break;
  }
  return line;
}

std::string progressText(std::string_view program, NyelvT nyelv, progress::Stage stage,
                         std::uint64_t done, std::uint64_t total, std::uint64_t elapsed) {
  if (stage == progress::Stage::kNone) return {};
  std::string line(program);
  line += ": ";
  line += progressStage(nyelv, stage, done, total);
  line += " (" + std::to_string(elapsed) + " s)";
  return line;
}

ProgressDisplay::ProgressDisplay(int fd, std::string program, NyelvT nyelv, bool shown,
                                 ProgressTiming timing)
    : fd_(fd),
      program_(std::move(program)),
      nyelv_(nyelv),
      timing_(timing),
      start_(std::chrono::steady_clock::now()) {
  if (!shown) return;
  // No thread (the system's limit, the memory budget): the run goes on without its line.
  try {
    thread_ = std::thread([this] { run(); });
    active = this;
  } catch (...) {
  }
}

void endProgressDisplay() {
  if (active != nullptr) active->stop();
}

void ProgressDisplay::stop() {
  if (active == this) active = nullptr;
  if (!thread_.joinable()) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
  // "\r" and erase to the end of the line: the cursor is where the line began.
  if (drawn_) writeAll(fd_, "\r\x1b[K");
}

void ProgressDisplay::draw(const std::string& line) {
  winsize w{};
  const size_t columns = ::ioctl(fd_, TIOCGWINSZ, &w) == 0 ? w.ws_col : 0;
  std::string bytes = "\r";
  bytes += fitted(line, columns);
  bytes += "\x1b[K";
  // A terminal that stopped taking bytes stops the drawing, never the run.
  if (!writeAll(fd_, bytes)) stop_ = true;
  drawn_ = true;
}

void ProgressDisplay::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  auto next = start_ + timing_.delay;
  while (!wake_.wait_until(lock, next, [this] { return stop_; })) {
    next += timing_.every;
    const progress::State& s = progress::state;
    const progress::Stage stage = s.stage.load(std::memory_order_acquire);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start_)
            .count();
    // Out of memory (the run's budget counts this thread's bytes too): no line this time.
    try {
      const std::string line = progressText(
          program_, nyelv_, stage, s.done.load(std::memory_order_relaxed),
          s.total.load(std::memory_order_relaxed), static_cast<std::uint64_t>(elapsed));
      if (!line.empty()) draw(line);
    } catch (...) {
    }
  }
}

}  // namespace dekompviz
