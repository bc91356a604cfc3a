// explain_text: one line per component and per dependency, the steps indented under their
// dependency, then the two verdicts.
#include "explain_text.h"

#include <algorithm>
#include <string>

#include "listing.h"

namespace {

void halmaz(std::ostream& out, const AttributumSetT& s) {
  if (s.empty()) {
    out << "{}";
  } else {
    kiirAttributumSet(out, s);
  }
}

// Writes component indices counted from 1: {0, 2} gives "1, 3".
void komponensek(std::ostream& out, const std::vector<size_t>& v) {
  for (size_t i = 0; i < v.size(); ++i) out << (i ? ", " : "") << v[i] + 1;
}

// Tests the lost case first, since Z and hianyzik explain only that one. vagas is dereferenced
// only after it is known to be set.
void indoklas(std::ostream& out, const MegorzesT& e) {
  if (!e.megorzott) {
    out << "lost: the components reach Z = ";
    halmaz(out, e.Z);
    out << " from its left side; missing ";
    halmaz(out, e.hianyzik);
  } else if (e.vagas) {
    out << "preserved: inside component " << *e.vagas + 1;
  } else if (e.lepesek.empty()) {
    out << "preserved: its right side lies within its left side";
  } else {
    // The plural follows the number of steps: {1} reads "across component 2", {0, 2} reads "across
    // components 1, 3".
    out << "preserved: derived across component" << (e.lepesek.size() > 1 ? "s " : " ");
    komponensek(out, e.lepesek);
  }
}

// In the printed formulas "n" stands for intersection and "+" for the closure of a set of
// attributes.
void lepes(std::ostream& out, const LepesT& l) {
  const size_t k = l.vagas + 1;
  out << "    pass " << l.menet << ", component " << k << ": Z n R" << k << " = ";
  halmaz(out, l.kozos);
  out << "  (Z n R" << k << ")+ n R" << k << " = ";
  halmaz(out, l.lezart);
  out << "  adds ";
  halmaz(out, l.hozzaadott);
  out << '\n';
}

// The tableau with a column per attribute, each as wide as its widest entry, two spaces apart.
void tabla(std::ostream& out, const ChaseT& c) {
  // Inside this function the plain name jel means this lambda, which formats a symbol; the cell
  // lookup below therefore needs the :: prefix.
  const auto jel = [](size_t s) { return s == 0 ? std::string("a") : elotagSzam("b", s); };
  // Row 0 is the heading; its empty first cell stands above the row labels.
  std::vector<std::vector<std::string>> cellak{{""}};
  for (const std::string& o : c.oszlopok) cellak[0].push_back(o);
  for (size_t r = 0; r < c.sorok; ++r) {
    cellak.push_back({elotagSzam("row ", r + 1)});
    for (size_t j = 0; j < c.oszlopok.size(); ++j) cellak.back().push_back(jel(::jel(c, r, j)));
  }
  // Widths are taken in bytes over the heading and all rows, so the subtraction in the padding
  // below cannot go under zero.
  std::vector<size_t> szeles(cellak[0].size(), 0);
  for (const auto& sor : cellak) {
    for (size_t j = 0; j < sor.size(); ++j) szeles[j] = std::max(szeles[j], sor[j].size());
  }
  out << "Final tableau (a: in the component; bN: the symbol of row N):\n";
  for (const auto& sor : cellak) {
    std::string line = " ";
    for (size_t j = 0; j < sor.size(); ++j) {
      // One space before the entry and at least one after it make the gap of two. In a column of
      // width 5, "b3" is followed by 5 - 2 + 1 = 4 spaces.
      line += " " + sor[j] + std::string(szeles[j] - sor[j].size() + 1, ' ');
    }
    // Cuts the trailing padding. On a line of spaces only, the search returns npos, and npos + 1
    // wraps to 0, which leaves an empty line.
    out << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
  }
}

}  // namespace

// Verdicts and line numbers are matched to components and dependencies by index alone, so those
// lists must have equal lengths and the same order.
void kiirSzoveg(std::ostream& out, const MagyarazatT& m, bool nyommal) {
  out << "Components:\n";
  for (size_t i = 0; i < m.vagasok.size(); ++i) {
    out << "  component " << i + 1 << " (line " << m.vagas_sorok[i] << "): ";
    halmaz(out, m.vagasok[i]);
    out << '\n';
  }
  out << "\nDependencies:\n";
  for (size_t i = 0; i < m.fuggosegek.size(); ++i) {
    const FuggosegT& f = *m.fuggosegek[i];
    out << "  line " << m.fuggoseg_sorok[i] << ": ";
    kiirAttributumSet(out, f.left);
    out << " -> ";
    kiirAttributumSet(out, f.right);
    out << "  ";
    indoklas(out, m.megorzes[i]);
    out << '\n';
    if (nyommal) {
      // The trace opens with the value of Z before any step, which is the left side itself.
      out << "    Z = ";
      halmaz(out, f.left);
      out << '\n';
      for (const LepesT& l : m.nyomok[i]) lepes(out, l);
    }
  }
  out << '\n';
  if (m.elveszett == 0) {
    out << "Dependency-preserving: yes\n";
  } else {
    out << "Dependency-preserving: no (" << m.elveszett << " of " << m.fuggosegek.size()
        << " dependencies lost)\n";
  }
  const ChaseT& c = m.osszekapcsolas;
  if (!c.nem_fedett.empty()) {
    out << "Not covered by any component: ";
    kiirAttributumSet(out, c.nem_fedett);
    out << '\n';
  }
  if (c.vesztesegmentes()) {
    // The dereference relies on vesztesegmentes() being true only when teljes_sor is set.
    out << "Lossless join: yes (chase: row " << *c.teljes_sor + 1 << " becomes all a)\n";
  } else {
    out << "Lossless join: no (chase: no row becomes all a)\n";
    if (nyommal) tabla(out, c);
  }
}
