// web_engine: the page's whole analysis, calls from JavaScript to the WebAssembly build of the
// library (core, analyses, kit); a front door like the programs. dekompviz_analyse takes the
// input bytes, computes what dekompviz prints (the listing and the verdict) and writes (the
// report) and what `dekompviz-explain --format json` says, and keeps all of it here; it returns
// a JSON document of bounded size: the verdict, the DOT picture in the page's language, the
// input warnings as the programs say them in both languages, the explanation's summary and its
// first rows, and the sizes of the rest. The page reads the rest as it needs it:
// dekompviz_rows (rows of the dependencies and components, as the explanation's document writes
// them), dekompviz_listing (lines of the listing) and dekompviz_report (the report's bytes),
// both in place, from the engine's memory.
//
// The trap: the listing, the verdict and the report are bytes, not text (the verdict is ISO
// 8859-2, names are whatever the file holds), and a JSON string cannot carry arbitrary bytes.
// The listing and the report are read in place as bytes; the verdict and the DOT travel
// through jsonNev, the lossless escape that the JSON report already uses for
// names (a byte that is not UTF-8 becomes U+F700 + byte), and the page undoes it byte for byte.
// The warnings are sentences of the programs' catalogs around names; inside them every byte of a
// name is U+E000 + byte (nevJelolt), so the page finds each name and decodes it as it decodes
// every other name, whatever the sentence's own letters are.
// Everything is computed by the library functions that the programs call, so the page cannot
// disagree with them; this file only gathers their output. Another call, dekompviz_course,
// returns the document of `dekompviz-course --format json all` for the same input; another,
// dekompviz_exercise, the document of `dekompviz-course --format json exercise ... --answer`
// with the answer key's text in both languages;
// and dekompviz_check, the document of `dekompviz-course --format json check ...` on the
// page's bytes, with the report's text in both languages beside it.
//
// While a call runs, the worker that made it is busy: the progress of the work (core/
// progress.h) reaches the page through Module.onProgress, which the worker sets, called at
// most every kProgressMillis.
//
// Cost: linear in the input beyond what the analysis costs; the input is read once, for the
// explanation, its line numbers and the report's echo together. The kept analysis holds the
// listing and the report beside the explanation, about seven times the input in all; a row
// request costs what its rows cost to write.
// Tested by web/tests/page.test.mjs against the dekompviz binary, in headless Chromium.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
// The native build compiles this file only to check it (CMakeLists.txt's
// dekompviz_web_engine_check: the warnings, .ci/clang-tidy) and never links it: the exports are
// plain functions there, and a function written in JavaScript does nothing. Its stand-in takes
// any arguments, unnamed, so that none is reported as unused.
#include <chrono>
#define EMSCRIPTEN_KEEPALIVE
#define EM_JS(ret, name, params, ...) \
  template <typename... Args>         \
  ret name(Args...) {                 \
    return ret();                     \
  }
#endif

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/course_report.h"
#include "analysis/exercise.h"
#include "analysis/explanation.h"
#include "analysis/schema.h"
#include "core/input_reader.h"
#include "core/listing.h"
#include "core/preservation.h"
#include "core/progress.h"
#include "kit/course_json.h"
#include "kit/course_messages.h"
#include "kit/course_request.h"
#include "kit/course_text.h"
#include "kit/decimal_number.h"
#include "kit/exercise_answer.h"
#include "kit/exercise_json.h"
#include "kit/exercise_text.h"
#include "kit/explain_dot.h"
#include "kit/explain_json.h"
#include "kit/explain_view.h"
#include "kit/glossary.h"
#include "kit/json_writer.h"
#include "kit/names.h"
#include "kit/progress_display.h"
#include "kit/source_file.h"
#include "kit/utf8.h"
#include "kit/warning_text.h"

namespace dekompviz {
namespace {

// The last result: it stays alive until the next call, so the page reads it in place.
std::string result;
// The size of what the last call returned: the result, or a part of the kept analysis.
size_t answer_size = 0;

// The stage and its counts in English and Hungarian (UTF-8), to the worker's
// Module.onProgress when it has one.
// clang-format off
EM_JS(void, postProgress, (const char* en, const char* hu), {
  if (Module.onProgress) Module.onProgress(UTF8ToString(en), UTF8ToString(hu));
});
// clang-format on

#ifndef __EMSCRIPTEN__
// Milliseconds from an arbitrary start, as Emscripten counts them.
double emscripten_get_now() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
#endif

// How often the page hears of the progress: often enough for a display that moves, rarely
// enough that the messages cost the work nothing.
constexpr double kProgressMillis = 100;
double progress_posted = 0;  // when, in emscripten_get_now's milliseconds

void reportProgress() {
  const double now = emscripten_get_now();
  if (now - progress_posted < kProgressMillis) return;
  progress_posted = now;
  const auto text = [](NyelvT nyelv) {
    const progress::State& s = progress::state;
    return progressStage(nyelv, s.stage.load(std::memory_order_relaxed),
                         s.done.load(std::memory_order_relaxed),
                         s.total.load(std::memory_order_relaxed));
  };
  postProgress(text(NyelvT::kAngol).c_str(), text(NyelvT::kMagyar).c_str());
}

// An output stream that appends to a string which the caller sized: the explanation of a large
// input is several times the input, and growing a string stream by doubling would copy (and, in
// libc++, zero-fill) it over and over, a tenth of the whole call's time in WebAssembly.
class AppendBuf : public std::streambuf {
 public:
  explicit AppendBuf(std::string& out) : out_(out) {}

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) out_.push_back(static_cast<char>(c));
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    out_.append(s, static_cast<size_t>(n));
    return n;
  }

 private:
  std::string& out_;
};

void jsonBytes(std::string& out, std::string_view bytes) { out += jsonString(jsonNev(bytes)); }

// The code point of byte 0 of a name inside a warning's sentence; a catalog never writes the
// 256 after it, and megjelenit keeps them (they are valid UTF-8 and no control).
constexpr char32_t kNevJel = 0xE000;

// The name with each byte as kNevJel + byte. The order of names is kept (the UTF-8 of these
// code points ascends with the byte), so a set built from them reads in the programs' order.
std::string nevJelolt(std::string_view nev) {
  std::string out;
  out.reserve(3 * nev.size());
  for (const char c : nev) appendUtf8(out, kNevJel + static_cast<unsigned char>(c));
  return out;
}

AttributumSetT jeloltHalmaz(const AttributumSetT& X) {
  AttributumSetT out;
  for (const std::string& a : X) out.insert(nevJelolt(a));
  return out;
}

// The warning with its names marked; the rest of it, columns and lines too, as read.
FigyelmeztetesT jelolt(FigyelmeztetesT w) {
  for (std::string& n : w.nevek) n = nevJelolt(n);
  w.olvasott.left = jeloltHalmaz(w.olvasott.left);
  w.olvasott.right = jeloltHalmaz(w.olvasott.right);
  return w;
}

// {"en": ..., "hu": ...}, each value written by value(nyelv). Every text goes to the page in
// both languages: switching the page's language then needs no second run.
template <typename Value>
void bothLanguages(std::string& out, Value value) {
  out += "{\"en\": ";
  value(NyelvT::kAngol);
  out += ",\n\"hu\": ";
  value(NyelvT::kMagyar);
  out += "}";
}

// "warning_lines": {"en": [...], "hu": [...]}, each line as the text reports print it ("line 4:
// ..."), or with fajl as standard error names a file ("answer.txt, line 4: ...").
void warningLines(std::string& out, const std::vector<FigyelmeztetesT>& figyelmeztetesek,
                  std::string_view fajl = {}) {
  std::vector<FigyelmeztetesT> jeloltek;
  jeloltek.reserve(figyelmeztetesek.size());
  for (const FigyelmeztetesT& w : figyelmeztetesek) jeloltek.push_back(jelolt(w));
  bothLanguages(out, [&](NyelvT nyelv) {
    out += "[";
    for (size_t i = 0; i < jeloltek.size(); ++i) {
      if (i > 0) out += ",\n";
      const std::string hol = fajl.empty() ? "" : fajlNev(nyelv, fajl) + ", ";
      out += jsonString(hol + sorSzoveg(nyelv, jeloltek[i].sor) + ": " +
                        figyelmeztetesSzoveg(nyelv, jeloltek[i]));
    }
    out += "]";
  });
}

// What an analysis keeps for the page to read in parts: the rows of its explanation, the lines
// of its listing, the report's bytes. It stays in the engine until the next analysis, and
// never moves: the explanation's views point into forras.
struct Kept {
  ForrasT forras;
  MagyarazatT m;
  explain::NezetT nezet;
  std::string listing;
  std::vector<size_t> line_starts;  // where each line of the listing begins, then its size
  std::string report;
};
std::unique_ptr<Kept> kept;

// How many rows of the dependencies the answer carries, the first ones: what the page draws
// first, and all of a list that the page draws at once (rows.js's kAllAtOnce).
constexpr size_t kFirstRows = 200;

// The index of the listing's lines. Cost: one pass over the listing.
std::vector<size_t> lineStarts(std::string_view text) {
  std::vector<size_t> starts;
  size_t at = 0;
  while (at < text.size()) {
    starts.push_back(at);
    const size_t nl = text.find('\n', at);
    at = nl == std::string_view::npos ? text.size() : nl + 1;
  }
  starts.push_back(text.size());
  return starts;
}

// A JSON array of rows [first, last) of a list of count, each written by row(w, i).
template <typename Row>
void rowArray(std::string& out, size_t first, size_t last, size_t count, Row row) {
  std::ostringstream doc;
  JsonWriter w(doc);
  w.beginArray();
  for (size_t i = first; i < std::min(last, count); ++i) row(w, i);
  w.endArray();
  out += doc.str();
}

// The dependencies shown, rows [first, last), and the components that their "inside" witnesses
// name, each once, ascending: a row names its component by number, and one large component
// named by every row would otherwise be written once per row.
void dependencyRows(std::string& out, const Kept& k, size_t first, size_t last) {
  const size_t count = k.nezet.mutatott.size();
  last = std::min(last, count);
  out += "{\"dependencies\": ";
  rowArray(out, first, last, count, [&k](JsonWriter& w, size_t i) {
    explain::kiirFuggoseg(w, k.forras, k.m, k.nezet.mutatott[i], false);
  });
  std::vector<size_t> named;
  for (size_t i = first; i < last; ++i) {
    const MegorzesT& e = k.m.megorzes[k.nezet.mutatott[i]];
    if (e.megorzott && e.vagas) named.push_back(*e.vagas);
  }
  std::sort(named.begin(), named.end());
  named.erase(std::unique(named.begin(), named.end()), named.end());
  out += ",\n\"components\": ";
  rowArray(out, 0, named.size(), named.size(), [&k, &named](JsonWriter& w, size_t i) {
    explain::kiirKomponens(w, k.forras, k.m, named[i]);
  });
  out += "}";
}

// Warnings [first, last) of the input, as warningLines writes them: a file of repeated lines
// has as many warnings as lines.
void warningRows(std::string& out, const Kept& k, size_t first, size_t last) {
  const std::vector<FigyelmeztetesT>& all = k.forras.figyelmeztetesek;
  last = std::min(last, all.size());
  first = std::min(first, last);
  warningLines(out, std::vector<FigyelmeztetesT>(all.begin() + static_cast<std::ptrdiff_t>(first),
                                                 all.begin() + static_cast<std::ptrdiff_t>(last)));
}

void componentRows(std::string& out, const Kept& k, size_t first, size_t last) {
  rowArray(out, first, last, k.m.vagasok.size(),
           [&k](JsonWriter& w, size_t i) { explain::kiirKomponens(w, k.forras, k.m, i); });
}

// The answer of an analysis: what the page shows first, and the sizes of what it reads in
// parts (dekompviz_rows, dekompviz_listing, dekompviz_report):
//   {"verdict", "picture", "dot", "warning_count", "warning_lines" (the first kFirstRows),
//    "explain": {"dependency_count" (the rows shown), "component_count",
//                "dependency_preserving", "lost", "lossless_join" (as the explanation's
//                document), "first": the first kFirstRows rows (dependencyRows)},
//    "listing_lines", "listing_size", "report_size"}
// With dot_only, only {"picture", "dot"}, and the kept analysis stays as it was.
void analyse(std::string& out, std::string_view input, const std::string& input_nev,
             size_t max_picture_dependencies, size_t max_picture_components, NyelvT nyelv,
             bool dot_only) {
  auto k = std::make_unique<Kept>();
  ForrasT& forras = k->forras;
  progress::begin(progress::Stage::kReading, input.size());
  // The report echoes the input: reserved once, since appending line by line doubles it
  // over and over.
  k->report.reserve(dot_only ? 0 : input.size() + 64);
  readSourceBytes(input, forras, [&k, dot_only](std::string_view bytes) {
    if (!dot_only) k->report += bytes;
    return true;
  });
  // The full picture draws a derived dependency's path from the recorded steps, so they are
  // recorded whenever there is a full picture to draw; past the bounds only the summary is.
  const bool kep = forras.bemenet.bal.size() <= max_picture_dependencies &&
                   forras.bemenet.vagasok.size() <= max_picture_components;
  k->m = magyaraz(forras.bemenet, kep);
  const MagyarazatT& m = k->m;
  explain::NezetT& nezet = k->nezet;
  nezet.nyelv = nyelv;
  nezet.mutatott = explain::kivalaszt(forras, m, false, std::nullopt);

  out += "{\"picture\": ";
  // The summary's bounds go with it, for the page's line that says what it leaves out.
  out += kep ? std::string("{\"kind\": \"full\"}")
             : "{\"kind\": \"summary\", \"components\": " +
                   std::to_string(explain::kOsszegzoKomponensMax) +
                   ", \"lost\": " + std::to_string(explain::kOsszegzoElveszettMax) + "}";
  out += ",\n\"dot\": ";
  // The full picture of hundreds of dependencies takes Graphviz minutes and nobody reads it:
  // past the bounds the summary is written instead, which Graphviz lays out quickly.
  std::ostringstream dot;
  if (kep) {
    explain::kiirDot(dot, m, input_nev, nezet);
  } else {
    explain::kiirOsszegzoDot(dot, m, input_nev, nyelv);
  }
  jsonBytes(out, dot.str());
  if (dot_only) {
    out += "}\n";
    return;
  }

  k->listing.reserve(input.size() + input.size() / 4);
  kiiras(forras.bemenet, [&k](std::string_view bytes) {
    k->listing += bytes;
    return true;
  });
  k->line_starts = lineStarts(k->listing);
  // megorizReszletesen is the computation behind megoriz: a dependency is lost exactly when
  // megoriz says kNemFuggosegorzo, so the verdict needs no second run.
  const std::string verdict = m.elveszett == 0 ? kFuggosegorzo : kNemFuggosegorzo;
  k->report += '\n';
  k->report += verdict;

  out += ",\n\"verdict\": ";
  jsonBytes(out, verdict);
  out += ",\n\"warning_count\": " + std::to_string(forras.figyelmeztetesek.size());
  out += ",\n\"warning_lines\": ";
  warningRows(out, *k, 0, kFirstRows);
  out += ",\n\"explain\": {\"dependency_count\": " + std::to_string(nezet.mutatott.size()) +
         ", \"component_count\": " + std::to_string(m.vagasok.size()) +
         ", \"dependency_preserving\": " + (m.elveszett == 0 ? "true" : "false") +
         ", \"lost\": " + std::to_string(m.elveszett) + ",\n\"lossless_join\": ";
  {
    std::ostringstream join;
    JsonWriter w(join);
    explain::kiirOsszekapcsolas(w, forras, m, false);
    out += join.str();
  }
  out += ",\n\"first\": ";
  dependencyRows(out, *k, 0, kFirstRows);
  out += "},\n\"listing_lines\": " + std::to_string(k->line_starts.size() - 1) +
         ", \"listing_size\": " + std::to_string(k->listing.size()) +
         ", \"report_size\": " + std::to_string(k->report.size()) + "}\n";
  kept = std::move(k);
}

std::string failure(const char* code) { return std::string("{\"error\": \"") + code + "\"}\n"; }

// What `dekompviz-course all` computes, with the closure of attrs (names separated by commas, as
// in the input) when there are attrs. The errors are the program's own: an input that names no
// attribute, and a name of attrs that the schema does not have.
void courseDocument(std::string& out, std::string_view input, const std::string& input_nev,
                    std::optional<std::string_view> attrs) {
  ForrasT forras;
  readSourceBytes(input, forras);
  if (forras.bemenet.nevek.size() == 0) {
    out = failure("empty");
    return;
  }
  SemaT sema = semaOf(forras.bemenet);
  KeresT keres;
  keres.fedes = keres.kulcsok = keres.normal = keres.szintezis3 = keres.bontas = true;
  if (attrs) {
    IdSet X;  // ascending: the set ascends by name, and ids follow names
    for (const std::string& nev : readAttributumSet(std::string(*attrs) + ",")) {
      const std::optional<AttrId> a = idOf(sema, nev);
      if (!a) {
        out = "{\"error\": \"unknown\", \"name\": " + jsonString(jsonNev(nev)) + "}\n";
        return;
      }
      X.push_back(*a);
    }
    keres.lezaras_X = std::move(X);
  }
  const JelentesT j = elemez(std::move(sema), keres, &forras.bemenet);
  AppendBuf buf(out);
  std::ostream doc(&buf);
  course::kiirJson(doc, j, forras.figyelmeztetesek, input_nev);
}

// The exercise of the kind, size and number that the command line names them by:
//   {"document": the document of exercise --answer as a string (the exercise, its question in
//    both languages, its answer key), "answer_text": {"en", "hu"} (the answer key as the text
//    of exercise --answer prints it, after its "Answer:" line; lossless form of names.h)}
// A word or number the command line would refuse is {"error": "kind"}, "size" or "number".
void exerciseDocument(std::string& out, std::string_view kind, std::string_view size,
                      std::string_view number) {
  const std::optional<FeladatFajtaT> fajta = fajtaNevbol(kind);
  const std::optional<FeladatMeretT> meret = meretNevbol(size);
  const std::optional<std::uint64_t> n = decimalNumber(number);
  if (!fajta || !meret || !n) {
    out = failure(!fajta ? "kind" : !meret ? "size" : "number");
    return;
  }
  const FeladatT f = feladat(*fajta, *meret, *n);
  ForrasT forras;
  const course::FeladatValaszT v = course::megold(f, forras);
  std::ostringstream doc;
  course::kiirFeladatJson(doc, f, &v);
  out = "{\"document\": " + jsonString(doc.str()) + ",\n\"answer_text\": ";
  bothLanguages(out, [&](NyelvT nyelv) {
    std::ostringstream szoveg;
    course::kiirValasz(szoveg, v, nyelv);
    jsonBytes(out, szoveg.str());
  });
  out += "}\n";
}

// What a check is asked, as the page passes it: the command line's words and files.
struct CheckArgs {
  std::string_view claim;  // key, closure, equivalent, cover or decomposition
  std::string_view input;
  std::string input_nev;
  std::optional<std::string_view> other;  // equivalent, cover: the claim file; decomposition:
  std::string other_nev;                  // the file whose schema the components keep to
  std::optional<std::string> attrs;
  std::optional<std::string> claimed;  // --claim
  std::string_view nf;                 // 3nf or bcnf
  bool superkey = false;
  bool merge = false;
  bool preserving = false;
};

course::AllitasT allitasOf(std::string_view claim) {
  using course::AllitasT;
  return claim == "key"          ? AllitasT::kKulcs
         : claim == "closure"    ? AllitasT::kLezaras
         : claim == "equivalent" ? AllitasT::kEkvivalens
         : claim == "cover"      ? AllitasT::kFedes
                                 : AllitasT::kSzetvagas;
}

// A name of a component of forras that the schema of the file schema_nev (read into schema)
// does not have, worded as a claim file's name outside the schema: a decomposition typed as
// the answer to an exercise must split the exercise's R, and a name typed wrong would
// otherwise be an attribute of a schema of its own.
std::optional<course::HibaT> outsideSchema(const course::KerelemT& k, const ForrasT& forras,
                                           const ForrasT& schema, const std::string& schema_nev) {
  const SemaT R = semaOf(schema.bemenet);
  const SemaT sema = semaOf(forras.bemenet);
  for (const IdSet& C : sema.vagasok) {
    for (const AttrId a : C) {
      if (idOf(R, sema.nevek[a])) continue;
      return course::HibaT{
          kitolt(course::szovegek(k.nyelv)[course::Szoveg::kEUnknown],
                 {fajlNev(k.nyelv, k.input_nev), "'" + megjelenit(sema.nevek[a]) + "'",
                  fajlNev(k.nyelv, schema_nev)}),
          true};
    }
  }
  return std::nullopt;
}

// The check of a, as `dekompviz-course --format json check` answers it:
//   {"status": 0, 1 or 3 (the exit status), "document": the check's document as a string,
//    "text": {"en": {"verdict", "witness": [...], "rest"}, "hu": ...} (the text report's parts,
//    course_text.h), "warning_lines", "other_warning_lines"}
// or {"error": "check", "message": {"en", "hu"}, "warning_lines", "other_warning_lines"} with
// the mistake as the program words it. Texts are in the lossless form of names.h; warnings
// name their file, as on standard error.
void checkDocument(std::string& out, const CheckArgs& a) {
  course::KerelemT k;
  k.input_nev = a.input_nev;
  k.masik_nev = a.other_nev;
  k.allitas = allitasOf(a.claim);
  k.attrs = a.attrs;
  k.claim = a.claimed;
  k.keres.csak_szuperkulcs = a.superkey;
  k.keres.osszevont_allitas = a.merge;
  k.keres.megorzes_allitas = a.preserving;
  k.keres.fedes_allitas = k.allitas == course::AllitasT::kFedes;
  if (k.allitas == course::AllitasT::kSzetvagas) {
    k.keres.szetvagas_allitas = a.nf == "bcnf" ? NormalFormaT::kBCNF : NormalFormaT::k3NF;
  }
  const bool ket_fajl = course::ketFajl(k.allitas);
  ForrasT forras;
  readSourceBytes(a.input, forras);
  ForrasT masik;   // the claim file
  ForrasT schema;  // decomposition: the file whose schema the components keep to
  if (a.other) readSourceBytes(*a.other, ket_fajl ? masik : schema);
  if (ket_fajl) course::allitasFajlkent(masik);
  // The steps of the program's check after its files are read, in its order.
  const auto attempt = [&](NyelvT nyelv) -> std::variant<JelentesT, course::HibaT> {
    k.nyelv = nyelv;
    if (auto h = course::bemenetHiba(k, forras)) return *h;
    if (ket_fajl) {
      if (auto h = course::masikHiba(k, masik)) return *h;
      return course::elemezve(k, forras, &masik);
    }
    if (a.other) {
      if (auto h = outsideSchema(k, forras, schema, a.other_nev)) return *h;
    }
    return course::elemezve(k, forras);
  };
  const std::vector<FigyelmeztetesT> nincs;
  const auto warnings = [&](const std::vector<FigyelmeztetesT>& input,
                            const std::vector<FigyelmeztetesT>& other) {
    out += "\"warning_lines\": ";
    warningLines(out, input, a.input_nev);
    out += ",\n\"other_warning_lines\": ";
    warningLines(out, other, a.other_nev);
  };
  auto elemzes = attempt(NyelvT::kAngol);
  if (const course::HibaT* h = std::get_if<course::HibaT>(&elemzes)) {
    out = "{\"error\": \"check\", \"message\": ";
    bothLanguages(out, [&](NyelvT nyelv) {
      jsonBytes(out, nyelv == NyelvT::kAngol ? h->szoveg
                                             : std::get<course::HibaT>(attempt(nyelv)).szoveg);
    });
    out += ",\n";
    // As the program: a mistake goes alone, but for a name outside the schema, which the
    // warnings about the file that holds it often explain.
    const bool miatt = h->masik_miatt;
    warnings(miatt && !ket_fajl ? forras.figyelmeztetesek : nincs,
             miatt && ket_fajl ? masik.figyelmeztetesek : nincs);
    out += "}\n";
    return;
  }
  const JelentesT& j = std::get<JelentesT>(elemzes);
  const course::FajlokT fajlok = course::fajlokOf(k, forras, masik);
  out += "{\"status\": " + std::to_string(course::allitasStatusz(j)) + ",\n\"text\": ";
  bothLanguages(out, [&](NyelvT nyelv) {
    const course::AllitasSzovegT t = course::allitasSzoveg(j, nyelv, fajlok);
    out += "{\"verdict\": ";
    jsonBytes(out, t.itelet);
    out += ", \"witness\": [";
    for (size_t i = 0; i < t.tanu.size(); ++i) {
      if (i > 0) out += ", ";
      jsonBytes(out, t.tanu[i]);
    }
    out += "], \"rest\": ";
    jsonBytes(out, t.tobbi);
    out += "}";
  });
  out += ",\n";
  warnings(forras.figyelmeztetesek, masik.figyelmeztetesek);
  // The document as a string: its text, byte for byte, is what the page offers as the
  // program's.
  std::ostringstream doc;
  course::kiirJson(doc, j, forras.figyelmeztetesek, a.input_nev, &fajlok, &masik.figyelmeztetesek);
  out += ",\n\"document\": " + jsonString(doc.str()) + "}\n";
}

// Runs f into the result, turning a failure into its document.
template <typename F>
const char* answer(F f) {
  result.clear();
  result.shrink_to_fit();
  progress::observer = reportProgress;
  progress_posted = 0;
  try {
    f(result);
  } catch (const std::bad_alloc&) {
    result.clear();
    result.shrink_to_fit();
    result = failure("memory");
  } catch (...) {
    result = failure("internal");
  }
  answer_size = result.size();
  return result.data();
}

// The bytes of part, returned in place (they live as long as the kept analysis).
const char* inPlace(std::string_view part) {
  answer_size = part.size();
  return part.data();
}

}  // namespace
}  // namespace dekompviz

extern "C" {

// Analyses the n bytes at data, named input_nev (UTF-8, shown in the explanation's "input").
// "dot" is the full picture ("picture": {"kind": "full"}) when the input has at most
// max_picture_dependencies dependencies and max_picture_components components, otherwise the
// summary picture ("picture": {"kind": "summary", "components": ..., "lost": ...}, the most of
// each it shows); its title and legend are in nyelv, "hu" or "en" (any other is English).
// Returns the JSON document that analyse describes, valid until the next call; its length is
// dekompviz_result_size(). Unless dot_only, the analysis is kept for dekompviz_rows,
// dekompviz_listing and dekompviz_report, in place of the one before. On failure the
// document is {"error": "memory"} or {"error": "internal"}.
EMSCRIPTEN_KEEPALIVE const char* dekompviz_analyse(const char* data, size_t n,
                                                   const char* input_nev,
                                                   size_t max_picture_dependencies,
                                                   size_t max_picture_components, const char* nyelv,
                                                   int dot_only) {
  const dekompviz::NyelvT L =
      std::string_view(nyelv) == "hu" ? dekompviz::NyelvT::kMagyar : dekompviz::NyelvT::kAngol;
  // The last analysis goes first: two large ones side by side would need twice the memory.
  if (dot_only == 0) dekompviz::kept.reset();
  return dekompviz::answer([&](std::string& out) {
    dekompviz::analyse(out, std::string_view(data, n), input_nev, max_picture_dependencies,
                       max_picture_components, L, dot_only != 0);
  });
}

// What dekompviz_rows reads.
constexpr int kDependencyRows = 0;
constexpr int kComponentRows = 1;
constexpr int kWarningRows = 2;

// Rows [first, last) of the last analysis (not a dot_only one), cut at the list's end: of the
// dependencies shown ({"dependencies": [...], "components": [...]}, the second holding the
// components that their "inside" witnesses name, dependencyRows), of the components ([...]),
// each row as the explanation's document writes it, or of the input's warnings
// ({"en": [...], "hu": [...]}, warningLines). {"error": "none"} before any analysis.
// Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* dekompviz_rows(int what, size_t first, size_t last) {
  if (!dekompviz::kept)
    return dekompviz::answer([](std::string& out) { out = "{\"error\": \"none\"}"; });
  const dekompviz::Kept& k = *dekompviz::kept;
  return dekompviz::answer([&](std::string& out) {
    if (what == kDependencyRows) dekompviz::dependencyRows(out, k, first, last);
    if (what == kComponentRows) dekompviz::componentRows(out, k, first, last);
    if (what == kWarningRows) dekompviz::warningRows(out, k, first, last);
  });
}

// Lines [first, last) of the last analysis's listing, cut at its end, in place: their size is
// dekompviz_result_size(). Valid until the next analysis.
EMSCRIPTEN_KEEPALIVE const char* dekompviz_listing(size_t first, size_t last) {
  if (!dekompviz::kept) return dekompviz::inPlace({});
  const dekompviz::Kept& k = *dekompviz::kept;
  const size_t lines = k.line_starts.size() - 1;
  last = std::min(last, lines);
  first = std::min(first, last);
  const size_t from = k.line_starts[first];
  return dekompviz::inPlace(std::string_view(k.listing).substr(from, k.line_starts[last] - from));
}

// The report of the last analysis, the bytes dekompviz writes, in place: their size is
// dekompviz_result_size(). Valid until the next analysis.
EMSCRIPTEN_KEEPALIVE const char* dekompviz_report() {
  return dekompviz::inPlace(dekompviz::kept ? std::string_view(dekompviz::kept->report)
                                            : std::string_view());
}

// The document of `dekompviz-course --format json all` for the n bytes at data, named input_nev,
// with the closure of the attrs_n bytes at attrs unless attrs is null. Valid until the next
// call. On failure {"error": "empty"} (no attribute), {"error": "unknown", "name": ...} (a name
// of attrs outside the schema), {"error": "memory"} or {"error": "internal"}.
EMSCRIPTEN_KEEPALIVE const char* dekompviz_course(const char* data, size_t n, const char* input_nev,
                                                  const char* attrs, size_t attrs_n) {
  std::optional<std::string_view> X;
  if (attrs != nullptr) X = std::string_view(attrs, attrs_n);
  return dekompviz::answer([&](std::string& out) {
    dekompviz::courseDocument(out, std::string_view(data, n), input_nev, X);
  });
}

// The exercise of `dekompviz-course exercise --kind kind --number number --size size --answer`,
// the number in decimal digits (it may not fit a JavaScript number), as exerciseDocument writes
// it. Valid until the next call. On failure {"error": "kind"}, "size" or "number" (a word or
// number the command line refuses), "memory" or "internal".
EMSCRIPTEN_KEEPALIVE const char* dekompviz_exercise(const char* kind, const char* size,
                                                    const char* number) {
  return dekompviz::answer(
      [&](std::string& out) { dekompviz::exerciseDocument(out, kind, size, number); });
}

// The flags of dekompviz_check: check's --superkey, --merge and --preserving.
constexpr int kSuperkey = 1;
constexpr int kMerge = 2;
constexpr int kPreserving = 4;

// `dekompviz-course --format json check claim ...` on the n bytes at input, named input_nev:
// with the other_n bytes at other, named other_nev, as the claim file of equivalent and cover,
// or, for decomposition, as the file whose schema the components must keep to (null for
// none); attrs (--attrs) and claimed (--claim) null when not given; nf "3nf" or "bcnf"; flags
// of kSuperkey, kMerge and kPreserving. The document is checkDocument's. Valid until the next
// call; on failure also {"error": "memory"} or {"error": "internal"}.
EMSCRIPTEN_KEEPALIVE const char* dekompviz_check(const char* claim, const char* input, size_t n,
                                                 const char* input_nev, const char* other,
                                                 size_t other_n, const char* other_nev,
                                                 const char* attrs, size_t attrs_n,
                                                 const char* claimed, size_t claimed_n,
                                                 const char* nf, int flags) {
  dekompviz::CheckArgs a;
  a.claim = claim;
  a.input = std::string_view(input, n);
  a.input_nev = input_nev;
  if (other != nullptr) a.other = std::string_view(other, other_n);
  a.other_nev = other_nev;
  if (attrs != nullptr) a.attrs = std::string(attrs, attrs_n);
  if (claimed != nullptr) a.claimed = std::string(claimed, claimed_n);
  a.nf = nf;
  a.superkey = (flags & kSuperkey) != 0;
  a.merge = (flags & kMerge) != 0;
  a.preserving = (flags & kPreserving) != 0;
  return dekompviz::answer([&](std::string& out) { dekompviz::checkDocument(out, a); });
}

EMSCRIPTEN_KEEPALIVE size_t dekompviz_result_size() { return dekompviz::answer_size; }

}  // extern "C"
