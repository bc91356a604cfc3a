// explain_dot: node names are generated (c<component>_<column>, u<column>, d<dependency>,
// x<dependency>), so an attribute name never has to be a DOT identifier; names appear only in
// quoted labels and in the HTML label of the title, each escaped for its own syntax.
#include "kit/explain_dot.h"

#include <algorithm>

#include "kit/explain_messages.h"
#include "kit/glossary.h"
#include "kit/names.h"

namespace dekompviz::explain {

namespace {

constexpr char kNyil[] = " \u2192 ";
constexpr char kKek[] = "#1f5fbf";

std::string fuggosegCimke(const FuggosegT& f) {
  const auto oldal = [](const AttributumSetT& s) {
    return s.empty() ? std::string("{}") : dotLista(s);
  };
  return rovidit(oldal(f.left) + kNyil + oldal(f.right), kDotCimkeMax);
}

// The lookups one picture needs: the column of a name, the components of a column.
struct RajzT {
  const MagyarazatT& m;
  const ChaseT& c;
  std::vector<std::vector<size_t>> holders;  // column -> components holding it, ascending

  explicit RajzT(const MagyarazatT& mm) : m(mm), c(mm.osszekapcsolas), holders(c.oszlopok.size()) {
    for (size_t k = 0; k < m.vagasok.size(); ++k) {
      for (const std::string& a : m.vagasok[k]) holders[oszlop(a)].push_back(k);
    }
  }

  // The columns are two ascending runs (the schema, then the uncovered names): a binary search
  // in each, so that no crafted set of names can slow a hash table down.
  size_t oszlop(std::string_view a) const {
    const auto vege = c.oszlopok.begin() + static_cast<std::ptrdiff_t>(c.sema_meret);
    auto it = std::lower_bound(c.oszlopok.begin(), vege, a);
    if (it == vege || *it != a) it = std::lower_bound(vege, c.oszlopok.end(), a);
    return static_cast<size_t>(it - c.oszlopok.begin());
  }

  bool tartja(size_t k, const std::string& a) const {
    const std::vector<size_t>& R = holders[oszlop(a)];
    return std::binary_search(R.begin(), R.end(), k);
  }

  std::string csucs(size_t k, std::string_view a) const {
    return elotagSzam(elotagSzam("c", k + 1) + "_", oszlop(a));
  }

  // The node of a where no component is preferred: its first copy, or its own dashed node.
  std::string elsoCsucs(const std::string& a) const {
    const size_t j = oszlop(a);
    return holders[j].empty() ? elotagSzam("u", j) : csucs(holders[j][0], a);
  }

  // A component that holds every name of X, from the components of its rarest name.
  std::optional<size_t> forras(const AttributumSetT& X) const {
    const std::vector<size_t>* ritka = nullptr;
    for (const std::string& a : X) {
      const auto& l = holders[oszlop(a)];
      if (!ritka || l.size() < ritka->size()) ritka = &l;
    }
    if (!ritka) return std::nullopt;
    for (size_t n = 0; n < ritka->size() && n < kForrasKeret; ++n) {
      const size_t k = (*ritka)[n];
      if (std::all_of(X.begin(), X.end(), [&](const std::string& a) { return tartja(k, a); })) {
        return k;
      }
    }
    return std::nullopt;
  }
};

enum class SzinT { kMegorzott, kLevezetett, kElveszett };

SzinT szin(const MagyarazatT& m, size_t i) {
  const MegorzesT& e = m.megorzes[i];
  if (!e.megorzott) return SzinT::kElveszett;
  return trivialis(m.fuggosegek[i]) || e.vagas ? SzinT::kMegorzott : SzinT::kLevezetett;
}

const char* szinNev(SzinT s) {
  return s == SzinT::kElveszett ? "red" : s == SzinT::kLevezetett ? kKek : "black";
}

void doboz(std::ostream& out, const MagyarazatT& m, size_t i, const char* behuzas) {
  const char* sz = szinNev(szin(m, i));
  out << behuzas << "d" << i + 1 << " [label=\"" << dotIdezett(fuggosegCimke(m.fuggosegek[i]))
      << "\", shape=box, fontsize=11, color=\"" << sz << "\", fontcolor=\"" << sz << "\"];\n";
}

// The component whose step put b into Z for dependency i, if a step did.
std::optional<size_t> termelo(const MagyarazatT& m, size_t i, const std::string& b) {
  for (const ZLepesT& l : m.megorzes[i].naplo) {
    if (!l.fuggoseg && l.hozzaadott.count(b)) return l.vagas;
  }
  return std::nullopt;
}

void fuggosegElek(std::ostream& out, const RajzT& r, size_t i) {
  const MagyarazatT& m = r.m;
  const FuggosegT& f = m.fuggosegek[i];
  const MegorzesT& e = m.megorzes[i];
  const SzinT s = szin(m, i);
  const std::string d = elotagSzam("d", i + 1);
  const std::string sz = szinNev(s);
  const std::optional<size_t> forras = e.vagas ? std::optional<size_t>(*e.vagas) : r.forras(f.left);
  if (!e.vagas) doboz(out, m, i, "  ");

  // The left side: from the component that holds it, or from a node of its own.
  if (forras) {
    for (const std::string& a : f.left) {
      out << "  " << r.csucs(*forras, a) << " -> " << d << " [arrowhead=none, color=\"" << sz
          << "\"];\n";
    }
  } else {
    out << "  x" << i + 1 << " [label=\""
        << dotIdezett(f.left.empty() ? std::string("{}") : dotLista(f.left))
        << "\", shape=ellipse, style=\"dashed\", color=\"" << sz << "\"];\n"
        << "  x" << i + 1 << " -> " << d << " [arrowhead=none, color=\"" << sz << "\"];\n";
  }

  // The path of a derived dependency, step by step: inside the step's component, from a name
  // of Z n R to each name the step added, numbered in order. The dotted links between copies
  // carry the path from one component to the next.
  if (s == SzinT::kLevezetett) {
    // Each edge says whose step it is: several paths may cross one cluster.
    const std::string cimke = dotIdezett(fuggosegCimke(f));
    size_t szam = 0;
    for (const ZLepesT& l : m.megorzes[i].naplo) {
      ++szam;
      // A reused dependency: one link to its box, whose own path shows the rest.
      if (l.fuggoseg) {
        out << "  " << d << " -> " << elotagSzam("d", *l.fuggoseg + 1) << " [style=dashed, color=\""
            << kKek << "\", fontcolor=\"" << kKek << "\", fontsize=9, label=\"" << szam << ": "
            << cimke << "\"];\n";
        continue;
      }
      const std::string honnan =
          l.Z_metszet_R.empty() ? d : r.csucs(l.vagas, *l.Z_metszet_R.begin());
      for (const std::string& b : l.hozzaadott) {
        out << "  " << honnan << " -> " << r.csucs(l.vagas, b) << " [style=dashed, color=\"" << kKek
            << "\", fontcolor=\"" << kKek << "\", fontsize=9, label=\"" << szam << ": " << cimke
            << "\"];\n";
      }
    }
  }

  // The right side: the copies that the dependency's own component, its steps or its left
  // side's component hold.
  for (const std::string& b : f.right) {
    std::optional<size_t> k = e.vagas;
    if (!k && s == SzinT::kLevezetett) k = termelo(m, i, b);
    if (!k && forras && r.tartja(*forras, b)) k = *forras;
    out << "  " << d << " -> " << (k ? r.csucs(*k, b) : r.elsoCsucs(b)) << " [color=\"" << sz
        << "\"" << (e.megorzott ? "" : ", style=bold") << "];\n";
  }
}

// One cell pair of the legend: the mark in its colour, the text.
std::string jel(const char* szin, const char* jel, const char* szoveg) {
  return std::string("<TD><FONT COLOR=\"") + szin + "\">" + jel +
         "</FONT></TD><TD ALIGN=\"LEFT\">" + htmlSzoveg(szoveg) + "</TD>";
}

// The title with the file name and both verdicts, and the legend; a summary (osszegzo) shows
// only the lost ones, so its legend names only them.
void cimEsJelmagyarazat(std::ostream& out, const MagyarazatT& m, const std::string& input_nev,
                        NyelvT nyelv, bool osszegzo) {
  using S = Szoveg;
  const SzovegekT& sz = szovegek(nyelv);
  const std::string cim =
      kitolt(sz[m.elveszett == 0 ? S::kCimMegorzo : S::kCimElveszett],
             {rovidit(fajlNev(nyelv, input_nev), kDotNevMax), itelet(m.elveszett),
              sz[m.vesztesegmentes() ? S::kIgen : S::kNem], std::to_string(m.elveszett),
              std::to_string(m.fuggosegek.size())});
  out << "  label=<<TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"2\">"
      << "<TR><TD COLSPAN=\"10\"><FONT POINT-SIZE=\"16\">" << htmlSzoveg(cim)
      << "</FONT></TD></TR>";
  // A summary with nothing lost draws nothing red, so it has no legend (and no empty row,
  // which Graphviz refuses).
  if (!osszegzo) {
    out << "<TR>" << jel("black", "&#9632;", sz[S::kJelBelul])
        << jel(kKek, "&#9632;", sz[S::kJelLevezetett])
        << jel("red", "&#9632;", sz[S::kJelElveszett])
        << jel("gray40", "&#9633;", sz[S::kJelNemFedett])
        << jel("gray60", "&#183;&#183;&#183;", sz[S::kJelMasolat]) << "</TR>";
  } else if (m.elveszett > 0) {
    out << "<TR>" << jel("red", "&#9632;", sz[S::kJelElveszett]) << "</TR>";
  }
  out << "</TABLE>>;\n";
}

void grafFej(std::ostream& out) {
  out << "digraph decomposition {\n"
      << "  graph [rankdir=LR, labelloc=t, fontname=\"Helvetica\"];\n"
      << "  node [fontname=\"Helvetica\"];\n"
      << "  edge [color=\"gray30\", fontname=\"Helvetica\"];\n";
}

}  // namespace

void kiirDot(std::ostream& out, const MagyarazatT& m, const std::string& input_nev,
             const NezetT& v) {
  const RajzT r(m);
  const ChaseT& c = m.osszekapcsolas;

  // A dependency that holds inside a component is drawn inside its cluster.
  std::vector<std::vector<size_t>> belul(m.vagasok.size());
  for (const size_t i : v.mutatott) {
    if (m.megorzes[i].vagas) belul[*m.megorzes[i].vagas].push_back(i);
  }

  grafFej(out);
  cimEsJelmagyarazat(out, m, input_nev, v.nyelv, false);
  for (size_t k = 0; k < m.vagasok.size(); ++k) {
    std::string cim = elotagSzam("R", k + 1);
    cim += ": ";
    cim += dotLista(m.vagasok[k]);
    out << "  subgraph cluster_" << k + 1 << " {\n"
        << "    label=\"" << dotIdezett(rovidit(cim, kDotCimkeMax)) << "\";\n"
        << "    style=rounded;\n";
    for (const std::string& a : m.vagasok[k]) {
      out << "    " << r.csucs(k, a) << " [label=\"" << dotIdezett(dotNev(a)) << "\"];\n";
    }
    for (const size_t i : belul[k]) doboz(out, m, i, "    ");
    out << "  }\n";
  }
  // Invisible edges from each cluster to the next keep the clusters in input order, left to
  // right; an empty component has no node to hold one and is skipped.
  std::optional<size_t> elozo;
  for (size_t k = 0; k < m.vagasok.size(); ++k) {
    if (m.vagasok[k].empty()) continue;
    if (elozo) {
      out << "  " << r.csucs(*elozo, *m.vagasok[*elozo].begin()) << " -> "
          << r.csucs(k, *m.vagasok[k].begin()) << " [style=invis, weight=10];\n";
    }
    elozo = k;
  }
  for (size_t j = c.sema_meret; j < c.oszlopok.size(); ++j) {
    out << "  u" << j << " [label=\"" << dotIdezett(dotNev(c.oszlopok[j]))
        << "\", style=dashed, color=\"gray40\", fontcolor=\"gray40\"];\n";
  }
  // The copies of one attribute, each joined to the next: k - 1 edges for k copies.
  for (size_t j = 0; j < c.sema_meret; ++j) {
    const auto& l = r.holders[j];
    for (size_t n = 1; n < l.size(); ++n) {
      out << "  " << r.csucs(l[n - 1], c.oszlopok[j]) << " -> " << r.csucs(l[n], c.oszlopok[j])
          << " [dir=none, style=dotted, color=\"gray60\", constraint=false];\n";
    }
  }
  for (const size_t i : v.mutatott) fuggosegElek(out, r, i);
  out << "}\n";
}

namespace {

// s inside a DOT string, broken into lines of about kOsszegzoSor bytes after a ", ": a
// component's names as one long line would make the column of components as wide as a page.
std::string tordelt(const std::string& s) {
  std::string out;
  size_t sor = 0;
  size_t i = 0;
  while (i < s.size()) {
    const size_t vesszo = s.find(", ", i);
    const size_t vege = vesszo == std::string::npos ? s.size() : vesszo + 2;
    if (sor > 0 && sor + (vege - i) > kOsszegzoSor) {
      out.pop_back();  // the space after the comma, which would end the line
      out += "\\n";
      sor = 0;
    }
    out += dotIdezett(s.substr(i, vege - i));
    sor += vege - i;
    i = vege;
  }
  return out;
}

}  // namespace

void kiirOsszegzoDot(std::ostream& out, const MagyarazatT& m, const std::string& input_nev,
                     NyelvT nyelv) {
  const RajzT r(m);
  grafFej(out);
  cimEsJelmagyarazat(out, m, input_nev, nyelv, true);

  // The lost dependencies shown, and the components they start from: those join the first
  // kOsszegzoKomponensMax in the column of components, so that every edge has both ends.
  std::vector<size_t> elveszett;
  for (size_t i = 0; i < m.fuggosegek.size() && elveszett.size() < kOsszegzoElveszettMax; ++i) {
    if (!m.megorzes[i].megorzott) elveszett.push_back(i);
  }
  std::vector<std::optional<size_t>> forras(elveszett.size());
  std::vector<bool> mutatott(m.vagasok.size(), false);
  for (size_t k = 0; k < m.vagasok.size() && k < kOsszegzoKomponensMax; ++k) mutatott[k] = true;
  for (size_t n = 0; n < elveszett.size(); ++n) {
    forras[n] = r.forras(m.fuggosegek[elveszett[n]].left);
    if (forras[n]) mutatott[*forras[n]] = true;
  }

  // A component is one box, its names in its label: the names' own nodes are what makes the
  // full picture too large to lay out.
  size_t rejtett = 0;
  for (size_t k = 0; k < m.vagasok.size(); ++k) {
    if (!mutatott[k]) {
      ++rejtett;
      continue;
    }
    std::string cim = elotagSzam("R", k + 1);
    cim += ": ";
    cim += dotLista(m.vagasok[k]);
    out << "  " << elotagSzam("k", k + 1) << " [label=\""
        << tordelt(rovidit(cim, kOsszegzoCimkeMax)) << "\", shape=box, style=rounded];\n";
  }
  // The components left out, as one box that counts them: the picture says it is not whole.
  if (rejtett > 0) {
    out << "  k0 [label=\"\u2026 (" << rejtett << ")\", shape=box, style=\"rounded,dashed\"];\n";
  }
  // Invisible edges inside one rank keep the column in input order, from the top down; dot
  // would otherwise stack it bottom up.
  out << "  {rank=same;";
  const char* kezdo = " ";
  for (size_t k = 0; k < m.vagasok.size(); ++k) {
    if (!mutatott[k]) continue;
    out << kezdo << elotagSzam("k", k + 1);
    kezdo = " -> ";
  }
  if (rejtett > 0) out << kezdo << "k0";
  out << " [style=invis]}\n";
  for (size_t n = 0; n < elveszett.size(); ++n) {
    const size_t i = elveszett[n];
    doboz(out, m, i, "  ");
    if (forras[n]) {
      out << "  " << elotagSzam("k", *forras[n] + 1) << " -> d" << i + 1
          << " [arrowhead=none, color=\"red\"];\n";
    } else {
      const AttributumSetT& X = m.fuggosegek[i].left;
      out << "  x" << i + 1 << " [label=\""
          << (X.empty() ? std::string("{}") : tordelt(rovidit(dotLista(X), kOsszegzoCimkeMax)))
          << "\", shape=ellipse, style=\"dashed\", color=\"red\"];\n"
          << "  x" << i + 1 << " -> d" << i + 1 << " [arrowhead=none, color=\"red\"];\n";
    }
  }
  if (m.elveszett > elveszett.size()) {
    out << "  d0 [label=\"\u2026 (" << m.elveszett - elveszett.size()
        << ")\", shape=box, style=dashed, color=\"red\", fontcolor=\"red\"];\n";
  }
  out << "}\n";
}

}  // namespace dekompviz::explain
