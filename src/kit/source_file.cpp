// source_file: the read loop retries after a signal and stops at the first failure; the warning
// checks that look at a line's raw text run while the reader still holds it.
#include "kit/source_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "core/progress.h"
#include "kit/checked_io.h"

namespace dekompviz {

namespace {

constexpr size_t kBlock = size_t{1} << 20;

// A reader for out that numbers the lines and keeps the raw-text warnings.
CompactReader numberingReader(ForrasT& out, const ByteWriter& echo = {}) {
  return CompactReader(out.bemenet, echo, [&out](size_t sor, std::string_view text, LineKind kind) {
    if (kind == LineKind::kComponent) {
      out.vagas_sorok.push_back(sor);
    } else if (kind == LineKind::kDependency) {
      out.fuggoseg_sorok.push_back(sor);
      sorFigyelmeztetesek(text, sor, out.figyelmeztetesek);
    }
  });
}

// What is left once every line is in: the lists in name order and the warnings about sets.
void finishSource(ForrasT& out) {
  sortListsByName(out.bemenet);
  halmazFigyelmeztetesek(out.bemenet, out.vagas_sorok, out.fuggoseg_sorok, out.figyelmeztetesek);
  std::stable_sort(
      out.figyelmeztetesek.begin(), out.figyelmeztetesek.end(),
      [](const FigyelmeztetesT& a, const FigyelmeztetesT& b) { return a.sor < b.sor; });
}

// A descriptor closed with the object; a file open for reading loses nothing at close.
class ReadFd {
 public:
  explicit ReadFd(int fd) : fd_(fd) {}
  ~ReadFd() {
    if (fd_ > STDIN_FILENO) close(fd_);
  }
  ReadFd(const ReadFd&) = delete;
  ReadFd& operator=(const ReadFd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// The bytes of a file, gathered whole. A regular file is read into one buffer of its size; what
// it turns out not to hold (standard input, a file that grows while it is read) comes in blocks
// of kBlock that are copied into one buffer at the end, the only time the bytes are held twice.
struct WholeFile {
  std::unique_ptr<char[]> bytes;
  size_t size = 0;
  bool read_error = false;
};

WholeFile readWhole(int fd) {
  struct stat s {};
  const bool regular = fstat(fd, &s) == 0 && S_ISREG(s.st_mode);
  const auto expected = regular ? static_cast<size_t>(s.st_size) : 0;
  progress::begin(progress::Stage::kReading, expected);
  struct Block {
    std::unique_ptr<char[]> bytes;
    size_t capacity;
    size_t size;
  };
  std::vector<Block> blocks;
  size_t total = 0;
  WholeFile whole;
  while (true) {
    if (blocks.empty() || blocks.back().size == blocks.back().capacity) {
      // One byte past a regular file's size, so that its end is seen without a second block.
      const size_t capacity = blocks.empty() ? std::max(expected + 1, kBlock) : kBlock;
      // Uninitialised: a read writes only what it delivers.
      blocks.push_back(Block{std::unique_ptr<char[]>(new char[capacity]), capacity, 0});
    }
    Block& b = blocks.back();
    const ssize_t n = read(fd, b.bytes.get() + b.size, b.capacity - b.size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      whole.read_error = true;
      break;
    }
    if (n == 0) break;
    b.size += static_cast<size_t>(n);
    total += static_cast<size_t>(n);
    progress::advance(static_cast<std::uint64_t>(n));
  }
  whole.size = total;
  if (blocks.size() == 1) {
    whole.bytes = std::move(blocks.front().bytes);
    return whole;
  }
  whole.bytes.reset(new char[std::max<size_t>(total, 1)]);
  size_t at = 0;
  for (Block& b : blocks) {
    std::memcpy(whole.bytes.get() + at, b.bytes.get(), b.size);
    at += b.size;
    b.bytes.reset();
  }
  return whole;
}

}  // namespace

FeedEnd feedFile(int fd, CompactReader& reader) {
  // Uninitialised: a read writes only what it delivers, so a small file touches one page of the
  // block where zeroing it would fault in all of them before the first byte.
  const std::unique_ptr<char[]> block(new char[kBlock]);
  struct stat s {};
  progress::begin(progress::Stage::kReading, fstat(fd, &s) == 0 && S_ISREG(s.st_mode)
                                                 ? static_cast<std::uint64_t>(s.st_size)
                                                 : 0);
  try {
    while (true) {
      const ssize_t n = read(fd, block.get(), kBlock);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        reader.flushEcho();
        return FeedEnd::kReadError;
      }
      if (n == 0) break;
      progress::advance(static_cast<std::uint64_t>(n));
      if (!reader.feed(std::string_view(block.get(), static_cast<size_t>(n)))) {
        return FeedEnd::kEchoError;
      }
    }
  } catch (const std::bad_alloc&) {
    reader.flushEcho();
    throw;
  }
  return reader.finish() ? FeedEnd::kDone : FeedEnd::kEchoError;
}

SourceResult readSource(const std::string& name, ForrasT& out) {
  if (name != "-" && isDirectory(name)) return {SourceError::kDirectory, 0};
  const ReadFd fd(name == "-" ? STDIN_FILENO : open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return {SourceError::kCannotOpen, errno};
  WholeFile whole = readWhole(fd.get());
  out.szoveg = std::move(whole.bytes);
  out.bemenet.nevek = NameTable(NameTable::Storage::kView);
  const std::string_view bytes(out.szoveg.get(), whole.size);
  CompactReader reader = numberingReader(out);
  // Without an echo, the reader cannot fail.
  if (whole.read_error) {
    // The lines complete before the failure, as a reader fed block by block leaves them.
    const size_t lf = bytes.rfind('\n');
    reader.feed(bytes.substr(0, lf == std::string_view::npos ? 0 : lf + 1));
    sortListsByName(out.bemenet);
    return {SourceError::kRead, 0};
  }
  reader.feedWhole(bytes);
  finishSource(out);
  return {};
}

void readSourceBytes(std::string_view bytes, ForrasT& out, const ByteWriter& echo) {
  CompactReader reader = numberingReader(out, echo);
  // The reader fails only where the echo does.
  reader.feed(bytes);
  reader.finish();
  finishSource(out);
}

}  // namespace dekompviz
