// warning_text: each sentence names what the writer most likely meant, with the names shown as
// people read them (names.h).
#include "kit/warning_text.h"

#include "kit/names.h"

namespace dekompviz {

// The Hungarian sentences rely on \u escapes becoming UTF-8.
static_assert(sizeof("\u0151") == 3, "the execution character set must be UTF-8");

namespace {

using std::string;
using std::to_string;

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

string angolFigyelmeztetes(const FigyelmeztetesT& w) {
  using F = FigyelmeztetesFajtaT;
  switch (w.fajta) {
    case F::kNyilANevben:
      return w.komponens_szakaszban ? "a component name holds an arrow: " + idezett(w.nevek) +
                                          "; is the blank line before the dependencies missing?"
                                    : "a name holds an arrow: " + idezett(w.nevek) +
                                          "; a line splits only at its first '-' and its first '>'";
    case F::kKotojel:
      return "the left side ends at the '-' in column " + to_string(w.oszlop) + " (" +
             idezett(w.nevek) + "), before the arrow: read as " + fuggoseg(w.olvasott);
    case F::kRovidites:
      return idezett({w.nevek[0]}) + " is read as one name, though " +
             lista({w.nevek.begin() + 1, w.nevek.end()}) +
             " are names of their own; separate attributes with commas";
    case F::kNemFedett:
      return "no component holds " + halmazSzoveg(AttributumSetT(w.nevek.begin(), w.nevek.end()));
    case F::kIsmetlodoKomponens:
      return "component " + to_string(w.komponens + 1) + " repeats component " +
             to_string(w.masik + 1) + " (line " + to_string(w.masik_sor) + ")";
    case F::kBennfoglaltKomponens:
      return "component " + to_string(w.komponens + 1) + " lies within component " +
             to_string(w.masik + 1) + " (line " + to_string(w.masik_sor) + ")";
    case F::kIsmetlodoFuggoseg:
      return "repeats the dependency of line " + to_string(w.masik_sor);
    case F::kNincsNyil:
      return "no arrow \"->\": read as " + fuggoseg(w.olvasott);
    case F::kBennfoglalasKorlat:
      return "the search for components within others stopped here, at component " +
             to_string(w.komponens + 1) + ", past its budget of work";
  }
  return "";
}

string magyarFigyelmeztetes(const FigyelmeztetesT& w) {
  using F = FigyelmeztetesFajtaT;
  switch (w.fajta) {
    case F::kNyilANevben:
      return w.komponens_szakaszban
                 ? "egy komponensn\u00E9v nyilat tartalmaz: " + idezett(w.nevek) +
                       "; hi\u00E1nyzik az \u00FCres sor a f\u00FCgg\u0151s\u00E9gek el\u0151tt?"
                 : "egy n\u00E9v nyilat tartalmaz: " + idezett(w.nevek) +
                       "; egy sor csak az els\u0151 '-' \u00E9s az els\u0151 '>' jeln\u00E9l "
                       "v\u00E1lik kett\u00E9";
    case F::kKotojel:
      return "a bal oldal v\u00E9get \u00E9r a '-' jeln\u00E9l (oszlop: " + to_string(w.oszlop) +
             ", " + idezett(w.nevek) +
             "), m\u00E9g a ny\u00EDl el\u0151tt; beolvasva: " + fuggoseg(w.olvasott);
    case F::kRovidites:
      return idezett({w.nevek[0]}) + " egyetlen n\u00E9vk\u00E9nt olvasva, pedig " +
             lista({w.nevek.begin() + 1, w.nevek.end()}) +
             " \u00F6n\u00E1ll\u00F3 nevek is; az attrib\u00FAtumokat vessz\u0151 "
             "v\u00E1lasztja el";
    case F::kNemFedett:
      return "egyik komponens sem tartalmazza: " +
             halmazSzoveg(AttributumSetT(w.nevek.begin(), w.nevek.end()));
    case F::kIsmetlodoKomponens:
      return elotagSzam("R", w.komponens + 1) + " ugyanaz, mint R" + to_string(w.masik + 1) + " (" +
             to_string(w.masik_sor) + ". sor)";
    case F::kBennfoglaltKomponens:
      return elotagSzam("R", w.komponens + 1) + " teljesen benne van ebben: R" +
             to_string(w.masik + 1) + " (" + to_string(w.masik_sor) + ". sor)";
    case F::kIsmetlodoFuggoseg:
      return "ugyanaz a f\u00FCgg\u0151s\u00E9g, mint ami itt \u00E1ll: " + to_string(w.masik_sor) +
             ". sor";
    case F::kNincsNyil:
      return "nincs benne \"->\" ny\u00EDl; beolvasva: " + fuggoseg(w.olvasott);
    case F::kBennfoglalasKorlat:
      return "a bennfoglalt komponensek keres\u00E9se itt le\u00E1llt (R" +
             to_string(w.komponens + 1) + "): el\u00E9rte a munkakorl\u00E1tj\u00E1t";
  }
  return "";
}

void olvasottJson(JsonWriter& w, const FuggosegT& f) {
  w.beginObject();
  w.key("left");
  w.names(f.left);
  w.key("right");
  w.names(f.right);
  w.endObject();
}

}  // namespace

std::string figyelmeztetesSzoveg(NyelvT nyelv, const FigyelmeztetesT& w) {
  return nyelv == NyelvT::kMagyar ? magyarFigyelmeztetes(w) : angolFigyelmeztetes(w);
}

void kiirFigyelmeztetesek(std::ostream& out, NyelvT nyelv,
                          const std::vector<FigyelmeztetesT>& figyelmeztetesek,
                          std::optional<size_t> sor) {
  const bool magyar = nyelv == NyelvT::kMagyar;
  bool fejlec = false;
  for (const FigyelmeztetesT& w : figyelmeztetesek) {
    if (sor && w.sor != *sor) continue;
    if (!fejlec) out << (magyar ? "Figyelmeztet\u00E9sek:" : "Warnings:") << '\n';
    fejlec = true;
    out << "  " << (magyar ? to_string(w.sor) + ". sor" : "line " + to_string(w.sor)) << ": "
        << figyelmeztetesSzoveg(nyelv, w) << '\n';
  }
  if (fejlec) out << '\n';
}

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
    case F::kRovidites:
    case F::kNemFedett:
      break;
  }
  j.endObject();
}

}  // namespace dekompviz
