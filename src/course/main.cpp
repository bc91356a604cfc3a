// dekompviz-course: what a database-design course asks about one input file: the closure of an
// attribute set, a minimal cover, the candidate keys, the normal form of each component, and a
// 3NF synthesis or a BCNF decomposition written back as dekompviz input.
// Usage: dekompviz-course SUBCOMMAND [OPTIONS] INPUT, INPUT "-" for standard input; exercise
// reads no input but writes one (exercise_command.h).
//
// The run: parse the command line, read the input exactly as dekompviz does (source_file.h),
// with the warnings about lines most likely meant otherwise, number the names, run what the
// subcommand asks for (course_request.h, which the page shares), print it in the chosen format
// and language, flush. Exit status: 0 when
// every answer is complete, 1 when one stopped at a limit (--max-keys, --limit) and says so, 2
// on any error, which prints one line to standard error, prefixed with the program name and
// naming the file, and nothing on standard output. The heap is capped (memory_budget.h;
// --memory-limit or DEKOMPVIZ_MEMORY_LIMIT): past the cap, or when the system refuses memory,
// the run ends with "not enough memory" and status 2.
// Tested end to end by tests/course_e2e_test.cpp.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <variant>

#include "analysis/course_report.h"
#include "course/exercise_command.h"
#include "kit/command_line.h"
#include "kit/course_dot.h"
#include "kit/course_grade.h"
#include "kit/course_json.h"
#include "kit/course_messages.h"
#include "kit/course_request.h"
#include "kit/course_text.h"
#include "kit/glossary.h"
#include "kit/held_output.h"
#include "kit/json_writer.h"
#include "kit/program.h"
#include "kit/program_messages.h"
#include "kit/progress_display.h"
#include "kit/source_file.h"
#include "kit/warning_text.h"

namespace dekompviz::course {
namespace {

constexpr int kTeljes = 0;
constexpr int kKorlatos = 1;

constexpr char kNev[] = "dekompviz-course";

enum class FormaT { kText, kJson, kDot };

// The request (course_request.h), and how its answer is written.
struct OpcioT : KerelemT {
  FormaT forma = FormaT::kText;
  bool figyelmeztetesekkel = true;
  bool szigoru = false;  // a warning is an error
};

// Reads the file named nev into forras; an error names the file. A claim file (allitas) without
// components is what it should be: that no component holds its names is no warning there.
std::optional<HibaT> beolvasFajl(const OpcioT& o, const std::string& nev, ForrasT& forras,
                                 bool allitas = false) {
  const SzovegekT& sz = szovegek(o.nyelv);
  const std::string fajl = fajlNev(o.nyelv, nev);
  const SourceResult r = readSource(nev, forras);
  switch (r.error) {
    case SourceError::kNone:
      break;
    case SourceError::kDirectory:
      return HibaT{kitolt(sz[Szoveg::kEDir], {fajl})};
    case SourceError::kCannotOpen:
      return HibaT{kitolt(sz[Szoveg::kEOpen], {fajl, std::strerror(r.error_number)})};
    case SourceError::kRead:
      return HibaT{kitolt(sz[Szoveg::kERead], {fajl})};
  }
  if (allitas) allitasFajlkent(forras);
  if (o.szigoru) {
    if (auto h = szigoruHiba(std::cerr, kNev, o.nyelv, fajl, forras.figyelmeztetesek)) {
      return HibaT{*h};
    }
  }
  return std::nullopt;
}

// Reads the input into forras; its schema must name an attribute, and a decomposition's check
// needs its components.
std::optional<HibaT> beolvas(const OpcioT& o, ForrasT& forras) {
  if (auto h = beolvasFajl(o, o.input_nev, forras)) return h;
  return bemenetHiba(o, forras);
}

// Reads the claim file of check equivalent or cover: dependencies after a first blank line;
// a cover's file has no component.
std::optional<HibaT> beolvasMasik(const OpcioT& o, ForrasT& masik) {
  if (auto h = beolvasFajl(o, o.masik_nev, masik, true)) return h;
  return masikHiba(o, masik);
}

// The report the options ask for (course_request.h). A name of the claim file outside the
// schema: the warnings about that file, which often tell why ("AC" read as one name), go first.
std::variant<JelentesT, HibaT> elemezveFigyelmeztetve(const OpcioT& o, const ForrasT& forras,
                                                      const ForrasT* masik = nullptr) {
  auto elemzes = elemezve(o, forras, masik);
  const HibaT* h = std::get_if<HibaT>(&elemzes);
  if (h && h->masik_miatt && o.figyelmeztetesekkel) {
    kiirFigyelmeztetesSorok(std::cerr, kNev, o.nyelv, fajlNev(o.nyelv, o.masik_nev),
                            masik->figyelmeztetesek);
  }
  return elemzes;
}

std::variant<int, HibaT> run(const OpcioT& o, HeldOutput& out) {
  ForrasT forras;
  if (auto h = beolvas(o, forras)) return *h;
  const bool ket_fajl = ketFajl(o.allitas);
  ForrasT masik;
  if (ket_fajl) {
    if (auto h = beolvasMasik(o, masik)) return *h;
  }
  auto elemzes = elemezveFigyelmeztetve(o, forras, ket_fajl ? &masik : nullptr);
  if (const HibaT* h = std::get_if<HibaT>(&elemzes)) return *h;
  const JelentesT& j = std::get<JelentesT>(elemzes);
  const std::vector<FigyelmeztetesT> nincs;
  const auto& figyelmeztetesek = o.figyelmeztetesekkel ? forras.figyelmeztetesek : nincs;
  const auto& G_figyelmeztetesek = o.figyelmeztetesekkel ? masik.figyelmeztetesek : nincs;
  const FajlokT fajlok = fajlokOf(o, forras, masik);
  progress::begin(progress::Stage::kWriting);
  switch (o.forma) {
    case FormaT::kText:
      kiirFigyelmeztetesek(out.stream(), o.nyelv, figyelmeztetesek);
      kiirSzoveg(out.stream(), j, o.nyelv, &fajlok);
      break;
    case FormaT::kJson:
      kiirJson(out.stream(), j, figyelmeztetesek, o.input_nev, &fajlok, &G_figyelmeztetesek);
      break;
    case FormaT::kDot:
      kiirDot(out.stream(), j);
      break;
  }
  if (!out.commit()) return HibaT{szovegek(o.nyelv)[Szoveg::kEWrite]};
  // The claim file's warnings name it; in JSON they are part of the document.
  if (o.forma != FormaT::kJson) {
    kiirFigyelmeztetesSorok(std::cerr, kNev, o.nyelv, fajlNev(o.nyelv, o.masik_nev),
                            G_figyelmeztetesek);
  }
  if (o.allitas != AllitasT::kNincs) return allitasStatusz(j);
  return j.korlatos() ? kKorlatos : kTeljes;
}

// One submission of grade: the check as check runs it, its verdict, witness and warnings in a
// row instead of a report. What stops the check (a file that cannot be read, a name outside the
// schema, --strict and a warning, memory) is the row's error, and grading goes on.
OsztalyzatT osztalyoz(const OpcioT& o, const std::string& fajl, const ForrasT* feladat,
                      const char* allitas_nev) {
  OsztalyzatT sor;
  sor.fajl = fajl;
  sor.allitas = allitas_nev;
  sor.statusz = kHibaExit;
  const auto hibas = [&](std::string hiba) {
    sor.hiba = std::move(hiba);
    return sor;
  };
  // The run's warnings belong in the row, not on standard error.
  OpcioT egy = o;
  egy.figyelmeztetesekkel = false;
  egy.szigoru = false;
  ForrasT sajat;
  ForrasT masik;
  const ForrasT* forras = feladat;
  try {
    if (feladat) {
      egy.masik_nev = fajl;
      if (auto h = beolvasMasik(egy, masik)) return hibas(h->szoveg);
      sor.figyelmeztetesek = masik.figyelmeztetesek.size();
    } else {
      egy.input_nev = fajl;
      if (auto h = beolvas(egy, sajat)) return hibas(h->szoveg);
      sor.figyelmeztetesek = sajat.figyelmeztetesek.size();
      forras = &sajat;
    }
    if (o.szigoru && sor.figyelmeztetesek > 0) {
      return hibas(kitolt(program::szovegek(o.nyelv)[program::Szoveg::kStrict],
                          {fajlNev(o.nyelv, fajl), std::to_string(sor.figyelmeztetesek)}));
    }
    auto elemzes = elemezve(egy, *forras, feladat ? &masik : nullptr);
    if (const HibaT* h = std::get_if<HibaT>(&elemzes)) return hibas(h->szoveg);
    const JelentesT& j = std::get<JelentesT>(elemzes);
    sor.statusz = allitasStatusz(j);
    if (sor.statusz == kIgaz || sor.statusz == kHamis) sor.teljesul = sor.statusz == kIgaz;
    if (sor.statusz != kIgaz) {
      const FajlokT fajlok = fajlokOf(egy, *forras, masik);
      sor.tanu = tanuEgySorban(j, o.nyelv, fajlok);
    }
    return sor;
  } catch (const std::bad_alloc&) {
    // What the check held is freed by now; a handler that fails too ends the run.
    return hibas(kitolt(szovegek(o.nyelv)[Szoveg::kEMemory], {fajlNev(o.nyelv, fajl)}));
  }
}

// grade: every submission on one row. With a claim of two files the first FILE is the
// problem, read once, and each other one a submission; otherwise each FILE is a submission.
std::variant<int, HibaT> runGrade(const OpcioT& o, const std::vector<std::string>& fajlok, bool csv,
                                  HeldOutput& out) {
  const char* allitas_nev = o.allitas == AllitasT::kEkvivalens ? "equivalent"
                            : o.allitas == AllitasT::kFedes    ? "cover"
                                                               : "decomposition";
  ForrasT feladat;
  const bool ket_fajl = ketFajl(o.allitas);
  if (ket_fajl) {
    OpcioT elso = o;
    elso.input_nev = fajlok[0];
    if (auto h = beolvas(elso, feladat)) return *h;
  }
  OpcioT egy = o;
  if (ket_fajl) egy.input_nev = fajlok[0];
  if (csv) kiirCsvFej(out.stream());
  int statusz = kTeljes;
  for (size_t i = ket_fajl ? 1 : 0; i < fajlok.size(); ++i) {
    const OsztalyzatT sor = osztalyoz(egy, fajlok[i], ket_fajl ? &feladat : nullptr, allitas_nev);
    if (sor.statusz == kHibaExit) statusz = kKorlatos;
    csv ? kiirCsvSor(out.stream(), sor) : kiirJsonSor(out.stream(), sor);
  }
  if (!out.commit()) return HibaT{szovegek(o.nyelv)[Szoveg::kEWrite]};
  return statusz;
}

// The synthesis alone, as text, is dekompviz input and nothing else: its warnings and notes go
// to standard error so that the output can be fed straight back.
std::variant<int, HibaT> runSzintezis(const OpcioT& o, HeldOutput& out) {
  const SzovegekT& sz = szovegek(o.nyelv);
  ForrasT forras;
  if (auto h = beolvas(o, forras)) return *h;
  auto elemzes = elemezve(o, forras);
  if (const HibaT* h = std::get_if<HibaT>(&elemzes)) return *h;
  const JelentesT& j = std::get<JelentesT>(elemzes);
  const SzintezisT& s = j.szintezis3 ? *j.szintezis3 : *j.bontas;
  out.stream() << bemenetkent(j.sema, s);
  if (!out.commit()) return HibaT{sz[Szoveg::kEWrite]};
  if (o.figyelmeztetesekkel) {
    kiirFigyelmeztetesSorok(std::cerr, kNev, o.nyelv, fajlNev(o.nyelv, o.input_nev),
                            forras.figyelmeztetesek);
  }
  for (const std::string& m : szintezisMegjegyzesek(j.sema, s, o.nyelv)) {
    std::cerr << kNev << ": " << sz[Szoveg::kNote] << m << '\n';
  }
  return j.korlatos() ? kKorlatos : kTeljes;
}

// Which kind of claim each option of check belongs to.
struct AllitasOpcioT {
  const char* opcio;
  AllitasT allitas;
  const char* allitas_nev;
};
constexpr AllitasOpcioT kAllitasOpciok[] = {
    {"--superkey", AllitasT::kKulcs, "key"},
    {"--claim", AllitasT::kLezaras, "closure"},
    {"--merge", AllitasT::kFedes, "cover"},
    {"--nf", AllitasT::kSzetvagas, "decomposition"},
    {"--preserving", AllitasT::kSzetvagas, "decomposition"},
    {"--limit", AllitasT::kSzetvagas, "decomposition"},
};

// Sets o.allitas from fajta; the first option of sub that belongs to another kind of claim.
std::optional<std::string> allitasFajta(OpcioT& o, const CLI::App& sub, const std::string& fajta) {
  o.allitas = fajta == "key"          ? AllitasT::kKulcs
              : fajta == "closure"    ? AllitasT::kLezaras
              : fajta == "equivalent" ? AllitasT::kEkvivalens
              : fajta == "cover"      ? AllitasT::kFedes
                                      : AllitasT::kSzetvagas;
  for (const AllitasOpcioT& a : kAllitasOpciok) {
    if (sub.get_option_no_throw(a.opcio) != nullptr && sub.count(a.opcio) > 0 &&
        a.allitas != o.allitas) {
      return kitolt(szovegek(o.nyelv)[Szoveg::kECheckOption], {a.opcio, a.allitas_nev});
    }
  }
  if (o.allitas == AllitasT::kSzetvagas && sub.count("--nf") == 0) {
    return std::string(szovegek(o.nyelv)[Szoveg::kENeedsNf]);
  }
  return std::nullopt;
}

// Sets o.allitas from fajta and checks that check's options and files fit the claim; the
// mistake, in the run's language, when they do not.
std::optional<std::string> allitasOpciok(OpcioT& o, const CLI::App& ellenoriz,
                                         const std::string& fajta) {
  const SzovegekT& sz = szovegek(o.nyelv);
  if (auto h = allitasFajta(o, ellenoriz, fajta)) return h;
  const bool has_attrs = ellenoriz.count("--attrs") > 0;
  const bool halmaz = o.allitas == AllitasT::kKulcs || o.allitas == AllitasT::kLezaras;
  if (halmaz && !has_attrs) return kitolt(sz[Szoveg::kENeedsAttrs], {fajta});
  if (!halmaz && has_attrs) return kitolt(sz[Szoveg::kECheckOption], {"--attrs", "key, closure"});
  if (o.allitas == AllitasT::kLezaras && ellenoriz.count("--claim") == 0) {
    return std::string(sz[Szoveg::kENeedsClaim]);
  }
  const bool ket_fajl = o.allitas == AllitasT::kEkvivalens || o.allitas == AllitasT::kFedes;
  if (ket_fajl && ellenoriz.count("OTHER") == 0) {
    return kitolt(sz[Szoveg::kENeedsOther],
                  {fajta, o.allitas == AllitasT::kFedes ? "COVER" : "OTHER"});
  }
  if (!ket_fajl && ellenoriz.count("OTHER") > 0) return kitolt(sz[Szoveg::kEOneFile], {fajta});
  return std::nullopt;
}

int runCourse(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  const NyelvT nyelv = program::commandLineLanguage(argc, argv);
  CLI::App app{
      "The closure of an attribute set, a minimal cover, the candidate keys, the normal form of\n"
      "each component, and a 3NF synthesis or a BCNF decomposition of the schema in an input\n"
      "file of dekompviz.",
      kNev};
  app.footer(
      "Exit status: 0 complete, 1 an answer stopped at --max-keys or --limit (it says so), "
      "2 error; for check: 0 the claim holds, 1 it does not.");
  app.require_subcommand(1);
  app.fallthrough();
  app.get_formatter()->column_width(26);
  OpcioT o;
  std::string forma_nev = "text";
  std::string nyelv_nev;
  std::optional<std::string> korlat_nev;  // unset: from the environment
  bool figyelmeztetes_nelkul = false;
  app.add_option("-f,--format", forma_nev,
                 "output format: text (default), json or dot; grade: json (default) or csv")
      ->check(oneOf(nyelv, {"text", "json", "dot", "csv"}))
      ->option_text("text|json|dot|csv");
  app.add_option("--lang", nyelv_nev,
                 "language of the text: en or hu (default: from LC_ALL, LC_MESSAGES, LANG)")
      ->check(oneOf(nyelv, {"en", "hu"}))
      ->option_text("en|hu");
  app.add_flag("--no-warnings", figyelmeztetes_nelkul, "leave out the warnings about the input");
  app.add_flag("--strict", o.szigoru,
               "fail (status 2) when the input draws a warning, listing them on standard error");
  bool csendes = false;
  app.add_flag("-q,--quiet", csendes,
               "no progress line on standard error (shown on a terminal after about a second)");
  app.add_option("--memory-limit", korlat_nev,
                 "stop when the run needs more memory than SIZE (bytes, or with K, M or G); "
                 "default: DEKOMPVIZ_MEMORY_LIMIT, else half the physical memory")
      ->option_text("SIZE");
  app.set_version_flag("--version", std::string(kNev) + " " + kProgramVerzio);

  const auto bemenet = [&](CLI::App* sub) {
    sub->add_option("INPUT", o.input_nev, "input file; - reads standard input")->required();
  };
  const auto max_kulcs = [&](CLI::App* sub) {
    sub->add_option("--max-keys", o.keres.max_kulcs, "stop after N keys (default 256)")
        ->check(wholeNumber(nyelv, false, 1, size_t{1} << 40))
        ->option_text("N");
  };
  const auto korlat = [&](CLI::App* sub) {
    sub->add_option("--limit", o.keres.korlat,
                    "closures for the projections of the whole run (default 20000)")
        ->check(wholeNumber(nyelv, false, 1, size_t{1} << 40))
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
      ->check(oneOf(nyelv, {"3nf", "bcnf"}))
      ->option_text("3nf|bcnf");
  korlat(szintezis);

  std::string allitas_fajta;
  CLI::App* ellenoriz = app.add_subcommand(
      "check", "whether a claim about the schema holds (exit 0) or not (exit 1, with a witness)");
  ellenoriz
      ->add_option("CLAIM", allitas_fajta,
                   "what is claimed: key, closure, equivalent, cover or decomposition")
      ->required()
      ->check(oneOf(nyelv, {"key", "closure", "equivalent", "cover", "decomposition"}))
      ->option_text("key|closure|equivalent|cover|decomposition");
  bemenet(ellenoriz);
  ellenoriz->add_option("OTHER", o.masik_nev,
                        "equivalent: the file whose dependencies are claimed equivalent to "
                        "INPUT's; cover: the file of the cover claimed");
  ellenoriz
      ->add_option("-a,--attrs", attrs,
                   "X: for key, the set claimed to be a candidate key of R; for closure, the set "
                   "closed")
      ->option_text("X");
  ellenoriz->add_flag("--superkey", o.keres.csak_szuperkulcs,
                      "key: claim only that X is a superkey");
  std::string claim;
  ellenoriz->add_option("--claim", claim, "closure: the set claimed to be X+")->option_text("S");
  ellenoriz->add_flag("-m,--merge", o.keres.osszevont_allitas,
                      "cover: right sides of several names are allowed, as cover --merge prints");
  std::string nf_nev;
  ellenoriz->add_option("--nf", nf_nev, "decomposition: the normal form claimed")
      ->check(oneOf(nyelv, {"3nf", "bcnf"}))
      ->option_text("3nf|bcnf");
  ellenoriz->add_flag("--preserving", o.keres.megorzes_allitas,
                      "decomposition: claim that it is dependency-preserving too");
  korlat(ellenoriz);

  std::string grade_fajta;
  std::vector<std::string> grade_fajlok;
  CLI::App* osztalyozas = app.add_subcommand(
      "grade", "check many submissions at once: a row each, as JSON Lines or CSV");
  osztalyozas
      ->add_option("CLAIM", grade_fajta,
                   "what each submission claims: equivalent, cover or "
                   "decomposition")
      ->required()
      ->check(oneOf(nyelv, {"equivalent", "cover", "decomposition"}))
      ->option_text("equivalent|cover|decomposition");
  osztalyozas
      ->add_option("FILES", grade_fajlok,
                   "equivalent, cover: the problem's file, then the submissions; decomposition: "
                   "the submissions")
      ->required();
  osztalyozas->add_flag("-m,--merge", o.keres.osszevont_allitas,
                        "cover: right sides of several names are allowed");
  osztalyozas->add_option("--nf", nf_nev, "decomposition: the normal form claimed")
      ->check(oneOf(nyelv, {"3nf", "bcnf"}))
      ->option_text("3nf|bcnf");
  osztalyozas->add_flag("--preserving", o.keres.megorzes_allitas,
                        "decomposition: claim that it is dependency-preserving too");
  korlat(osztalyozas);

  CLI::App* mind = app.add_subcommand("all", "everything above (the closure with --attrs)");
  bemenet(mind);
  mind->add_option("-a,--attrs", attrs, "X: also the closure X+")->option_text("X");
  mind->add_flag("-m,--merge", o.keres.osszevon, "merge the cover by left side");
  max_kulcs(mind);
  korlat(mind);

  FeladatOpcioT feladat_opcio;
  CLI::App* feladat = addExercise(app, nyelv, feladat_opcio);

  if (const std::optional<int> vege = parseCommandLine(app, argc, argv, kNev, nyelv, o.input_nev)) {
    return *vege;
  }
  const auto budget = memoryBudgetFrom(korlat_nev, nyelv);
  if (const std::string* hibas = std::get_if<std::string>(&budget)) return hibaval(kNev, *hibas);

  o.nyelv = nyelv_nev == "hu"   ? NyelvT::kMagyar
            : nyelv_nev == "en" ? NyelvT::kAngol
                                : nyelvKornyezetbol();
  o.forma = forma_nev == "json" ? FormaT::kJson : forma_nev == "dot" ? FormaT::kDot : FormaT::kText;
  const bool csv = forma_nev == "csv";
  o.figyelmeztetesekkel = !figyelmeztetes_nelkul;
  const SzovegekT& sz = szovegek(o.nyelv);
  if (lezaras->parsed() || (ellenoriz->parsed() && ellenoriz->count("--attrs") > 0) ||
      (mind->parsed() && mind->count("--attrs") > 0)) {
    o.attrs = attrs;
  }
  if (ellenoriz->parsed()) {
    if (auto h = allitasOpciok(o, *ellenoriz, allitas_fajta)) return hibaval(kNev, *h);
    if (ellenoriz->count("--claim") > 0) o.claim = claim;
    if (o.allitas == AllitasT::kSzetvagas) {
      o.keres.szetvagas_allitas = nf_nev == "bcnf" ? NormalFormaT::kBCNF : NormalFormaT::k3NF;
    }
    o.keres.fedes_allitas = o.allitas == AllitasT::kFedes;
  }
  if (csv && !osztalyozas->parsed()) return hibaval(kNev, sz[Szoveg::kECsv]);
  if (osztalyozas->parsed()) {
    if (app.count("--format") > 0 && !csv && o.forma != FormaT::kJson) {
      return hibaval(kNev, sz[Szoveg::kEGradeFormat]);
    }
    if (auto h = allitasFajta(o, *osztalyozas, grade_fajta)) return hibaval(kNev, *h);
    if (ketFajl(o.allitas) && grade_fajlok.size() < 2) {
      return hibaval(kNev, kitolt(sz[Szoveg::kEGradeFiles], {grade_fajta}));
    }
    if (o.allitas == AllitasT::kSzetvagas) {
      o.keres.szetvagas_allitas = nf_nev == "bcnf" ? NormalFormaT::kBCNF : NormalFormaT::k3NF;
    }
    o.keres.fedes_allitas = o.allitas == AllitasT::kFedes;
  }
  o.keres.fedes = fedes->parsed() || mind->parsed();
  o.keres.kulcsok = kulcsok->parsed() || mind->parsed();
  o.keres.normal = normal->parsed() || mind->parsed();
  o.keres.szintezis3 = (szintezis->parsed() && cel == "3nf") || mind->parsed();
  o.keres.bontas = (szintezis->parsed() && cel == "bcnf") || mind->parsed();
  if (o.forma == FormaT::kDot && (normal->parsed() || mind->parsed() || ellenoriz->parsed())) {
    return hibaval(kNev, sz[Szoveg::kEDot]);
  }
  if (feladat->parsed()) {
    if (o.forma == FormaT::kDot) return hibaval(kNev, sz[Szoveg::kEDot]);
    return runExercise(kNev, feladat_opcio, o.forma == FormaT::kJson, o.nyelv,
                       std::get<size_t>(budget));
  }
  HeldOutput out;
  const MemoryMessage memory(o.nyelv, kitolt(sz[Szoveg::kEMemory], {fajlNev(o.nyelv, o.input_nev)}),
                             std::get<size_t>(budget));
  try {
    if (osztalyozas->parsed()) {
      const auto r = runGrade(o, grade_fajlok, csv, out);
      if (const HibaT* h = std::get_if<HibaT>(&r)) return hibaval(kNev, h->szoveg);
      return std::get<int>(r);
    }
    // Grading writes no line: its files are many and small, and its rows are the progress.
    const ProgressDisplay shown(STDERR_FILENO, kNev, o.nyelv, progressShown(csendes));
    const auto r =
        szintezis->parsed() && o.forma == FormaT::kText ? runSzintezis(o, out) : run(o, out);
    if (const HibaT* h = std::get_if<HibaT>(&r)) return hibaval(kNev, h->szoveg);
    return std::get<int>(r);
  } catch (const std::bad_alloc&) {
    return hibaval(kNev, memory.text());
  }
}

}  // namespace
}  // namespace dekompviz::course

int main(int argc, char* argv[]) {
  // Whatever escapes (a library's own exception) ends in the error status with one line.
  try {
    return dekompviz::course::runCourse(argc, argv);
  } catch (...) {
    std::fputs("dekompviz-course: internal error\n", stderr);
    return dekompviz::kHibaExit;
  }
}
