// held_output: raw file descriptors rather than FILE* or std::filebuf, which allocate, and a
// temporary file without a name, for nobody else to open and nothing to leave behind.
#include "kit/held_output.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "kit/progress_display.h"

namespace dekompviz {
namespace {

// How many of the n bytes went out before an error.
size_t writeSome(int fd, const char* from, size_t n) {
  size_t done = 0;
  while (done < n) {
    const ssize_t w = ::write(fd, from + done, n - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) break;
    done += static_cast<size_t>(w);
  }
  return done;
}

bool writeAll(int fd, const char* from, size_t n) { return writeSome(fd, from, n) == n; }

// A file without a name: O_TMPFILE where the file system has it (not every one does, overlay
// file systems of older kernels among them), else a name made by mkstemp and removed at once.
int openSpill() {
  const char* dir = std::getenv("TMPDIR");
  if (dir == nullptr || *dir == '\0') dir = "/tmp";
  const int fd = ::open(dir, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  char name[4096];
  const int length = std::snprintf(name, sizeof name, "%s/dekompviz-XXXXXX", dir);
  if (length < 0 || static_cast<size_t>(length) >= sizeof name) return -1;
  const int named = ::mkostemp(name, O_CLOEXEC);
  if (named >= 0) ::unlink(name);
  return named;
}

// Copies the whole of from, from its start, to standard output.
bool copyOut(int from) {
  if (::lseek(from, 0, SEEK_SET) != 0) return false;
  for (;;) {
    const ssize_t n = ::sendfile(STDOUT_FILENO, from, nullptr, size_t{1} << 30);
    if (n > 0) continue;
    if (n == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EINVAL && errno != ENOSYS) return false;
    break;  // sendfile cannot write there: copy by hand
  }
  char scratch[8192];
  for (;;) {
    const ssize_t n = ::read(from, scratch, sizeof scratch);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!writeAll(STDOUT_FILENO, scratch, static_cast<size_t>(n))) return false;
  }
}

}  // namespace

HeldOutput::Buffer::Buffer() {
  setp(bytes_.data(), bytes_.data() + bytes_.size());
  struct stat s {};
  if (::fstat(STDOUT_FILENO, &s) != 0) return;  // closed: the first write says so
  // Standard error in the same file (2>&1): its lines land after where the answer started, and
  // cutting the answer off would cut them too, so the answer is held instead.
  struct stat e {};
  const bool shared =
      ::fstat(STDERR_FILENO, &e) == 0 && e.st_dev == s.st_dev && e.st_ino == s.st_ino;
  if (S_ISREG(s.st_mode) && !shared) {
    const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
    const off_t at =
        (flags >= 0 && (flags & O_APPEND) != 0) ? s.st_size : ::lseek(STDOUT_FILENO, 0, SEEK_CUR);
    if (flags >= 0 && at >= 0) {
      mode_ = Mode::kFile;
      start_ = at;
    }
  } else if (S_ISCHR(s.st_mode) && ::isatty(STDOUT_FILENO) == 0) {
    mode_ = Mode::kDirect;
  }
}

bool HeldOutput::Buffer::spill(const char* from, size_t n) {
  if (spill_fd_ < 0) spill_fd_ = openSpill();
  const size_t held = spill_fd_ < 0 ? 0 : writeSome(spill_fd_, from, n);
  if (held == n) return true;
  // The temporary file is full or missing: what it holds goes out, and the rest with it.
  if (!release()) return false;
  return writeAll(STDOUT_FILENO, from + held, n - held);
}

bool HeldOutput::Buffer::release() {
  const bool copied = spill_fd_ < 0 || copyOut(spill_fd_);
  if (spill_fd_ >= 0) ::close(spill_fd_);
  spill_fd_ = -1;
  mode_ = Mode::kDirect;
  return copied;
}

bool HeldOutput::Buffer::drain() {
  const size_t n = static_cast<size_t>(pptr() - pbase());
  setp(bytes_.data(), bytes_.data() + bytes_.size());
  if (n == 0 || failed_) return !failed_;
  const bool ok =
      mode_ == Mode::kHeld ? spill(bytes_.data(), n) : writeAll(STDOUT_FILENO, bytes_.data(), n);
  if (!ok) failed_ = true;
  if (mode_ == Mode::kFile) written_ += static_cast<off_t>(n);
  return ok;
}

HeldOutput::Buffer::int_type HeldOutput::Buffer::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int HeldOutput::Buffer::sync() {
  if (mode_ == Mode::kHeld) return failed_ ? -1 : 0;  // a flush does not end the holding
  return drain() ? 0 : -1;
}

bool HeldOutput::Buffer::commit() {
  if (done_) return !failed_;
  if (mode_ == Mode::kHeld && spill_fd_ < 0) {
    // Everything is still in the buffer: no temporary file was needed.
    mode_ = Mode::kDirect;
  }
  if (drain() && mode_ == Mode::kHeld && !release()) failed_ = true;
  if (failed_) {
    discard();
    return false;
  }
  done_ = true;
  return true;
}

void HeldOutput::Buffer::discard() {
  if (done_) return;
  done_ = true;
  setp(bytes_.data(), bytes_.data() + bytes_.size());
  // Cut only what this run wrote: when something else wrote to the file after it, the answer
  // is no longer its end. Nothing to do when the cut fails: the error that got us here is what
  // the user is told.
  if (mode_ == Mode::kFile && ::lseek(STDOUT_FILENO, 0, SEEK_CUR) == start_ + written_) {
    [[maybe_unused]] const int ignored = ::ftruncate(STDOUT_FILENO, start_);
  }
  if (spill_fd_ >= 0) ::close(spill_fd_);
  spill_fd_ = -1;
}

HeldOutput::HeldOutput() : stream_(&buffer_) {}

HeldOutput::~HeldOutput() { buffer_.discard(); }

bool HeldOutput::commit() {
  endProgressDisplay();
  stream_.flush();
  return buffer_.commit() && static_cast<bool>(stream_);
}

}  // namespace dekompviz
