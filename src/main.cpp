// dekompviz: decides whether a decomposition preserves a list of functional dependencies.
// Usage: dekompviz inputfajlnev outputfajlnev; any other argument count prints three usage lines
// and falls back to inputdv.txt and outputdv.txt in the working directory.
//
// The run is one straight sequence: open the input, make sure the report is another file, open
// the report, read (echoing every line into memory), list, decide, and only then replace the
// report by the echo and the verdict. Every failure is a value that main alone turns into one
// console line and exit status 1; nothing after a failure is printed, so a listing or a verdict
// on the console always means the whole input was read. A failure before the report is written
// leaves every file as it was: an old report keeps its bytes, and a report that the run created
// is removed. Console lines are buffered and flushed once at the end of each phase, and every
// flush and write is checked: a full disk often shows only there.
// Cost: the echo of the input is held in memory until the end, about the size of the input.
// Tested end to end by tests/e2e_test.cpp and tests/e2e_large_test.cpp.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "input_reader.h"
#include "listing.h"
#include "preservation.h"

namespace {

constexpr int kNormalExit = 0;
constexpr int kHibasExit = 1;

constexpr char kAlapInput[] = "inputdv.txt";
constexpr char kAlapOutput[] = "outputdv.txt";

// A failure of the run: the console text and the file name it is about. A failed standard
// output has no text: there is nowhere left to print one.
struct HibaT {
  const char* szoveg;
  std::string fajlnev;
};

constexpr char kNemNyithato[] = "Nem sikerult a fajlt megnyitni:";
constexpr char kUgyanaz[] = "Az inputfajl es az outputfajl ugyanaz:";
constexpr char kOlvasasiHiba[] = "Hiba a fajl olvasasa kozben:";
constexpr char kIrasiHiba[] = "Nem sikerult a fajlt irni:";
constexpr char kNincsMemoria[] = "Nincs eleg memoria a fajl feldolgozasahoz:";
const HibaT kKonzolHiba{nullptr, ""};

bool flushKonzol() {
  std::cout.flush();
  return static_cast<bool>(std::cout);
}

// Two names for one file: the same name, ./x and x, a hard link or a symbolic link. A report
// that does not exist yet cannot be the input.
bool ugyanazAFajl(const std::string& a, const std::string& b) {
  struct stat sa {};
  struct stat sb {};
  if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// A directory opens for reading on Linux and fails only at the first read; it counts as a file
// that cannot be opened.
bool isDirectory(const std::string& nev) {
  struct stat s {};
  return stat(nev.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

// The report file, open from before the input is read, so that a report that cannot be opened
// is named before anything else happens; but neither emptied nor written until csere, once the
// verdict is on the console. A Jelentes destroyed before csere closes the file and removes it
// when this run created it, so a failed run changes no file.
class Jelentes {
 public:
  // Opens nev for writing, creating it when it does not exist; ok() tells whether it opened.
  explicit Jelentes(std::string nev) : nev_(std::move(nev)) {
    fd_ = open(nev_.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0 && errno == ENOENT) {
      // O_EXCL: never create through a dangling symbolic link, whose removal would then remove
      // the link and leave the new file.
      fd_ = open(nev_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      uj_ = fd_ >= 0;
    }
  }
  Jelentes(const Jelentes&) = delete;
  Jelentes& operator=(const Jelentes&) = delete;
  ~Jelentes() {
    if (fd_ < 0) return;
    close(fd_);
    if (uj_) unlink(nev_.c_str());
  }

  bool ok() const { return fd_ >= 0; }

  // Replaces the contents of the report by bytes and closes it; false when any step failed.
  // REQUIRES: ok().
  bool csere(std::string_view bytes) {
    const int fd = fd_;
    fd_ = -1;  // from here on the file is the new report, whole or not: never removed
    struct stat s {};
    // Only a regular file can be emptied; a device such as /dev/full is written as it is.
    bool ok = fstat(fd, &s) == 0 && (!S_ISREG(s.st_mode) || ftruncate(fd, 0) == 0);
    while (ok && !bytes.empty()) {
      const ssize_t n = write(fd, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      ok = n > 0;
      if (ok) bytes.remove_prefix(static_cast<size_t>(n));
    }
    // Some file systems report a failed write only at close. Don't retry close on EINTR.
    return close(fd) == 0 && ok;
  }

 private:
  std::string nev_;
  int fd_ = -1;
  bool uj_ = false;  // created by this run
};

// The size of a regular file; 0 for anything else, whose size says nothing about its contents.
size_t fajlMeret(const std::string& nev) {
  struct stat s {};
  if (stat(nev.c_str(), &s) != 0 || !S_ISREG(s.st_mode)) return 0;
  return static_cast<size_t>(s.st_size);
}

std::optional<HibaT> run(const std::string& input_nev, const std::string& output_nev) {
  std::ifstream input(input_nev, std::ios::binary);
  if (!input || isDirectory(input_nev)) return HibaT{kNemNyithato, input_nev};
  if (ugyanazAFajl(input_nev, output_nev)) return HibaT{kUgyanaz, input_nev};
  Jelentes output(output_nev);
  if (!output.ok()) return HibaT{kNemNyithato, output_nev};

  // The echo waits in memory for the verdict; an in-memory stream fails only for want of it.
  // It is never longer than the file plus the line ends and the verdict appended to it, so
  // room for that is taken at once: growing by doubling would briefly hold it twice over.
  VagasokT vagasok;
  FuggosegSetT fuggosegek;
  std::string echo_puffer;
  echo_puffer.reserve(fajlMeret(input_nev) + 32);
  std::ostringstream echo(std::move(echo_puffer));
  switch (read_input(input, vagasok, fuggosegek, echo)) {
    case OlvasasT::kRendben:
      break;
    case OlvasasT::kOlvasasiHiba:
      return HibaT{kOlvasasiHiba, input_nev};
    case OlvasasT::kIrasiHiba:
      return HibaT{kNincsMemoria, input_nev};
  }
  input.close();

  kiiras(vagasok, fuggosegek, std::cout);
  if (!flushKonzol()) return kKonzolHiba;

  const std::string verdict = megoriz(vagasok, fuggosegek);
  std::cout << verdict << '\n';
  if (!flushKonzol()) return kKonzolHiba;

  // The report never ends with a line end.
  echo << '\n' << verdict;
  if (!echo) return HibaT{kNincsMemoria, input_nev};
  if (!output.csere(echo.view())) return HibaT{kIrasiHiba, output_nev};
  return std::nullopt;
}

int report(const std::optional<HibaT>& hiba) {
  if (!hiba) {
    std::cout << "Normal EXIT\n";
    if (flushKonzol()) return kNormalExit;
  } else if (hiba->szoveg != nullptr) {
    std::cout << hiba->szoveg << hiba->fajlnev << '\n';
    flushKonzol();
    return kHibasExit;
  }
  std::cerr << "dekompviz: Hiba a standard kimenet irasa kozben\n";
  return kHibasExit;
}

}  // namespace

int main(int argc, char* argv[]) {
  // A standard output closed at start would hand descriptor 1 to the report, and every console
  // line would land inside it.
  if (fcntl(STDOUT_FILENO, F_GETFD) == -1) return kHibasExit;
  std::ios::sync_with_stdio(false);

  std::string input_nev = kAlapInput;
  std::string output_nev = kAlapOutput;
  if (argc == 3) {
    input_nev = argv[1];
    output_nev = argv[2];
  } else {
    std::cout << "Hibas parameterek!\n"
              << "Hasznalat: dekompviz inputfajlnev outputfajlnev\n"
              << "Default parameterek: " << kAlapInput << ", " << kAlapOutput << '\n';
    if (!flushKonzol()) return report(kKonzolHiba);
  }
  try {
    return report(run(input_nev, output_nev));
  } catch (const std::bad_alloc&) {
    // An input too large for memory is reported, not a crash.
    return report(HibaT{kNincsMemoria, input_nev});
  }
}
