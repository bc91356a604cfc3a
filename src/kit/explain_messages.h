// explain_messages: every message that dekompviz-explain's text and DOT documents and its errors
// say, in English and in Hungarian, as a catalog of templates (language.h) in the words of the
// glossary (glossary.h). The documents never fork on the language: they fill the template of
// the catalog they are given. Hungarian articles change with the word that follows ("a 2." but
// "az 1."), so components are named R1, R2 and numbers follow a colon, where no article is
// needed.
// Tested by tests/glossary_test.cpp (every message in both languages) and
// tests/explain_e2e_test.cpp (exact bytes in both languages).
#ifndef DEKOMPVIZ_KIT_EXPLAIN_MESSAGES_H_
#define DEKOMPVIZ_KIT_EXPLAIN_MESSAGES_H_

#include <cstddef>
#include <string>

#include "kit/language.h"

namespace dekompviz::explain {

enum class Szoveg : size_t {
  // Section headings of the text document, and the lines under them.
  kKomponensek,  // "Components:"
  kFuggosegek,   // "Dependencies:"
  kMutatott,     // the heading of a selection: shown, all
  kKomponens,    // component (R1), line
  // Why a dependency is, or is not, preserved; sets and lists come formatted.
  kTrivialis,
  kBelul,           // component
  kLevezetettEgy,   // across one component
  kLevezetettTobb,  // across several: their names
  kElveszett,       // Z, the names missing
  // A derivation that reuses dependencies shown preserved before: the sentence of its
  // components (kLevezetettEgy, kLevezetettTobb) and their line or lines; or their line or
  // lines alone, when no component step was needed.
  kAtvettEgy,
  kAtvettTobb,
  kCsakAtvettEgy,
  kCsakAtvettTobb,
  // The trace.
  kLepes,         // component number, Z n R, the names added
  kLepesAtvett,   // line, the dependency's left and right side, the names added
  kLepesTeljes,   // line, the lost dependency's left side, the names added
  kNincsTobb,     // after the last step of a lost dependency
  kCsonkolt,      // a trace cut at its bound: how many more steps
  kChaseLepesek,  // heading of the chase's steps
  kChaseLepes,    // line, dependency, rows a and b (from 1), X, Y
  // The verdicts: each takes dekompviz's verdict word, the lost and all dependencies.
  kMegorzoIgen,
  kMegorzoNem,
  kChaseIgen,  // the complete row
  kChaseNem,
  kVesztesegmentes,  // "Lossless join: "
  kNemFedi,          // the names no component holds
  kUnioFolott,       // the union of the components
  // The picture: its title (file, verdict word, yes or no, lost, all) and its legend.
  kCimMegorzo,
  kCimElveszett,
  kIgen,
  kNem,
  kJelBelul,
  kJelLevezetett,
  kJelElveszett,
  kJelNemFedett,
  kJelMasolat,
  // Errors, after the program's name.
  kNemNyithato,   // file, reason
  kKonyvtar,      // file
  kOlvasasiHiba,  // file
  kKevesMemoria,  // file
  kTablaMemoria,  // file, rows, columns, "; " and the memory note or nothing
  kNincsSor,      // file, line
  kSzama,
};

using SzovegekT = KatalogusT<Szoveg>;

const SzovegekT& szovegek(NyelvT nyelv);

// dekompviz's verdict ("f\u00FCgg\u0151s\u00E9g\u0151rz\u0151" or "nem ...") as people read it: its
// ISO 8859-2 bytes as UTF-8. The Hungarian verdicts and titles say it.
std::string itelet(size_t elveszett);

}  // namespace dekompviz::explain

#endif  // DEKOMPVIZ_KIT_EXPLAIN_MESSAGES_H_
