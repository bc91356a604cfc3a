// explain_json: built as nlohmann::ordered_json values so that the keys come out in the
// order the manual page lists them, and written with two-space indentation.
#include "explain_json.h"

#include <algorithm>
#include <cstddef>
#include <nlohmann/json.hpp>

#include "explain_names.h"

namespace {

using Json = nlohmann::ordered_json;

Json nevek(const AttributumSetT& s) {
  // Starts as an explicit array, since a default Json is null and an empty set would otherwise
  // print as null instead of [].
  Json a = Json::array();
  for (const std::string& n : s) a.push_back(jsonNev(n));
  return a;
}

Json nevek(const std::vector<std::string>& v) {
  Json a = Json::array();
  for (const std::string& n : v) a.push_back(jsonNev(n));
  return a;
}

// Indices count from 0 in memory and from 1 in the document, so {0, 2} becomes [1, 3].
Json szamok1tol(const std::vector<size_t>& v) {
  Json a = Json::array();
  for (const size_t i : v) a.push_back(i + 1);
  return a;
}

Json fuggosegJson(const FuggosegT& f) {
  return {{"left", nevek(f.left)}, {"right", nevek(f.right)}};
}

Json figyelmeztetes(const FigyelmeztetesT& w) {
  using F = FigyelmeztetesFajtaT;
  Json j;
  j["kind"] = figyelmeztetesFajta(w.fajta);
  j["line"] = w.sor;
  j["names"] = nevek(w.nevek);
  // Each kind adds only the fields that are filled for it. All kinds are listed and there is no
  // default, so a compiler that warns about unhandled enumerators points here when a kind is
  // added.
  switch (w.fajta) {
    case F::kNyilANevben:
      j["section"] = w.komponens_szakaszban ? "components" : "dependencies";
      break;
    case F::kKotojel:
      j["column"] = w.oszlop;
      j["read"] = fuggosegJson(w.olvasott);
      break;
    case F::kNincsNyil:
      j["read"] = fuggosegJson(w.olvasott);
      break;
    case F::kIsmetlodoKomponens:
    case F::kBennfoglaltKomponens:
      j["component"] = w.komponens + 1;
      j["other_component"] = w.masik + 1;
      j["other_line"] = w.masik_sor;
      break;
    case F::kIsmetlodoFuggoseg:
      j["other_line"] = w.masik_sor;
      break;
    case F::kBennfoglalasKorlat:
      j["component"] = w.komponens + 1;
      break;
    case F::kRovidites:
    case F::kNemFedett:
      break;
  }
  return j;
}

Json fuggoseg(const MagyarazatT& m, size_t i, bool nyommal) {
  const MegorzesT& e = m.megorzes[i];
  // The view decodes a fresh value on each call; the reference keeps this one alive to the end of
  // the function, so the sides are decoded once.
  const FuggosegT& f = m.fuggosegek[i];
  Json d;
  d["line"] = m.fuggoseg_sorok[i];
  d["left"] = nevek(f.left);
  d["right"] = nevek(f.right);
  d["preserved"] = e.megorzott;
  // The order of the tests decides the witness. A,B -> A is reported as trivial even when some
  // component holds both names, and "derived" is what remains once the other three are ruled out.
  if (!e.megorzott) {
    d["witness"] = {{"kind", "lost"}, {"reached", nevek(e.Z)}, {"missing", nevek(e.hianyzik)}};
  } else if (trivialis(f)) {
    d["witness"] = {{"kind", "trivial"}};
  } else if (e.vagas) {
    d["witness"] = {{"kind", "inside"}, {"component", *e.vagas + 1}};
  } else {
    d["witness"] = {{"kind", "derived"}, {"components", szamok1tol(e.lepesek)}};
  }
  if (nyommal) {
    Json t = Json::array();
    // naplo holds steps only if magyaraz ran with the trace on; otherwise this writes an empty
    // list.
    for (const ZLepesT& l : m.megorzes[i].naplo) {
      t.push_back({{"component", l.vagas + 1},
                   {"common", nevek(l.Z_metszet_R)},
                   {"added", nevek(l.hozzaadott)}});
    }
    d["trace"] = std::move(t);
  }
  return d;
}

Json osszekapcsolas(const MagyarazatT& m, bool nyommal) {
  const ChaseT& c = m.osszekapcsolas;
  Json j;
  // This verdict also requires coverage, while chase.lossless below is the tableau test alone. If
  // the chase finds a full row but a dependency names an attribute no component holds, this is
  // false and chase.lossless is true.
  j["lossless"] = m.vesztesegmentes();
  j["covers"] = m.lefedi();
  j["not_covered"] = nevek(c.nem_fedett);
  // The first sema_meret columns are those some component holds; the rest are listed under
  // not_covered.
  j["components_union"] = nevek(AttributumSetT(
      c.oszlopok.begin(), c.oszlopok.begin() + static_cast<std::ptrdiff_t>(c.sema_meret)));
  Json ch;
  ch["lossless"] = c.vesztesegmentes();
  // Both branches are spelled as Json because the conditional operator needs one common type.
  ch["row"] = c.teljes_sor ? Json(*c.teljes_sor + 1) : Json(nullptr);
  if (nyommal) {
    Json lepesek = Json::array();
    for (const EgyenlitesT& e : egyenlitesek(m)) {
      lepesek.push_back({{"line", m.fuggoseg_sorok[e.fuggoseg]},
                         {"rows", {e.sor1 + 1, e.sor2 + 1}},
                         {"equated", nevek(e.Y)}});
    }
    ch["steps"] = std::move(lepesek);
    ch["steps_not_shown"] = m.chase_naplo.kihagyott;
  }
  // The final tableau is written only for a failed chase, and only with the trace.
  if (nyommal && !c.vesztesegmentes()) {
    Json oszlopok = Json::array();
    for (const std::string& o : c.oszlopok) oszlopok.push_back(jsonNev(o));
    Json sorok = Json::array();
    for (size_t r = 0; r < c.sorok && r < kTablaKorlat; ++r) {
      Json s = Json::array();
      for (size_t j = 0; j < c.oszlopok.size(); ++j) {
        // Symbol 0 is the distinguished "a"; any other value x prints as "b" and x, so 3 gives
        // "b3".
        const size_t x = jel(c, r, j);
        s.push_back(x == 0 ? std::string("a") : elotagSzam("b", x));
      }
      sorok.push_back(std::move(s));
    }
    // Taking the minimum first keeps the unsigned subtraction from wrapping: with a limit of 100,
    // 40 rows leave 0 unshown and 250 leave 150.
    ch["tableau"] = {{"columns", std::move(oszlopok)},
                     {"rows", std::move(sorok)},
                     {"rows_not_shown", c.sorok - std::min(c.sorok, kTablaKorlat)}};
  }
  j["chase"] = std::move(ch);
  return j;
}

}  // namespace

// These strings are values in the document that readers may match on, so changing one changes the
// format.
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
  // Reached only by a value that is no enumerator.
  return "";
}

// v narrows the warnings and the dependencies listed, but the counts and verdicts are taken from
// the whole of m. If v.nyommal is set, m must have been filled with the trace.
void kiirJson(std::ostream& out, const MagyarazatT& m, const std::string& input_nev,
              const NezetT& v) {
  // The top level is written here, each value as nlohmann dumps it, so that a dependency's
  // object lives only while it is written: a document for 50,000 dependencies is never held
  // in memory as a whole. The bytes are those of doc.dump(2).
  const auto behuzva = [&](const Json& j, const char* behuzas) {
    // dump escapes line breaks inside strings, so each '\n' found here is layout and can be
    // followed by the indent. The first line gets none, because the caller has already written
    // what stands before it.
    const std::string s = j.dump(2);
    for (size_t start = 0;;) {
      const size_t nl = s.find('\n', start);
      out.write(s.data() + start, static_cast<std::streamsize>(
                                      (nl == std::string::npos ? s.size() : nl + 1) - start));
      if (nl == std::string::npos) break;
      out << behuzas;
      start = nl + 1;
    }
  };
  // The key is written without escaping, so k must be plain text that needs none.
  const auto kulcs = [&](const char* k) { out << "  \"" << k << "\": "; };
  // elem(i) builds one element, which is gone before the next is built. An empty list is written
  // as [] on one line, as dump does.
  const auto tombben = [&](size_t db, auto elem) {
    if (db == 0) {
      out << "[]";
      return;
    }
    out << "[\n";
    for (size_t i = 0; i < db; ++i) {
      out << (i ? ",\n    " : "    ");
      behuzva(elem(i), "    ");
    }
    out << "\n  ]";
  };
  out << "{\n";
  kulcs("format_version");
  out << kJsonFormatVersion << ",\n";
  kulcs("input");
  // The input name goes through jsonNev too, since dump throws on a string that is not valid
  // UTF-8.
  out << Json(jsonNev(input_nev)).dump() << ",\n";
  // With warnings switched off the key is absent; with them on and none matching, it is an empty
  // array.
  if (v.figyelmeztetesekkel) {
    std::vector<const FigyelmeztetesT*> w;
    for (const FigyelmeztetesT& f : m.figyelmeztetesek) {
      if (!v.sor || f.sor == *v.sor) w.push_back(&f);
    }
    kulcs("warnings");
    tombben(w.size(), [&](size_t i) { return figyelmeztetes(*w[i]); });
    out << ",\n";
  }
  Json vagasok = Json::array();
  for (size_t i = 0; i < m.vagasok.size(); ++i) {
    vagasok.push_back(
        {{"component", i + 1}, {"line", m.vagas_sorok[i]}, {"attributes", nevek(m.vagasok[i])}});
  }
  kulcs("components");
  behuzva(vagasok, "  ");
  out << ",\n";
  kulcs("dependency_count");
  out << m.fuggosegek.size() << ",\n";
  kulcs("dependencies");
  // i counts positions in v.mutatott, whose entries are file-order indices: with {4} one object is
  // written, for the fifth dependency, while dependency_count still gives the full number.
  tombben(v.mutatott.size(), [&](size_t i) { return fuggoseg(m, v.mutatott[i], v.nyommal); });
  out << ",\n";
  kulcs("dependency_preserving");
  out << (m.elveszett == 0 ? "true" : "false") << ",\n";
  kulcs("lost");
  out << m.elveszett << ",\n";
  kulcs("lossless_join");
  behuzva(osszekapcsolas(m, v.nyommal), "  ");
  out << "\n}\n";
}
