// web_engine: the page's whole analysis, one call from JavaScript to the WebAssembly build of
// the library (core, analyses, kit); a front door like the programs. It takes the input bytes and
// returns one JSON document: what dekompviz would print (the listing and the verdict) and write
// (the report), the DOT picture in the page's language, the input warnings as the programs say
// them in both languages, and the document of `dekompviz-explain --format json`, embedded as it
// is.
//
// The trap: the listing, the verdict and the report are bytes, not text (the verdict is ISO
// 8859-2, names are whatever the file holds), and a JSON string cannot carry arbitrary bytes.
// They travel through jsonNev, the lossless escape that the JSON report already uses for
// names (a byte that is not UTF-8 becomes U+F700 + byte), and the page undoes it byte for byte.
// The warnings are sentences of the programs' catalogs around names; inside them every byte of a
// name is U+E000 + byte (nevJelolt), so the page finds each name and decodes it as it decodes
// every other name, whatever the sentence's own letters are.
// Everything is computed by the library functions that the programs call, so the page cannot
// disagree with them; this file only gathers their output. A second call, dekompviz_course,
// returns the document of `dekompviz-course --format json all` for the same input.
//
// Cost: linear in the input beyond what the analysis costs; the input is read once, for the
// explanation, its line numbers and the report's echo together.
// Tested by web/tests/page.test.mjs against the dekompviz binary, in headless Chromium.
#include <emscripten/emscripten.h>

#include <new>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/course_report.h"
#include "analysis/explanation.h"
#include "analysis/schema.h"
#include "core/input_reader.h"
#include "core/listing.h"
#include "core/preservation.h"
#include "kit/course_json.h"
#include "kit/explain_dot.h"
#include "kit/explain_json.h"
#include "kit/explain_view.h"
#include "kit/glossary.h"
#include "kit/json_writer.h"
#include "kit/names.h"
#include "kit/source_file.h"
#include "kit/utf8.h"
#include "kit/warning_text.h"

namespace dekompviz {
namespace {

// The last result: it stays alive until the next call, so the page reads it in place.
std::string result;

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

// The answer is about seven times its input on profiled inputs; more is reserved so that the
// string rarely grows (reserving is only address space until it is written).
constexpr size_t kAnswerPerInput = 12;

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

// "warning_lines": {"en": [...], "hu": [...]}, each line as the text reports print it ("line 4:
// ..."). Both languages: switching the page's language then needs no second analysis.
void warningLines(std::string& out, const std::vector<FigyelmeztetesT>& figyelmeztetesek) {
  std::vector<FigyelmeztetesT> jeloltek;
  jeloltek.reserve(figyelmeztetesek.size());
  for (const FigyelmeztetesT& w : figyelmeztetesek) jeloltek.push_back(jelolt(w));
  out += "{";
  for (const auto& [kod, nyelv] : {std::pair{"en", NyelvT::kAngol}, {"hu", NyelvT::kMagyar}}) {
    out += nyelv == NyelvT::kAngol ? "\"" : ",\n\"";
    out += kod;
    out += "\": [";
    for (size_t i = 0; i < jeloltek.size(); ++i) {
      if (i > 0) out += ",\n";
      out += jsonString(sorSzoveg(nyelv, jeloltek[i].sor) + ": " +
                        figyelmeztetesSzoveg(nyelv, jeloltek[i]));
    }
    out += "]";
  }
  out += "}";
}

void analyse(std::string& out, std::string_view input, const std::string& input_nev,
             size_t max_picture_dependencies, NyelvT nyelv) {
  ForrasT forras;
  std::string report;
  readSourceBytes(input, forras, [&report](std::string_view bytes) {
    report += bytes;
    return true;
  });
  // The picture draws a derived dependency's path from the recorded steps, so they are
  // recorded whenever there is a picture to draw.
  const bool kep = forras.bemenet.bal.size() <= max_picture_dependencies;
  const MagyarazatT m = magyaraz(forras.bemenet, kep);
  explain::NezetT nezet;
  nezet.nyelv = nyelv;
  nezet.mutatott = explain::kivalaszt(forras, m, false, std::nullopt);

  std::string listing;
  kiiras(forras.bemenet, [&listing](std::string_view bytes) {
    listing += bytes;
    return true;
  });
  // megorizReszletesen is the computation behind megoriz: a dependency is lost exactly when
  // megoriz says kNemFuggosegorzo, so the verdict needs no second run.
  const std::string verdict = m.elveszett == 0 ? kFuggosegorzo : kNemFuggosegorzo;
  report += '\n';
  report += verdict;

  out.reserve(kAnswerPerInput * input.size() + 4096);
  out += "{\"listing\": ";
  jsonBytes(out, listing);
  out += ",\n\"verdict\": ";
  jsonBytes(out, verdict);
  out += ",\n\"report\": ";
  jsonBytes(out, report);
  out += ",\n\"dot\": ";
  // A picture of thousands of dependencies is never drawn: its DOT is not worth writing.
  if (kep) {
    std::ostringstream dot;
    explain::kiirDot(dot, m, input_nev, nezet);
    jsonBytes(out, dot.str());
  } else {
    out += "null";
  }
  out += ",\n\"warning_lines\": ";
  warningLines(out, forras.figyelmeztetesek);
  out += ",\n\"explain\": ";
  AppendBuf buf(out);
  std::ostream doc(&buf);
  explain::kiirJson(doc, forras, m, input_nev, nezet);
  out += "}\n";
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

// Runs f into the result, turning a failure into its document.
template <typename F>
const char* answer(F f) {
  result.clear();
  result.shrink_to_fit();
  try {
    f(result);
  } catch (const std::bad_alloc&) {
    result.clear();
    result.shrink_to_fit();
    result = failure("memory");
  } catch (...) {
    result = failure("internal");
  }
  return result.data();
}

}  // namespace
}  // namespace dekompviz

extern "C" {

// Analyses the n bytes at data, named input_nev (UTF-8, shown in the explanation's "input").
// "dot" is null when the input has more than max_picture_dependencies dependencies; its title
// and legend are in nyelv, "hu" or "en" (any other is English).
// Returns the JSON document, valid until the next call; its length is dekompviz_result_size().
// On failure the document is {"error": "memory"} or {"error": "internal"}.
EMSCRIPTEN_KEEPALIVE const char* dekompviz_analyse(const char* data, size_t n,
                                                   const char* input_nev,
                                                   size_t max_picture_dependencies,
                                                   const char* nyelv) {
  const dekompviz::NyelvT L =
      std::string_view(nyelv) == "hu" ? dekompviz::NyelvT::kMagyar : dekompviz::NyelvT::kAngol;
  return dekompviz::answer([&](std::string& out) {
    dekompviz::analyse(out, std::string_view(data, n), input_nev, max_picture_dependencies, L);
  });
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

EMSCRIPTEN_KEEPALIVE size_t dekompviz_result_size() { return dekompviz::result.size(); }

}  // extern "C"
