// file_names: the input and report names of a run of dekompviz, from its command line: the two
// arguments when there are exactly two, otherwise the defaults, after the three usage lines.
// Any other count, --help included, is a usage mistake that the run goes on from. Shared by
// the tool and by the benchmark's whole-process runs of the literal implementation, which must
// behave alike. Tested end to end by tests/e2e_test.cpp (the usage fixtures).
#ifndef DEKOMPVIZ_CORE_FILE_NAMES_H_
#define DEKOMPVIZ_CORE_FILE_NAMES_H_

#include <string>

namespace dekompviz {

constexpr char kAlapInput[] = "inputdv.txt";
constexpr char kAlapOutput[] = "outputdv.txt";

// The three lines a run prints when it falls back to the defaults.
constexpr char kHasznalat[] =
    "Hibas parameterek!\n"
    "Hasznalat: dekompviz inputfajlnev outputfajlnev\n"
    "Default parameterek: inputdv.txt, outputdv.txt\n";

struct FajlnevekT {
  std::string input;
  std::string output;
  bool alap = false;  // the defaults: the caller prints kHasznalat
};

inline FajlnevekT fajlnevek(int argc, char* argv[]) {
  if (argc == 3) return {argv[1], argv[2], false};
  return {kAlapInput, kAlapOutput, true};
}

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_FILE_NAMES_H_
