// explain_dot: node names are generated (c<component>_<column>, u<column>, d<dependency>), so
// an attribute name never has to be a DOT identifier; names appear only in quoted labels.
#include "explain_dot.h"

#include <cstdio>
#include <unordered_map>

#include "explain_json.h"

namespace {

// Gives c as the text \\xNN with two backslashes, because DOT reads a doubled backslash in a
// quoted label as one; byte 0x0A comes out as \\x0A and is drawn as \x0A. That is five characters
// and the terminator, so the buffer of 8 is enough.
std::string hex(unsigned char c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\\\x%02X", c);
  return buf;
}

}  // namespace

std::string dotCimke(std::string_view nev) {
  // jsonNev already singles out the bytes that are not UTF-8: they come back as U+F7XX.
  const std::string u = jsonNev(nev);
  std::string out;
  for (size_t i = 0; i < u.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(u[i]);
    // U+F700 to U+F7FF are encoded as EF 9C 80 to EF 9F BF, so the mask accepts second bytes 9C to
    // 9F. The low two bits of the second byte and the low six of the third give the original byte
    // back: EF 9F BF gives (3 << 6) | 0x3F = 0xFF.
    if (c == 0xEF && i + 2 < u.size() && (static_cast<unsigned char>(u[i + 1]) & 0xFC) == 0x9C) {
      const unsigned char b1 = static_cast<unsigned char>(u[i + 1]);
      const unsigned char b2 = static_cast<unsigned char>(u[i + 2]);
      out += hex(static_cast<unsigned char>(((b1 & 0x03) << 6) | (b2 & 0x3F)));
      i += 2;
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      out += hex(c);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

void kiirDot(std::ostream& out, const MagyarazatT& m) {
  const ChaseT& c = m.osszekapcsolas;
  // The keys are views into c.oszlopok, so the map is usable only while m is alive and unchanged.
  std::unordered_map<std::string_view, size_t> oszlop;
  for (size_t j = 0; j < c.oszlopok.size(); ++j) oszlop[c.oszlopok[j]] = j;
  // The first component that holds each schema column.
  std::vector<size_t> elso(c.oszlopok.size(), m.vagasok.size());
  // Walks the components from last to first, so the lowest index is written last and stays. A
  // column that no component holds keeps the starting value, which is no valid component index.
  for (size_t i = m.vagasok.size(); i-- > 0;) {
    for (const std::string& a : m.vagasok[i]) elso[oszlop.at(a)] = i;
  }

  // A dependency that holds inside a component is drawn inside its cluster.
  std::vector<std::vector<size_t>> belul(m.vagasok.size());
  for (size_t i = 0; i < m.megorzes.size(); ++i) {
    if (m.megorzes[i].vagas) belul[*m.megorzes[i].vagas].push_back(i);
  }
  // Graphviz places a node in the cluster whose braces hold its statement, so where this is called
  // decides where the box is drawn.
  const auto fuggosegCsucs = [&](size_t i, const char* behuzas) {
    out << behuzas << "d" << i + 1 << " [label=\"line " << m.fuggoseg_sorok[i]
        << "\", shape=box, fontsize=10"
        << (m.megorzes[i].megorzott ? "" : ", color=red, fontcolor=red") << "];\n";
  };

  out << "digraph decomposition {\n"
      << "  graph [rankdir=LR, fontname=\"Helvetica\"];\n"
      << "  node [fontname=\"Helvetica\"];\n"
      << "  edge [color=\"gray30\"];\n";
  for (size_t i = 0; i < m.vagasok.size(); ++i) {
    out << "  subgraph cluster_" << i + 1 << " {\n"
        << "    label=\"component " << i + 1 << " (line " << m.vagas_sorok[i] << ")\";\n"
        << "    style=rounded;\n";
    for (const std::string& a : m.vagasok[i]) {
      out << "    c" << i + 1 << "_" << oszlop.at(a) << " [label=\"" << dotCimke(a)
          << "\", shape=ellipse];\n";
    }
    for (const size_t d : belul[i]) fuggosegCsucs(d, "    ");
    out << "  }\n";
  }
  for (size_t j = c.sema_meret; j < c.oszlopok.size(); ++j) {
    out << "  u" << j << " [label=\"" << dotCimke(c.oszlopok[j])
        << "\", shape=ellipse, style=dashed];\n";
  }

  for (size_t i = 0; i < m.fuggosegek.size(); ++i) {
    const MegorzesT& e = m.megorzes[i];
    // Columns from sema_meret on have no cluster node, so they must be sent to their u node before
    // elso is used. For column 2, held by components 0 and 1, a dependency inside component 1 uses
    // c2_2, and one inside no component uses c1_2.
    const auto csucs = [&](const std::string& a) {
      const size_t j = oszlop.at(a);
      if (j >= c.sema_meret) return elotagSzam("u", j);
      const size_t k = e.vagas ? *e.vagas : elso[j];
      return elotagSzam(elotagSzam("c", k + 1) + "_", j);
    };
    // Dependencies inside a component already got their node in its cluster.
    if (!e.vagas) fuggosegCsucs(i, "  ");
    for (const std::string& a : m.fuggosegek[i]->left) {
      out << "  " << csucs(a) << " -> d" << i + 1 << " [arrowhead=none"
          << (e.megorzott ? "" : ", color=red") << "];\n";
    }
    for (const std::string& a : m.fuggosegek[i]->right) {
      out << "  d" << i + 1 << " -> " << csucs(a);
      if (!e.megorzott) out << " [color=red]";
      out << ";\n";
    }
  }
  out << "}\n";
}
