// web_engine: the page's whole analysis, one call from JavaScript to the WebAssembly build of
// dekompviz_core and the explanation library. It takes the input bytes and returns one JSON
// document: what dekompviz would print (the listing and the verdict) and write (the report),
// the DOT picture, and the document of `dekompviz-explain --format json`, embedded as it is.
//
// The trap: the listing, the verdict and the report are bytes, not text (the verdict is ISO
// 8859-2, names are whatever the file holds), and a JSON string cannot carry arbitrary bytes.
// They travel through jsonNev, the lossless escape that the JSON report already uses for
// names (a byte that is not UTF-8 becomes U+F700 + byte), and the page undoes it byte for byte.
// Everything is computed by the library functions that the two programs call, so the page
// cannot disagree with them; this file only gathers their output.
//
// Cost: linear in the input beyond what the analysis costs; the input is read twice (once for
// the explanation's line numbers, once for the report's echo), which is cheap beside deciding.
// Tested by web/tests/page.test.mjs against the dekompviz binary, in headless Chromium.
#include <emscripten/emscripten.h>

#include <new>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "explain.h"
#include "explain_dot.h"
#include "explain_json.h"
#include "input_reader.h"
#include "listing.h"
#include "preservation.h"

namespace {

// The last result: it stays alive until the next call, so the page reads it in place.
std::string result;

std::string jsonBytes(std::string_view bytes) { return nlohmann::json(jsonNev(bytes)).dump(); }

std::string analyse(std::string_view input, const std::string& input_nev,
                    size_t max_picture_dependencies) {
  MagyarazatT m;
  {
    std::istringstream is{std::string(input)};
    // An in-memory stream cannot fail to read.
    beolvas(is, m);
  }
  magyaraz(m, false);

  std::ostringstream listing;
  kiiras(m.vagasok, m.F, listing);
  // megorizReszletesen is the computation behind megoriz: a dependency is lost exactly when
  // megoriz says kNemFuggosegorzo, so the verdict needs no second run.
  const std::string verdict = m.elveszett == 0 ? kFuggosegorzo : kNemFuggosegorzo;

  std::ostringstream report;
  {
    std::istringstream is{std::string(input)};
    VagasokT v;
    FuggosegSetT f;
    read_input(is, v, f, report);
  }
  report << '\n' << verdict;

  // A picture of thousands of dependencies is never drawn: its DOT is not worth writing.
  std::ostringstream dot;
  if (m.fuggosegek.size() <= max_picture_dependencies) kiirDot(dot, m);
  std::ostringstream explain;
  kiirJson(explain, m, input_nev, false);

  std::string out = "{\"listing\": ";
  out += jsonBytes(listing.str());
  out += ",\n\"verdict\": ";
  out += jsonBytes(verdict);
  out += ",\n\"report\": ";
  out += jsonBytes(report.str());
  out += ",\n\"dot\": ";
  out += m.fuggosegek.size() <= max_picture_dependencies ? jsonBytes(dot.str()) : "null";
  out += ",\n\"explain\": ";
  out += explain.str();
  out += "}\n";
  return out;
}

std::string failure(const char* code) { return std::string("{\"error\": \"") + code + "\"}\n"; }

}  // namespace

extern "C" {

// Analyses the n bytes at data, named input_nev (UTF-8, shown in the explanation's "input").
// "dot" is null when the input has more than max_picture_dependencies dependencies.
// Returns the JSON document, valid until the next call; its length is dekompviz_result_size().
// On failure the document is {"error": "memory"} or {"error": "internal"}.
EMSCRIPTEN_KEEPALIVE const char* dekompviz_analyse(const char* data, size_t n,
                                                   const char* input_nev,
                                                   size_t max_picture_dependencies) {
  result.clear();
  result.shrink_to_fit();
  try {
    result = analyse(std::string_view(data, n), input_nev, max_picture_dependencies);
  } catch (const std::bad_alloc&) {
    result = failure("memory");
  } catch (...) {
    result = failure("internal");
  }
  return result.data();
}

EMSCRIPTEN_KEEPALIVE size_t dekompviz_result_size() { return result.size(); }

}  // extern "C"
