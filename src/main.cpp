// dekompviz: decides whether a decomposition preserves a list of functional dependencies.
// Usage: dekompviz inputfajlnev outputfajlnev; any other argument count prints three usage lines
// and falls back to inputdv.txt and outputdv.txt in the working directory.
//
// The run is one straight sequence: open the input, make sure the report is another file, open
// the report, read (echoing every line into the report), list, decide, write the verdict,
// close. Every failure is a value that main alone turns into one console line and exit
// status 1; nothing after a failure is printed, so a listing or a verdict on the console always
// means the whole input was read. Console lines and report lines are buffered and flushed once
// at the end of each phase, and every flush is checked: a full disk often shows only there.
// Tested end to end by tests/e2e_test.cpp.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <string>

#include "checked_io.h"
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

// Two names for one file: the same name, ./x and x, a hard link or a symbolic link. A report
// that does not exist yet cannot be the input.
bool ugyanazAFajl(const std::string& a, const std::string& b) {
  struct stat sa {};
  struct stat sb {};
  if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::optional<HibaT> run(const std::string& input_nev, const std::string& output_nev) {
  std::ifstream input(input_nev, std::ios::binary);
  // A directory counts as a file that cannot be opened.
  if (!input || isDirectory(input_nev)) return HibaT{kNemNyithato, input_nev};
  if (ugyanazAFajl(input_nev, output_nev)) return HibaT{kUgyanaz, input_nev};
  std::ofstream output(output_nev, std::ios::binary | std::ios::trunc);
  if (!output) return HibaT{kNemNyithato, output_nev};

  VagasokT vagasok;
  FuggosegSetT fuggosegek;
  switch (read_input(input, vagasok, fuggosegek, output)) {
    case OlvasasT::kRendben:
      break;
    case OlvasasT::kOlvasasiHiba:
      return HibaT{kOlvasasiHiba, input_nev};
    case OlvasasT::kIrasiHiba:
      return HibaT{kIrasiHiba, output_nev};
  }
  input.close();

  kiiras(vagasok, fuggosegek, std::cout);
  if (!flushConsole()) return kKonzolHiba;

  const std::string verdict = megoriz(vagasok, fuggosegek);
  std::cout << verdict << '\n';
  if (!flushConsole()) return kKonzolHiba;

  // The report never ends with a line end.
  output << '\n' << verdict;
  output.flush();
  if (!output) return HibaT{kIrasiHiba, output_nev};
  output.close();
  if (!output) return HibaT{kIrasiHiba, output_nev};
  return std::nullopt;
}

int report(const std::optional<HibaT>& hiba) {
  if (!hiba) {
    std::cout << "Normal EXIT\n";
    if (flushConsole()) return kNormalExit;
  } else if (hiba->szoveg != nullptr) {
    std::cout << hiba->szoveg << hiba->fajlnev << '\n';
    flushConsole();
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
    if (!flushConsole()) return report(kKonzolHiba);
  }
  try {
    return report(run(input_nev, output_nev));
  } catch (const std::bad_alloc&) {
    // An input too large for memory is reported, not a crash.
    return report(HibaT{kNincsMemoria, input_nev});
  }
}
