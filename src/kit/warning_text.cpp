// warning_text: each sentence names what the writer most likely meant, with the names shown as
// people read them (names.h).
#include "kit/warning_text.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "kit/glossary.h"
#include "kit/names.h"
#include "kit/program_messages.h"
#include "kit/progress_display.h"

namespace dekompviz {

namespace {

using std::string;
using std::to_string;

// Quotes each name, so A and B give "A", "B" with the quotes. After the first name out holds at
// least its quotes, which is why out.empty() can tell whether a comma is due.
string idezett(const std::vector<string>& nevek) {
  string out;
  for (const string& n : nevek) out += (out.empty() ? "\"" : ", \"") + megjelenit(n) + "\"";
  return out;
}

string lista(const std::vector<string>& nevek) {
  string out;
  for (const string& n : nevek) out += (out.empty() ? "" : ", ") + megjelenit(n);
  return out;
}

string fuggoseg(const FuggosegT& f) {
  return halmazSzoveg(f.left) + " -> " + halmazSzoveg(f.right);
}

// The names of a kNemFedett warning as a set orders them: ascending, each once, as views.
std::vector<std::string_view> nemFedettNevek(const FigyelmeztetesT& w) {
  // The views point into w.nevek, so the result must not outlive w. Sorting comes first because
  // std::unique drops only adjacent repeats: B, A, B becomes A, B.
  std::vector<std::string_view> nevek(w.nevek.begin(), w.nevek.end());
  std::sort(nevek.begin(), nevek.end());
  nevek.erase(std::unique(nevek.begin(), nevek.end()), nevek.end());
  return nevek;
}

using M = Mondat;

// The {} places take the values that figyelmeztetesSzoveg lists for the kind, in the order noted
// beside each Mondat in the header. A sentence changed here must keep their number and order.
constexpr KatalogusT<Mondat> kAngol = [] {
  KatalogusT<Mondat> k;
  k[M::kFejlec] = "Warnings:";
  k[M::kNyilKomponensben] =
      "a component name holds an arrow: {}; is the blank line before the dependencies missing?";
  k[M::kNyilFuggosegben] =
      "a name holds an arrow: {}; a line splits only at its first '-' and its first '>'";
  k[M::kKotojel] = "the left side ends at the '-' in column {} ({}), before the arrow: read as {}";
  k[M::kRovidites] =
      "{} is read as one name, though {} are names of their own; separate attributes with commas";
  k[M::kNemFedett] = "no component holds {}";
  k[M::kIsmetlodoKomponens] = "component R{} repeats component R{} (line {})";
  k[M::kBennfoglaltKomponens] = "component R{} lies within component R{} (line {})";
  k[M::kIsmetlodoFuggoseg] = "repeats the dependency of line {}";
  k[M::kNincsNyil] = "no arrow \"->\": read as {}";
  k[M::kBennfoglalasKorlat] =
      "the search for components within others stopped here, at component R{}, past its budget "
      "of work";
  return k;
}();

// One list of values serves both languages, so each sentence has its {} places in the same order
// as in kAngol, even where the grammar would rather turn them round.
constexpr KatalogusT<Mondat> kMagyar = [] {
  KatalogusT<Mondat> k;
  k[M::kFejlec] = "Figyelmeztet\u00E9sek:";
  k[M::kNyilKomponensben] =
      "egy komponensn\u00E9v nyilat tartalmaz: {}; hi\u00E1nyzik az \u00FCres sor a "
      "f\u00FCgg\u0151s\u00E9gek el\u0151tt?";
  k[M::kNyilFuggosegben] =
      "egy n\u00E9v nyilat tartalmaz: {}; egy sor csak az els\u0151 '-' \u00E9s az els\u0151 '>' "
      "jeln\u00E9l v\u00E1lik kett\u00E9";
  k[M::kKotojel] =
      "a bal oldal v\u00E9get \u00E9r a '-' jeln\u00E9l (oszlop: {}, {}), m\u00E9g a ny\u00EDl "
      "el\u0151tt; beolvasva: {}";
  k[M::kRovidites] =
      "{} egyetlen n\u00E9vk\u00E9nt olvasva, pedig {} \u00F6n\u00E1ll\u00F3 nevek is; az "
      "attrib\u00FAtumokat vessz\u0151 v\u00E1lasztja el";
  k[M::kNemFedett] = "egyik komponens sem tartalmazza: {}";
  k[M::kIsmetlodoKomponens] = "R{} ugyanaz, mint R{} ({}. sor)";
  k[M::kBennfoglaltKomponens] = "R{} teljesen benne van ebben: R{} ({}. sor)";
  k[M::kIsmetlodoFuggoseg] = "ugyanaz a f\u00FCgg\u0151s\u00E9g, mint ami itt \u00E1ll: {}. sor";
  k[M::kNincsNyil] = "nincs benne \"->\" ny\u00EDl; beolvasva: {}";
  k[M::kBennfoglalasKorlat] =
      "a bennfoglalt komponensek keres\u00E9se itt le\u00E1llt (R{}): el\u00E9rte a "
      "munkakorl\u00E1tj\u00E1t";
  return k;
}();

// Opens and closes its own object, so the caller has to write just the key before it.
void olvasottJson(JsonWriter& w, const FuggosegT& f) {
  w.beginObject();
  w.sides(f.left, f.right);
  w.endObject();
}

}  // namespace

// A language other than kMagyar gets English. The catalogues are constants of namespace scope, so
// the reference stays valid for the whole run.
const KatalogusT<Mondat>& mondatok(NyelvT nyelv) {
  return nyelv == NyelvT::kMagyar ? kMagyar : kAngol;
}

std::string figyelmeztetesSzoveg(NyelvT nyelv, const FigyelmeztetesT& w) {
  using F = FigyelmeztetesFajtaT;
  const KatalogusT<Mondat>& m = mondatok(nyelv);
  switch (w.fajta) {
    // One kind has two sentences: on a component line the likely cause is a missing blank line, on
    // a dependency line it is how the line splits.
    case F::kNyilANevben:
      return kitolt(m[w.komponens_szakaszban ? M::kNyilKomponensben : M::kNyilFuggosegben],
                    {idezett(w.nevek)});
    case F::kKotojel:
      // oszlop counts from 1 already and is printed as it is. For "a-b -> c" the '-' is at index
      // 1, so the sentence says column 2 and quotes "a-b".
      return kitolt(m[M::kKotojel], {to_string(w.oszlop), idezett(w.nevek), fuggoseg(w.olvasott)});
    case F::kRovidites:
      // nevek[0] is the long name and the rest are the single-character names it is made of, so
      // nevek must not be empty. With A and B known, ABA is stored as ABA, A, B and reads: "ABA"
      // is read as one name, though A, B are names of their own.
      return kitolt(m[M::kRovidites],
                    {idezett({w.nevek[0]}), lista({w.nevek.begin() + 1, w.nevek.end()})});
    case F::kNemFedett:
      return kitolt(m[M::kNemFedett], {halmazSzoveg(nemFedettNevek(w))});
    case F::kIsmetlodoKomponens:
    case F::kBennfoglaltKomponens:
      // Component indices count from 0 and are shown from 1, while masik_sor is a line number
      // already. komponens 2 and masik 0 give R3 and R1.
      return kitolt(
          m[w.fajta == F::kIsmetlodoKomponens ? M::kIsmetlodoKomponens : M::kBennfoglaltKomponens],
          {to_string(w.komponens + 1), to_string(w.masik + 1), to_string(w.masik_sor)});
    case F::kIsmetlodoFuggoseg:
      return kitolt(m[M::kIsmetlodoFuggoseg], {to_string(w.masik_sor)});
    case F::kNincsNyil:
      return kitolt(m[M::kNincsNyil], {fuggoseg(w.olvasott)});
    case F::kBennfoglalasKorlat:
      return kitolt(m[M::kBennfoglalasKorlat], {to_string(w.komponens + 1)});
  }
  return "";
}

void kiirFigyelmeztetesek(std::ostream& out, NyelvT nyelv,
                          const std::vector<FigyelmeztetesT>& figyelmeztetesek,
                          std::optional<size_t> sor) {
  // The heading waits for the first warning that passes the filter, since sor may rule out the
  // whole list. The same flag decides on the closing blank line.
  bool fejlec = false;
  for (const FigyelmeztetesT& w : figyelmeztetesek) {
    if (sor && w.sor != *sor) continue;
    if (!fejlec) out << mondatok(nyelv)[M::kFejlec] << '\n';
    fejlec = true;
    out << "  " << sorSzoveg(nyelv, w.sor) << ": ";
    // Both branches must give the same wording: this one fills the same sentence with the same
    // sorted names as figyelmeztetesSzoveg does.
    if (w.fajta == FigyelmeztetesFajtaT::kNemFedett) {
      // The one warning whose names may be as long as the file: written, not built.
      kitoltKi(out, mondatok(nyelv)[M::kNemFedett], {halmazIro(nemFedettNevek(w))});
    } else {
      out << figyelmeztetesSzoveg(nyelv, w);
    }
    out << '\n';
  }
  if (fejlec) out << '\n';
}

void kiirFigyelmeztetesSorok(std::ostream& err, std::string_view program, NyelvT nyelv,
                             std::string_view fajl,
                             const std::vector<FigyelmeztetesT>& figyelmeztetesek) {
  // The progress display has to end before the first line goes out; with no warnings it is left
  // alone.
  if (!figyelmeztetesek.empty()) endProgressDisplay();
  for (const FigyelmeztetesT& w : figyelmeztetesek) {
    err << program << ": " << fajl << ", " << sorSzoveg(nyelv, w.sor) << ": "
        << figyelmeztetesSzoveg(nyelv, w) << '\n';
  }
}

std::optional<std::string> szigoruHiba(std::ostream& err, std::string_view program, NyelvT nyelv,
                                       std::string_view fajl,
                                       const std::vector<FigyelmeztetesT>& figyelmeztetesek) {
  // An empty result tells the caller to go on. Otherwise the warnings are written first and the
  // closing error, with their count, is returned unwritten for the caller to report.
  if (figyelmeztetesek.empty()) return std::nullopt;
  kiirFigyelmeztetesSorok(err, program, nyelv, fajl, figyelmeztetesek);
  return kitolt(program::szovegek(nyelv)[program::Szoveg::kStrict],
                {fajl, std::to_string(figyelmeztetesek.size())});
}

// These words do not depend on the language, unlike the sentences, so a reader of the JSON can
// compare them whichever language was chosen.
const char* figyelmeztetesFajta(FigyelmeztetesFajtaT f) {
  using F = FigyelmeztetesFajtaT;
  switch (f) {
    case F::kNyilANevben:
      return "arrow-in-name";
    case F::kKotojel:
      return "hyphen";
    case F::kRovidites:
      return "shorthand";
    case F::kNemFedett:
      return "not-covered";
    case F::kIsmetlodoKomponens:
      return "duplicate-component";
    case F::kBennfoglaltKomponens:
      return "contained-component";
    case F::kIsmetlodoFuggoseg:
      return "duplicate-dependency";
    case F::kNincsNyil:
      return "no-arrow";
    case F::kBennfoglalasKorlat:
      return "containment-unchecked";
  }
  return "";
}

// kind, line and names are written for each warning, and the fields after them depend on the kind.
// names is an empty list for kinds that store none, such as a missing arrow. The names go to the
// writer as stored, without megjelenit.
void figyelmeztetesJson(JsonWriter& j, const FigyelmeztetesT& w) {
  using F = FigyelmeztetesFajtaT;
  j.beginObject();
  j.key("kind");
  j.string(figyelmeztetesFajta(w.fajta));
  j.key("line");
  j.number(w.sor);
  j.key("names");
  j.names(w.nevek);
  switch (w.fajta) {
    case F::kNyilANevben:
      j.key("section");
      j.string(w.komponens_szakaszban ? "components" : "dependencies");
      break;
    case F::kKotojel:
      j.key("column");
      j.number(w.oszlop);
      j.key("read");
      olvasottJson(j, w.olvasott);
      break;
    case F::kNincsNyil:
      j.key("read");
      olvasottJson(j, w.olvasott);
      break;
    // Numbered as in the sentence: the components from 1, the line unchanged, so the JSON and the
    // text point to the same R.
    case F::kIsmetlodoKomponens:
    case F::kBennfoglaltKomponens:
      j.key("component");
      j.number(w.komponens + 1);
      j.key("other_component");
      j.number(w.masik + 1);
      j.key("other_line");
      j.number(w.masik_sor);
      break;
    case F::kIsmetlodoFuggoseg:
      j.key("other_line");
      j.number(w.masik_sor);
      break;
    case F::kBennfoglalasKorlat:
      j.key("component");
      j.number(w.komponens + 1);
      break;
    // These kinds need no further field, as names says it all; for kRovidites its first entry is
    // the long name. Listing them in place of a default lets a compiler point out a kind added
    // later and not handled here.
    case F::kRovidites:
    case F::kNemFedett:
      break;
  }
  j.endObject();
}

}  // namespace dekompviz
