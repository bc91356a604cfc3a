// dekompviz: decides whether a decomposition preserves a list of functional dependencies.
// Usage: dekompviz inputfajlnev outputfajlnev; any other argument count prints three usage lines
// and falls back to inputdv.txt and outputdv.txt in the working directory.
//
// The run is one straight sequence: open the input, make sure the report is another file, open
// the report, read (echoing every line into the report), list, decide, write the verdict into
// the report and close it, print the verdict. Every failure is a value that main alone turns into
// one console line and exit status 1; nothing after a failure is printed, so a listing or a verdict
// on the console always means the whole input was read. The input is read, and the echo and the
// listing written, in blocks of 1 MiB; every write is checked, and the report's close too: a full
// disk often shows only there. The heap of the run is capped (memory_budget.h): past the cap, or
// when the system refuses memory, the run stops with "Nincs eleg memoria a fajl feldolgozasahoz:"
// and the input's name, and a second line names the cap when it was the cap. Tested end to end by
// tests/e2e_test.cpp.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cerrno>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "core/compact_input.h"
#include "core/compiled.h"
#include "core/file_names.h"
#include "core/listing.h"
#include "core/preservation.h"
#include "kit/checked_io.h"
#include "kit/memory_budget.h"
#include "kit/source_file.h"

namespace dekompviz {
namespace {

constexpr int kNormalExit = 0;
constexpr int kHibasExit = 1;

// A failure of the run: the console text and the file name it is about, a view of the name the
// run keeps, so that reporting a failure, running out of memory included, allocates nothing. A
// failed standard output has no text: there is nowhere left to print one.
struct HibaT {
  const char* szoveg;
  std::string_view fajlnev;
};

constexpr char kNemNyithato[] = "Nem sikerult a fajlt megnyitni:";
constexpr char kUgyanaz[] = "Az inputfajl es az outputfajl ugyanaz:";
constexpr char kOlvasasiHiba[] = "Hiba a fajl olvasasa kozben:";
constexpr char kIrasiHiba[] = "Nem sikerult a fajlt irni:";
constexpr char kNincsMemoria[] = "Nincs eleg memoria a fajl feldolgozasahoz:";
constexpr char kMemoriakorlat[] = "Memoriakorlat: ";
constexpr char kHibasKorlat[] = "Hibas memoriakorlat:";
const HibaT kKonzolHiba{nullptr, ""};

// The one line left when standard output itself is gone.
int konzolHiba() {
  std::cerr << "dekompviz: Hiba a standard kimenet irasa kozben\n";
  return kHibasExit;
}

// Two names for one file: the same name, ./x and x, a hard link or a symbolic link. A report
// that does not exist yet cannot be the input.
bool ugyanazAFajl(const std::string& a, const std::string& b) {
  struct stat sa {};
  struct stat sb {};
  if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Writes all of bytes to fd, resuming after a signal or a partial write.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// A file descriptor closed with the object; closing a file open for reading cannot lose data,
// so its result is not looked at (the report is closed, and checked, by hand).
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now; whether the system accepted everything written. Never retried on EINTR: the
  // descriptor may be gone already.
  bool closeNow() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

 private:
  int fd_;
};

// Gives the allocator's free pages back to the system, where the C library can (glibc's
// malloc_trim also releases the whole free pages inside the heap, not only its top).
void releaseFreePages() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

std::optional<HibaT> run(const std::string& input_nev, const std::string& output_nev) {
  const Descriptor input(open(input_nev.c_str(), O_RDONLY | O_CLOEXEC));
  // A directory counts as a file that cannot be opened.
  if (input.get() < 0 || isDirectory(input_nev)) return HibaT{kNemNyithato, input_nev};
  if (ugyanazAFajl(input_nev, output_nev)) return HibaT{kUgyanaz, input_nev};
  Descriptor output(open(output_nev.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (output.get() < 0) return HibaT{kNemNyithato, output_nev};

  // The file is read in large blocks and each block is parsed where it lies; the echo leaves
  // in blocks of the same size (compact_input.h).
  CompactInput beolvasott;
  {
    CompactReader reader(beolvasott,
                         [&](std::string_view bytes) { return writeAll(output.get(), bytes); });
    // A line larger than memory throws after the lines before it are in the report, and main
    // prints the memory message.
    switch (feedFile(input.get(), reader)) {
      case FeedEnd::kDone:
        break;
      case FeedEnd::kReadError:
        return HibaT{kOlvasasiHiba, input_nev};
      case FeedEnd::kEchoError:
        return HibaT{kIrasiHiba, output_nev};
    }
  }

  if (!kiiras(beolvasott,
              [](std::string_view bytes) {
                std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                return static_cast<bool>(std::cout);
              }) ||
      !flushConsole()) {
    return kKonzolHiba;
  }

  // The analysis needs only the dependencies' names, as views into the name table; the lists
  // of the compact input go before it starts.
  Compiled K = compile(beolvasott);
  beolvasott.vagasok = {};
  beolvasott.bal = {};
  beolvasott.jobb = {};
  // The lists just freed, and what the listing and compile freed, lie between blocks that stay,
  // so the allocator keeps their pages; the analysis's large tables are mapped beside them, and
  // the peak would hold both. Handing the free pages back costs one pass over the free lists.
  releaseFreePages();
  const std::string verdict = megoriz(K);
  K = {};

  // The report is finished and closed before the verdict reaches the console, so a verdict on
  // the console always means a whole report; a report that fails here leaves the listing and
  // the error line. The report never ends with a line end. A verdict that only partly fits (a
  // full disk) is cut off again, so a report never holds a fragment of one; a report that is
  // not a regular file cannot be cut, and lseek says so.
  const off_t echoed = lseek(output.get(), 0, SEEK_CUR);
  if (!writeAll(output.get(), "\n" + verdict)) {
    if (echoed >= 0) {
      // The write error is what the user hears of; a cut that fails adds nothing to it.
      [[maybe_unused]] const int cut = ftruncate(output.get(), echoed);
    }
    return HibaT{kIrasiHiba, output_nev};
  }
  if (!output.closeNow()) return HibaT{kIrasiHiba, output_nev};

  std::cout << verdict << '\n';
  if (!flushConsole()) return kKonzolHiba;
  return std::nullopt;
}

// korlat_sor is the line that names the memory cap, made before the cap holds: when the cap is
// what ended the run, there may be no room left to make it.
int report(const std::optional<HibaT>& hiba, std::string_view korlat_sor) {
  if (!hiba) {
    std::cout << "Normal EXIT\n";
    if (flushConsole()) return kNormalExit;
  } else if (hiba->szoveg != nullptr) {
    std::cout << hiba->szoveg << hiba->fajlnev << '\n';
    if (hiba->szoveg == kNincsMemoria && memoryBudgetExceeded()) std::cout << korlat_sor;
    flushConsole();
    return kHibasExit;
  }
  return konzolHiba();
}

// The whole run; main only enters it.
int tool(int argc, char* argv[]) {
  // A standard output closed at start would hand descriptor 1 to the report, and every console
  // line would land inside it.
  if (fcntl(STDOUT_FILENO, F_GETFD) == -1) return konzolHiba();
  std::ios::sync_with_stdio(false);

  std::string hibas;
  const std::optional<size_t> korlat = memoryBudgetFromEnvironment(&hibas);
  if (!korlat && !hibas.empty()) {
    std::cout << kHibasKorlat << hibas << " (" << kMemoryLimitEnv << ")\n";
    return flushConsole() ? kHibasExit : konzolHiba();
  }
  // Everything the report of a failure needs is made before the cap holds (the console's
  // buffer is made by sync_with_stdio above): a cap of a few bytes still ends in the memory
  // message.
  const size_t budget = korlat ? *korlat : defaultMemoryBudget();
  const FajlnevekT nevek = fajlnevek(argc, argv);
  const std::string korlat_sor =
      std::string(kMemoriakorlat) + formatMemorySize(budget) + " (" + kMemoryLimitEnv + ")\n";
  if (nevek.alap) {
    std::cout << kHasznalat;
    if (!flushConsole()) return report(kKonzolHiba, korlat_sor);
  }
  setMemoryBudget(budget);
  try {
    return report(run(nevek.input, nevek.output), korlat_sor);
  } catch (const std::bad_alloc&) {
    // An input too large for memory is reported, not a crash.
    return report(HibaT{kNincsMemoria, nevek.input}, korlat_sor);
  }
}

}  // namespace
}  // namespace dekompviz

int main(int argc, char* argv[]) { return dekompviz::tool(argc, argv); }
