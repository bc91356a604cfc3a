// dekompviz-course: what a database-design course asks about one input file: the closure of an
// attribute set, a minimal cover, the candidate keys, the normal form of each component, and a
// 3NF synthesis or a BCNF decomposition written back as dekompviz input.
// Usage: dekompviz-course SUBCOMMAND [OPTIONS] INPUT, INPUT "-" for standard input.
//
// The run: parse the command line, read the input exactly as dekompviz does (read_input), intern
// the names, run what the subcommand asks for, print it in the chosen format and language,
// flush. Exit status: 0 when every answer is complete, 1 when one stopped at a limit (--max-keys,
// --limit) and says so, 2 on any error, which prints one line to standard error, prefixed with
// the program name and naming the file, and nothing on standard output.
// Tested end to end by tests/course_e2e_test.cpp.
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <streambuf>
#include <string>
#include <variant>

#include "core/input_reader.h"
#include "course/course_dot.h"
#include "course/course_json.h"
#include "course/course_messages.h"
#include "course/course_report.h"
#include "course/course_text.h"
#include "kit/checked_io.h"

namespace dekompviz {

namespace {

constexpr int kTeljes = 0;
constexpr int kKorlatos = 1;
constexpr int kHiba = 2;

constexpr char kNev[] = "dekompviz-course";

enum class FormaT { kText, kJson, kDot };

struct HibaT {
  std::string szoveg;
};

int hibaval(const HibaT& h) {
  std::cerr << kNev << ": " << h.szoveg << '\n';
  return kHiba;
}

// read_input echoes every line for the report file of dekompviz; here nobody wants it.
class EldobT : public std::streambuf {
 protected:
  int overflow(int c) override { return c == traits_type::eof() ? 0 : c; }
};

struct OpcioT {
  std::string input_nev;
  FormaT forma = FormaT::kText;
  NyelvT nyelv = NyelvT::kAngol;
  std::optional<std::string> attrs;
  KeresT keres;
};

std::variant<SemaT, HibaT> beolvas(const OpcioT& o, const SzovegekT& sz) {
  const std::string megjelenitett = o.input_nev == "-" ? sz.stdin : o.input_nev;
  VagasokT vagasok;
  FuggosegSetT F;
  EldobT eldob;
  std::ostream echo(&eldob);
  OlvasasT r;
  if (o.input_nev == "-") {
    r = read_input(std::cin, vagasok, F, echo);
  } else {
    // A directory opens for reading on Linux and fails only at the first read.
    struct stat s {};
    if (stat(o.input_nev.c_str(), &s) == 0 && S_ISDIR(s.st_mode)) {
      return HibaT{kitolt(sz.e_dir, {o.input_nev})};
    }
    std::ifstream input(o.input_nev, std::ios::binary);
    if (!input) return HibaT{kitolt(sz.e_open, {o.input_nev, std::strerror(errno)})};
    r = read_input(input, vagasok, F, echo);
  }
  if (r != OlvasasT::kRendben) return HibaT{kitolt(sz.e_read, {megjelenitett})};
  SemaT S = semaKeszit(vagasok, F);
  if (S.n == 0) return HibaT{kitolt(sz.e_empty, {megjelenitett})};
  return S;
}

std::variant<int, HibaT> run(OpcioT o) {
  const SzovegekT& sz = szovegek(o.nyelv);
  const std::string megjelenitett = o.input_nev == "-" ? sz.stdin : o.input_nev;
  auto beolvasott = beolvas(o, sz);
  if (const HibaT* h = std::get_if<HibaT>(&beolvasott)) return *h;
  SemaT S = std::get<SemaT>(std::move(beolvasott));
  if (o.attrs) {
    IdSetT X;
    for (const std::string& nev : readAttributumSet(*o.attrs + ",")) {
      const std::optional<AttrId> a = idOf(S, nev);
      if (!a) return HibaT{kitolt(sz.e_unknown, {"'" + nev + "'", megjelenitett})};
      X.push_back(*a);
    }
    o.keres.lezaras_X = std::move(X);  // ascending: the set ascends by name, ids too
  }
  const JelentesT j = elemez(std::move(S), o.keres);
  switch (o.forma) {
    case FormaT::kText:
      kiirSzoveg(std::cout, j, o.nyelv);
      break;
    case FormaT::kJson:
      kiirJson(std::cout, j, o.input_nev);
      break;
    case FormaT::kDot:
      kiirDot(std::cout, j);
      break;
  }
  if (!flushConsole()) return HibaT{sz.e_write};
  return j.korlatos() ? kKorlatos : kTeljes;
}

int course(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  CLI::App app{
      "The closure of an attribute set, a minimal cover, the candidate keys, the normal form of\n"
      "each component, and a 3NF synthesis or a BCNF decomposition of the schema in an input\n"
      "file of dekompviz.",
      kNev};
  app.footer(
      "Exit status: 0 complete, 1 an answer stopped at --max-keys or --limit (it says so), "
      "2 error.");
  app.require_subcommand(1);
  app.fallthrough();
  app.get_formatter()->column_width(26);
  OpcioT o;
  std::string forma_nev = "text";
  std::string nyelv_nev;
  app.add_option("-f,--format", forma_nev, "output format: text (default), json or dot")
      ->check(CLI::IsMember({"text", "json", "dot"}))
      ->option_text("text|json|dot");
  app.add_option("--lang", nyelv_nev,
                 "language of the text: en or hu (default: from LC_ALL, LC_MESSAGES, LANG)")
      ->check(CLI::IsMember({"en", "hu"}))
      ->option_text("en|hu");
  app.set_version_flag("--version", std::string(kNev) + " " + DEKOMPVIZ_VERSION);

  const auto bemenet = [&](CLI::App* sub) {
    sub->add_option("INPUT", o.input_nev, "input file; - reads standard input")->required();
  };
  const auto max_kulcs = [&](CLI::App* sub) {
    sub->add_option("--max-keys", o.keres.max_kulcs, "stop after N keys (default 256)")
        ->check(CLI::Range(size_t{1}, size_t{1} << 40))
        ->option_text("N");
  };
  const auto korlat = [&](CLI::App* sub) {
    sub->add_option("--limit", o.keres.korlat,
                    "closures per component for projections (default 20000)")
        ->check(CLI::Range(size_t{1}, size_t{1} << 40))
        ->option_text("N");
  };

  std::string attrs;
  CLI::App* lezaras = app.add_subcommand("closure", "the closure X+ of the attribute set X");
  bemenet(lezaras);
  lezaras->add_option("-a,--attrs", attrs, "X, names separated by commas, as in the input")
      ->required()
      ->option_text("X");
  lezaras->add_flag("-t,--trace", o.keres.nyom, "show the dependency that brings in each name");

  CLI::App* fedes = app.add_subcommand("cover", "a minimal cover of the dependencies");
  bemenet(fedes);
  fedes->add_flag("-m,--merge", o.keres.osszevon, "merge dependencies with the same left side");

  CLI::App* kulcsok = app.add_subcommand("keys", "the candidate keys and the prime attributes");
  bemenet(kulcsok);
  max_kulcs(kulcsok);

  CLI::App* normal = app.add_subcommand(
      "normal-forms", "per component: its dependencies, keys and normal form (BCNF, 3NF, 2NF)");
  bemenet(normal);
  korlat(normal);

  std::string cel = "3nf";
  CLI::App* szintezis =
      app.add_subcommand("synthesize", "a 3NF synthesis or a BCNF decomposition, as input");
  bemenet(szintezis);
  szintezis->add_option("--to", cel, "3nf (default) or bcnf")
      ->check(CLI::IsMember({"3nf", "bcnf"}))
      ->option_text("3nf|bcnf");
  korlat(szintezis);

  CLI::App* mind = app.add_subcommand("all", "everything above (the closure with --attrs)");
  bemenet(mind);
  mind->add_option("-a,--attrs", attrs, "X: also the closure X+")->option_text("X");
  mind->add_flag("-m,--merge", o.keres.osszevon, "merge the cover by left side");
  max_kulcs(mind);
  korlat(mind);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return flushConsole() ? kTeljes : hibaval({"error writing standard output"});
  } catch (const CLI::CallForVersion& e) {
    std::cout << e.what() << '\n';
    return flushConsole() ? kTeljes : hibaval({"error writing standard output"});
  } catch (const CLI::ParseError& e) {
    std::cerr << kNev << ": " << e.what() << '\n'
              << "Try '" << kNev << " --help' for more information.\n";
    return dekompviz::kHiba;
  }

  o.nyelv = nyelv_nev == "hu"   ? NyelvT::kMagyar
            : nyelv_nev == "en" ? NyelvT::kAngol
                                : nyelvKornyezetbol();
  o.forma = forma_nev == "json" ? FormaT::kJson : forma_nev == "dot" ? FormaT::kDot : FormaT::kText;
  const SzovegekT& sz = szovegek(o.nyelv);
  if (lezaras->parsed() || (mind->parsed() && mind->count("--attrs") > 0)) o.attrs = attrs;
  o.keres.fedes = fedes->parsed() || mind->parsed();
  o.keres.kulcsok = kulcsok->parsed() || mind->parsed();
  o.keres.normal = normal->parsed() || mind->parsed();
  o.keres.szintezis3 = (szintezis->parsed() && cel == "3nf") || mind->parsed();
  o.keres.bontas = (szintezis->parsed() && cel == "bcnf") || mind->parsed();
  if (o.forma == FormaT::kDot && (normal->parsed() || mind->parsed())) {
    return hibaval({sz.e_dot});
  }
  // The synthesis alone, as text, is dekompviz input and nothing else: its notes go to
  // standard error so that the output can be fed straight back.
  const bool csak_bemenet = szintezis->parsed() && o.forma == FormaT::kText;

  try {
    if (csak_bemenet) {
      const std::string nev = o.input_nev;
      const NyelvT ny = o.nyelv;
      auto beolvasott = beolvas(o, sz);
      if (const HibaT* h = std::get_if<HibaT>(&beolvasott)) return hibaval(*h);
      const JelentesT j = elemez(std::get<SemaT>(std::move(beolvasott)), o.keres);
      const SzintezisT& s = j.szintezis3 ? *j.szintezis3 : *j.bontas;
      std::cout << bemenetkent(j.S, s);
      if (!flushConsole()) return hibaval({sz.e_write});
      for (const std::string& m : szintezisMegjegyzesek(j.S, s, ny)) {
        std::cerr << kNev << ": " << sz.note << m << '\n';
      }
      return j.korlatos() ? kKorlatos : kTeljes;
    }
    const auto r = run(o);
    if (const HibaT* h = std::get_if<HibaT>(&r)) return hibaval(*h);
    return std::get<int>(r);
  } catch (const std::bad_alloc&) {
    return hibaval({kitolt(sz.e_memory, {o.input_nev == "-" ? sz.stdin : o.input_nev})});
  }
}

}  // namespace

}  // namespace dekompviz

int main(int argc, char* argv[]) {
  // Whatever escapes (a library's own exception) ends in the error status with one line.
  try {
    return dekompviz::course(argc, argv);
  } catch (...) {
    std::fputs("dekompviz-course: internal error\n", stderr);
    return dekompviz::kHiba;
  }
}
