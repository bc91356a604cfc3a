// dekompviz-explain: says why a decomposition is or is not dependency-preserving, and whether
// its join is lossless. Usage: dekompviz-explain [OPTIONS] INPUT, INPUT "-" for standard input.
//
// The run: parse the command line, read the input exactly as dekompviz does, explain, print in
// the chosen format, flush. The exit status follows diff and grep: 0 when every dependency is
// preserved, 1 when one is lost, 2 on any error; an error prints one line, prefixed with the
// program name and naming the file, to standard error, and nothing else. The heap is capped
// (memory_budget.h; --memory-limit or DEKOMPVIZ_MEMORY_LIMIT): past the cap, or when the system
// refuses memory, the run ends with "not enough memory" and status 2; the printed tableau is
// measured before it is built.
// Tested end to end by tests/explain_e2e_test.cpp.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <variant>

#include "analysis/explanation.h"
#include "kit/command_line.h"
#include "kit/explain_dot.h"
#include "kit/explain_json.h"
#include "kit/explain_messages.h"
#include "kit/explain_text.h"
#include "kit/explain_view.h"
#include "kit/glossary.h"
#include "kit/held_output.h"
#include "kit/json_writer.h"
#include "kit/memory_budget.h"
#include "kit/program.h"
#include "kit/program_messages.h"
#include "kit/progress_display.h"
#include "kit/source_file.h"
#include "kit/warning_text.h"

namespace dekompviz::explain {
namespace {

constexpr int kMegorzo = 0;
constexpr int kElveszett = 1;

constexpr char kNev[] = "dekompviz-explain";

enum class FormaT { kText, kJson, kDot };

// An error of the run: the message after the program name.
struct HibaT {
  std::string szoveg;
};

// What the command line asks for.
struct KeresT {
  std::string input_nev;
  FormaT forma = FormaT::kText;
  bool csak_elveszett = false;
  bool szigoru = false;  // a warning is an error
  std::optional<size_t> sor;
  NezetT nezet;
};

// Runs the explanation; returns the exit status or the error.
std::variant<int, HibaT> run(KeresT& k, HeldOutput& out) {
  const NyelvT nyelv = k.nezet.nyelv;
  const SzovegekT& sz = szovegek(nyelv);
  const std::string fajl = fajlNev(nyelv, k.input_nev);
  ForrasT forras;
  const SourceResult olvasas = readSource(k.input_nev, forras);
  switch (olvasas.error) {
    case SourceError::kNone:
      break;
    case SourceError::kDirectory:
      return HibaT{kitolt(sz[Szoveg::kKonyvtar], {fajl})};
    case SourceError::kCannotOpen:
      return HibaT{kitolt(sz[Szoveg::kNemNyithato], {fajl, std::strerror(olvasas.error_number)})};
    case SourceError::kRead:
      return HibaT{kitolt(sz[Szoveg::kOlvasasiHiba], {fajl})};
  }

  if (k.szigoru) {
    if (auto h = szigoruHiba(std::cerr, kNev, nyelv, fajl, forras.figyelmeztetesek)) {
      return HibaT{*h};
    }
  }
  const MagyarazatT m = magyaraz(forras.bemenet, k.nezet.nyommal || k.forma == FormaT::kDot);
  k.nezet.mutatott = kivalaszt(forras, m, k.csak_elveszett, k.sor);
  if (k.sor && std::find(forras.fuggoseg_sorok.begin(), forras.fuggoseg_sorok.end(), *k.sor) ==
                   forras.fuggoseg_sorok.end()) {
    return HibaT{kitolt(sz[Szoveg::kNincsSor], {fajl, std::to_string(*k.sor)})};
  }
  // A lossy tableau is printed with --trace, up to kTablaKorlat rows of every column: each
  // cell a few dozen bytes as a string or a JSON value while it is built.
  const ChaseT& c = m.osszekapcsolas;
  const size_t sorok = std::min(c.sorok, kTablaKorlat);
  if (k.nezet.nyommal && k.forma != FormaT::kDot && !c.vesztesegmentes() &&
      (c.oszlopok.size() + 1 > SIZE_MAX / 128 / (sorok + 1) ||
       !fitsMemoryBudget(128 * (sorok + 1) * (c.oszlopok.size() + 1)))) {
    const std::string note = budgetNote(nyelv);
    return HibaT{kitolt(sz[Szoveg::kTablaMemoria],
                        {fajl, std::to_string(sorok), std::to_string(c.oszlopok.size()),
                         note.empty() ? "" : "; " + note})};
  }
  // Text and JSON count the dependencies they have written; a picture is drawn whole.
  progress::begin(progress::Stage::kWriting, k.forma == FormaT::kDot ? 0 : k.nezet.mutatott.size());
  switch (k.forma) {
    case FormaT::kText:
      kiirSzoveg(out.stream(), forras, m, k.nezet);
      break;
    case FormaT::kJson:
      kiirJson(out.stream(), forras, m, k.input_nev, k.nezet);
      break;
    case FormaT::kDot:
      kiirDot(out.stream(), m, k.input_nev, k.nezet);
      break;
  }
  if (!out.commit()) return HibaT{program::szovegek(nyelv)[program::Szoveg::kWriteError]};
  return m.elveszett == 0 ? kMegorzo : kElveszett;
}

int runExplain(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);

  const NyelvT nyelv = program::commandLineLanguage(argc, argv);
  CLI::App app{
      "Explains why a decomposition is, or is not, dependency-preserving, and tests whether\n"
      "its join is lossless.",
      kNev};
  app.footer("Exit status: 0 dependency-preserving, 1 a dependency is lost, 2 error.");
  KeresT k;
  std::string forma_nev = "text";
  std::string nyelv_nev;
  bool figyelmeztetes_nelkul = false;
  size_t sor = 0;
  app.add_option("INPUT", k.input_nev, "input file; - reads standard input")->required();
  app.add_option("-f,--format", forma_nev, "output format: text (default), json or dot")
      ->check(oneOf(nyelv, {"text", "json", "dot"}))
      ->option_text("text|json|dot");
  app.add_flag("-t,--trace", k.nezet.nyommal,
               "show the steps that added to Z for every dependency, the chase's steps, and the "
               "final tableau of a lossy join");
  app.add_option("--lang", nyelv_nev,
                 "language of text and dot: hu or en (default: from LC_ALL, LC_MESSAGES, LANG)")
      ->check(oneOf(nyelv, {"hu", "en"}))
      ->option_text("hu|en");
  app.add_flag("--no-warnings", figyelmeztetes_nelkul, "leave out the warnings about the input");
  app.add_flag("--strict", k.szigoru,
               "fail (status 2) when the input draws a warning, listing them on standard error");
  bool csendes = false;
  app.add_flag("-q,--quiet", csendes,
               "no progress line on standard error (shown on a terminal after about a second)");
  app.add_flag("--only-lost", k.csak_elveszett, "show only the lost dependencies");
  auto* sor_opcio = app.add_option("--line", sor, "show only the dependency on input line N")
                        ->check(wholeNumber(nyelv, true, 1))
                        ->option_text("N");
  std::optional<std::string> korlat_nev;  // unset: from the environment
  app.add_option("--memory-limit", korlat_nev,
                 "stop when the run needs more memory than SIZE (bytes, or with K, M or G); "
                 "default: DEKOMPVIZ_MEMORY_LIMIT, else half the physical memory")
      ->option_text("SIZE");
  app.set_version_flag("--version", std::string(kNev) + " " + kProgramVerzio);
  app.get_formatter()->column_width(24);

  if (const std::optional<int> vege = parseCommandLine(app, argc, argv, kNev, nyelv, k.input_nev)) {
    return *vege;
  }
  const auto budget = memoryBudgetFrom(korlat_nev, nyelv);
  if (const std::string* hibas = std::get_if<std::string>(&budget)) return hibaval(kNev, *hibas);

  k.forma = forma_nev == "json" ? FormaT::kJson : forma_nev == "dot" ? FormaT::kDot : FormaT::kText;
  k.nezet.nyelv = nyelv_nev == "hu"   ? NyelvT::kMagyar
                  : nyelv_nev == "en" ? NyelvT::kAngol
                                      : nyelvKornyezetbol();
  k.nezet.figyelmeztetesekkel = !figyelmeztetes_nelkul;
  if (*sor_opcio) {
    k.sor = sor;
    k.nezet.sor = sor;
  }
  const SzovegekT& sz = szovegek(k.nezet.nyelv);
  HeldOutput out;
  const MemoryMessage memory(
      k.nezet.nyelv, kitolt(sz[Szoveg::kKevesMemoria], {fajlNev(k.nezet.nyelv, k.input_nev)}),
      std::get<size_t>(budget));
  try {
    const ProgressDisplay shown(STDERR_FILENO, kNev, k.nezet.nyelv, progressShown(csendes));
    const auto r = run(k, out);
    if (const HibaT* h = std::get_if<HibaT>(&r)) return hibaval(kNev, h->szoveg);
    return std::get<int>(r);
  } catch (const std::bad_alloc&) {
    return hibaval(kNev, memory.text());
  }
}

}  // namespace
}  // namespace dekompviz::explain

int main(int argc, char* argv[]) {
  // Whatever escapes (a library's own exception) ends in the error status with one line, not in
  // std::terminate.
  try {
    return dekompviz::explain::runExplain(argc, argv);
  } catch (...) {
    std::fputs("dekompviz-explain: internal error\n", stderr);
    return dekompviz::kHibaExit;
  }
}
