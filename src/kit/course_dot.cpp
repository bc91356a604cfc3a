// course_dot: the Graphviz pictures. See the header.
#include "kit/course_dot.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/cover.h"
#include "kit/course_text.h"
#include "kit/dot_writer.h"

namespace dekompviz::course {

namespace {

// Writes one analysis result to a stream as Graphviz source. kiirDot picks the result that j holds
// and passes it to one of two drawers: graf writes a directed graph of attributes and
// dependencies, szintezis an undirected graph of components and the names they share. Node
// identifiers are built from numeric ids (a, d or c plus a number), so a name from the input
// appears only inside a quoted label and cannot clash with another node.
void graf(std::ostream& out, const JelentesT& j, const std::vector<IdFuggosegT>& F,
          const IdSet& kiemelt, const std::string& cim) {
  out << "digraph course {\n  rankdir=LR;\n  label=" << dotString(rovidit(cim, kDotCimkeMax))
      << ";\n  labelloc=t;\n"
      << "  node [shape=ellipse];\n";
  for (AttrId a = 0; a < j.sema.n; ++a) {
    out << "  a" << a << " [label=" << dotString(dotNev(j.sema.nevek[a]));
    // The binary search relies on kiemelt being in ascending id order; an empty set fills nothing.
    if (std::binary_search(kiemelt.begin(), kiemelt.end(), a)) {
      out << ", style=filled, fillcolor=lightblue";
    }
    out << "];\n";
  }
  for (size_t d = 0; d < F.size(); ++d) {
    // The point joins a whole left side: for {0,1} -> {2} as dependency 0 the edges are a0 -> d0,
    // a1 -> d0 and d0 -> a2, so it does not read as two separate dependencies.
    out << "  d" << d << " [shape=point];\n";
    for (const AttrId a : F[d].X) out << "  a" << a << " -> d" << d << " [arrowhead=none];\n";
    for (const AttrId a : F[d].Y) out << "  d" << d << " -> a" << a << ";\n";
  }
  out << "}\n";
}

void szintezis(std::ostream& out, const JelentesT& j, const SzintezisT& s, const char* cim) {
  out << "graph course {\n  label=" << dotString(cim) << ";\n  labelloc=t;\n  node [shape=box];\n";
  for (size_t i = 0; i < s.vagasok.size(); ++i) {
    std::string cimke = elotagSzam("R", i + 1);
    cimke += ": ";
    cimke += dotLista(nevek(j.sema, s.vagasok[i]));
    out << "  c" << i + 1 << " [label=" << dotString(rovidit(cimke, kDotCimkeMax));
    // An added key component is taken to be the last one: with three components and
    // kulcs_hozzaadva set, only c3 is dashed.
    if (s.kulcs_hozzaadva && i + 1 == s.vagasok.size()) out << ", style=dashed";
    out << "];\n";
  }
  // A name that two or more components hold is a node of its own, joined to each of them: an
  // edge per pair of components would grow with the square of the decomposition (one name held
  // by every component joins every pair).
  std::vector<std::uint32_t> holders(j.sema.n, 0);
  for (const IdSet& C : s.vagasok) {
    for (const AttrId a : C) ++holders[a];
  }
  for (AttrId a = 0; a < j.sema.n; ++a) {
    if (holders[a] < 2) continue;
    out << "  a" << a << " [shape=ellipse, label=" << dotString(dotNev(j.sema.nevek[a])) << "];\n";
  }
  for (size_t i = 0; i < s.vagasok.size(); ++i) {
    for (const AttrId a : s.vagasok[i]) {
      if (holders[a] >= 2) out << "  c" << i + 1 << " -- a" << a << ";\n";
    }
  }
  out << "}\n";
}

}  // namespace

// The first matching branch wins, and nothing is written when none matches.
void kiirDot(std::ostream& out, const JelentesT& j) {
  if (j.lezaras) {
    graf(out, j, j.sema.F, j.lezaras->zart,
         halmazSzoveg(j.sema, j.lezaras->X) + "+ = " + halmazSzoveg(j.sema, j.lezaras->zart));
  } else if (j.keres.fedes) {
    graf(out, j, j.fedes, {}, "minimal cover");
  } else if (j.kulcsok) {
    std::string cim = "keys:";
    for (const IdSet& K : j.kulcsok->kulcsok) {
      cim += ' ';
      cim += halmazSzoveg(j.sema, K);
    }
    if (j.kulcsok->korlatos) cim += " ...";
    // The keys are drawn over a merged minimal cover computed here, not over F as given, unlike
    // the closure picture above.
    graf(out, j, osszevon(minimalisFedes(j.sema.F, j.sema.n)), j.kulcsok->elsodleges, cim);
  } else if (j.szintezis3) {
    szintezis(out, j, *j.szintezis3, "3NF synthesis");
  } else if (j.bontas) {
    szintezis(out, j, *j.bontas, "BCNF decomposition");
  }
}

}  // namespace dekompviz::course
