// explain_messages: the two catalogs, filled by key.
#include "kit/explain_messages.h"

#include "core/preservation.h"
#include "kit/names.h"

namespace dekompviz::explain {

namespace {

using S = Szoveg;

// The lambda runs at compile time, so the catalog is ready before any code asks for it. Entries
// are set by key and their order is free, but a key needs a line here and in kMagyar. Both
// catalogs are filled from the same argument list, so a placeholder must mean the same argument in
// each.
constexpr SzovegekT kAngol = [] {
  SzovegekT k;
  k[S::kKomponensek] = "Components:";
  k[S::kFuggosegek] = "Dependencies:";
  k[S::kMutatott] = "Dependencies ({} of {} shown):";
  k[S::kKomponens] = "R{} (line {})";
  k[S::kTrivialis] = "preserved: trivial, its right side lies within its left side";
  k[S::kBelul] = "preserved: inside component R{}";
  k[S::kLevezetettEgy] = "preserved: derived across component R{}";
  // Unlike the text for one component, this one puts no R before its placeholder: any labels in
  // the list must come with the argument.
  k[S::kLevezetettTobb] = "preserved: derived across components {}";
  k[S::kElveszett] = "lost: the components reach Z = {} from its left side; missing {}";
  // The first argument is the opening of the sentence, already filled in; the two kCsakAtvett
  // texts below stand alone instead.
  k[S::kAtvettEgy] = "{}, with a dependency shown preserved (see line {})";
  k[S::kAtvettTobb] = "{}, with dependencies shown preserved (see lines {})";
  k[S::kCsakAtvettEgy] = "preserved: follows from a dependency shown preserved (see line {})";
  k[S::kCsakAtvettTobb] = "preserved: follows from dependencies shown preserved (see lines {})";
  k[S::kLepes] = "R{0}: Z \u2229 R{0} = {1}, adds {2}";
  k[S::kLepesAtvett] = "line {0}: {1} -> {2} is preserved and {1} \u2286 Z, adds {3}";
  // The added names are {2} here but {3} in kLepesAtvett, which also takes the right side. The two
  // keys can't share an argument list.
  k[S::kLepesTeljes] =
      "line {0}: {1} \u2286 Z, so all that the components reach from {1} joins Z, adds {2}";
  k[S::kNincsTobb] = "no component adds more";
  k[S::kCsonkolt] = "(and {} more steps, not shown)";
  k[S::kChaseLepesek] = "Chase steps:";
  k[S::kChaseLepes] = "line {} ({}): rows {} and {} agree on {}, so they are made equal on {}";
  k[S::kMegorzoIgen] = "Dependency-preserving: yes";
  // {0} is left out on purpose: it is the verdict word, which the Hungarian text prints and this
  // one spells out. With 2 lost of 7, {1} is 2 and {2} is 7.
  k[S::kMegorzoNem] = "Dependency-preserving: no ({1} of {2} dependencies lost)";
  k[S::kChaseIgen] = "yes (chase: row {} becomes all a)";
  k[S::kChaseNem] = "no (chase: no row becomes all a)";
  // The trailing space matters, as the verdict is meant to follow on the same line; kUnioFolott
  // ends the same way.
  k[S::kVesztesegmentes] = "Lossless join: ";
  k[S::kNemFedi] = "no (the components do not cover {})";
  k[S::kUnioFolott] = "over the union of the components, {}: ";
  // The picture's title passes five arguments: file name, verdict word, yes or no, lost count,
  // total. English skips {1} because its wording already gives the verdict.
  k[S::kCimMegorzo] = "{0}: dependency-preserving; lossless join: {2}";
  k[S::kCimElveszett] = "{0}: not dependency-preserving ({3} of {4} lost); lossless join: {2}";
  k[S::kIgen] = "yes";
  k[S::kNem] = "no";
  // The legend texts go straight into the picture's HTML label without being filled, so a
  // placeholder in one would be shown as it stands.
  k[S::kJelBelul] = "preserved inside a component";
  k[S::kJelLevezetett] = "derived through components";
  k[S::kJelElveszett] = "lost";
  k[S::kJelNemFedett] = "held by no component";
  k[S::kJelMasolat] = "one attribute in two components";
  k[S::kNemNyithato] = "cannot open {}: {}";
  k[S::kKonyvtar] = "{}: Is a directory";
  k[S::kOlvasasiHiba] = "error reading {}";
  k[S::kKevesMemoria] = "not enough memory to explain {}";
  // The last placeholder touches the word before it, so a text that fills it must bring its own
  // space or punctuation, and an empty one leaves no gap.
  k[S::kTablaMemoria] = "not enough memory to print the tableau of {} ({} rows x {} columns{})";
  // The file is the first argument and the line the second, though the sentence names them the
  // other way round.
  k[S::kNincsSor] = "line {1} of {0} holds no dependency";
  return k;
}();

constexpr SzovegekT kMagyar = [] {
  SzovegekT k;
  k[S::kKomponensek] = "Komponensek:";
  k[S::kFuggosegek] = "F\u00FCgg\u0151s\u00E9gek:";
  k[S::kMutatott] = "F\u00FCgg\u0151s\u00E9gek (l\u00E1that\u00F3: {}, \u00F6sszesen: {}):";
  k[S::kKomponens] = "R{} ({}. sor)";
  k[S::kTrivialis] = "meg\u0151rz\u00F6tt: trivi\u00E1lis, a jobb oldal r\u00E9sze a bal oldalnak";
  k[S::kBelul] = "meg\u0151rz\u00F6tt: az R{} komponensen bel\u00FCl";
  k[S::kLevezetettEgy] = "meg\u0151rz\u00F6tt: levezethet\u0151 az R{} komponensen \u00E1t";
  k[S::kLevezetettTobb] = "meg\u0151rz\u00F6tt: levezethet\u0151 az {} komponenseken \u00E1t";
  k[S::kElveszett] =
      "elveszett: a bal oldal\u00E1b\u00F3l a komponensek csak Z = {} halmazig jutnak; "
      "hi\u00E1nyzik: {}";
  k[S::kAtvettEgy] =
      "{}, egy m\u00E1r meg\u0151rz\u00F6tt f\u00FCgg\u0151s\u00E9ggel (l\u00E1sd: {}. sor)";
  k[S::kAtvettTobb] =
      "{}, m\u00E1r meg\u0151rz\u00F6tt f\u00FCgg\u0151s\u00E9gekkel (l\u00E1sd: {}. sor)";
  k[S::kCsakAtvettEgy] =
      "meg\u0151rz\u00F6tt: k\u00F6vetkezik egy m\u00E1r meg\u0151rz\u00F6tt "
      "f\u00FCgg\u0151s\u00E9gb\u0151l (l\u00E1sd: {}. sor)";
  k[S::kCsakAtvettTobb] =
      "meg\u0151rz\u00F6tt: k\u00F6vetkezik m\u00E1r meg\u0151rz\u00F6tt "
      "f\u00FCgg\u0151s\u00E9gekb\u0151l (l\u00E1sd: {}. sor)";
  k[S::kLepes] = "R{0}: Z \u2229 R{0} = {1}, hozz\u00E1ad: {2}";
  k[S::kLepesAtvett] =
      "{0}. sor: {1} -> {2} meg\u0151rz\u00F6tt, \u00E9s {1} \u2286 Z, hozz\u00E1ad: {3}";
  k[S::kLepesTeljes] =
      "{0}. sor: {1} \u2286 Z, \u00EDgy Z-be ker\u00FCl minden, amit a komponensek {1} "
      "halmazb\u00F3l el\u00E9rnek, hozz\u00E1ad: {2}";
  k[S::kNincsTobb] = "t\u00F6bbet egyik komponens sem ad";
  k[S::kCsonkolt] = "(tov\u00E1bbi l\u00E9p\u00E9sek, nem l\u00E1that\u00F3k: {})";
  k[S::kChaseLepesek] = "A tabl\u00F3 l\u00E9p\u00E9sei:";
  // The R before each row is part of this text, while English says "rows {} and {}"; the arguments
  // must be bare numbers.
  k[S::kChaseLepes] =
      "{}. sor ({}): R{} \u00E9s R{} sora egyezik ezen: {}, ez\u00E9rt egyenl\u0151v\u00E9 "
      "v\u00E1lnak ezen: {}";
  k[S::kMegorzoIgen] = "Eredm\u00E9ny: {0}";
  k[S::kMegorzoNem] = "Eredm\u00E9ny: {0} ({2} f\u00FCgg\u0151s\u00E9gb\u0151l {1} elveszett)";
  k[S::kChaseIgen] = "igen (tabl\u00F3: R{} sora csupa a lesz)";
  k[S::kChaseNem] = "nem (tabl\u00F3: egyik sor sem lesz csupa a)";
  k[S::kVesztesegmentes] = "Vesztes\u00E9gmentes \u00F6sszekapcsol\u00E1s: ";
  k[S::kNemFedi] = "nem (a komponensek nem fedik le: {})";
  k[S::kUnioFolott] = "a komponensek uni\u00F3ja, {} f\u00F6l\u00F6tt: ";
  k[S::kCimMegorzo] = "{0}: {1}; vesztes\u00E9gmentes \u00F6sszekapcsol\u00E1s: {2}";
  k[S::kCimElveszett] =
      "{0}: {1} ({4} f\u00FCgg\u0151s\u00E9gb\u0151l {3} elveszett); vesztes\u00E9gmentes "
      "\u00F6sszekapcsol\u00E1s: {2}";
  k[S::kIgen] = "igen";
  k[S::kNem] = "nem";
  k[S::kJelBelul] = "meg\u0151rz\u00F6tt: komponensen bel\u00FCl";
  k[S::kJelLevezetett] = "levezetett: komponenseken \u00E1t";
  k[S::kJelElveszett] = "elveszett";
  k[S::kJelNemFedett] = "egyik komponensben sincs";
  k[S::kJelMasolat] = "ugyanaz az attrib\u00FAtum k\u00E9t komponensben";
  k[S::kNemNyithato] = "nem nyithat\u00F3 meg: {}: {}";
  k[S::kKonyvtar] = "{}: ez egy k\u00F6nyvt\u00E1r";
  k[S::kOlvasasiHiba] = "hiba olvas\u00E1s k\u00F6zben: {}";
  k[S::kKevesMemoria] = "nincs el\u00E9g mem\u00F3ria a magyar\u00E1zathoz: {}";
  k[S::kTablaMemoria] =
      "nincs el\u00E9g mem\u00F3ria a t\u00E1bla ki\u00EDr\u00E1s\u00E1hoz: {} ({} sor x {} "
      "oszlop{})";
  // The article is written "a(z)" because the right form depends on how the number that follows is
  // pronounced.
  k[S::kNincsSor] = "{0}: a(z) {1}. sorban nincs f\u00FCgg\u0151s\u00E9g";
  return k;
}();

}  // namespace

// Any value other than kMagyar gets the English catalog. The reference stays valid for the whole
// run, since both catalogs have static storage.
const SzovegekT& szovegek(NyelvT nyelv) { return nyelv == NyelvT::kMagyar ? kMagyar : kAngol; }

// Takes the number of lost dependencies, not a flag: 0 gives the preserving word, 1 or more the
// other. The word doesn't depend on the language of the view.
std::string itelet(size_t elveszett) {
  return megjelenit(elveszett == 0 ? kFuggosegorzo : kNemFuggosegorzo);
}

}  // namespace dekompviz::explain
