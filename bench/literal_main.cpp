// dekompviz-literal: the tool's command line, console output and report, deciding with the plain
// literal pass loop (tests/reference) instead of the product's analysis. It exists only so that
// the benchmark can time the literal implementation as a whole process, reading, listing and
// writing exactly what dekompviz does; it is never installed.
//
// Kept small on purpose: the reader and the listing are the library's own, and the error
// handling covers what a benchmark run can meet (unopenable files, read and write failures).
// The tool's full failure behaviour is tested on dekompviz itself by tests/e2e_test.cpp.
#include <fstream>
#include <iostream>
#include <string>

#include "core/file_names.h"
#include "core/input_reader.h"
#include "core/listing.h"
#include "core/preservation.h"
#include "literal.h"

namespace dekompviz {
namespace {

int hiba(const char* szoveg, const std::string& fajlnev) {
  std::cout << szoveg << fajlnev << '\n';
  return 1;
}

// The whole run.
int runLiteral(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  const FajlnevekT nevek = fajlnevek(argc, argv);
  if (nevek.alap) std::cout << kHasznalat;
  const std::string& input_nev = nevek.input;
  const std::string& output_nev = nevek.output;
  std::ifstream input(input_nev, std::ios::binary);
  if (!input) return hiba("Nem sikerult a fajlt megnyitni:", input_nev);
  std::ofstream output(output_nev, std::ios::binary | std::ios::trunc);
  if (!output) return hiba("Nem sikerult a fajlt megnyitni:", output_nev);

  VagasokT vagasok;
  FuggosegSetT fuggosegek;
  switch (read_input(input, vagasok, fuggosegek, output)) {
    case OlvasasT::kRendben:
      break;
    case OlvasasT::kOlvasasiHiba:
      return hiba("Hiba a fajl olvasasa kozben:", input_nev);
    case OlvasasT::kIrasiHiba:
      return hiba("Nem sikerult a fajlt irni:", output_nev);
  }
  input.close();
  kiiras(vagasok, fuggosegek, std::cout);
  std::cout.flush();

  const char* verdict = literal::megoriz(vagasok, fuggosegek) ? kFuggosegorzo : kNemFuggosegorzo;
  std::cout << verdict << '\n';
  output << '\n' << verdict;
  output.close();
  if (!output) return hiba("Nem sikerult a fajlt irni:", output_nev);
  std::cout << "Normal EXIT\n";
  std::cout.flush();
  return std::cout ? 0 : 1;
}

}  // namespace
}  // namespace dekompviz

int main(int argc, char* argv[]) { return dekompviz::runLiteral(argc, argv); }
