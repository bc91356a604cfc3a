// explain: the line numbers come from the reader's own echo, so they follow exactly the
// section rules of read_input (blank means spaces only; the first blank line ends the
// components) without a second parser that could drift from it.
#include "explain.h"

#include <algorithm>
#include <sstream>

#include "closure.h"

OlvasasT beolvas(std::istream& input, MagyarazatT& m) {
  std::ostringstream echo;
  const OlvasasT o = read_input(input, m.vagasok, m.F, echo);
  if (o != OlvasasT::kRendben) return o;
  // The echo holds every line followed by '\n'.
  const std::string szoveg = std::move(echo).str();
  bool vagasok_jonnek = true;
  size_t sor = 0;
  for (size_t start = 0; start < szoveg.size();) {
    const size_t end = szoveg.find('\n', start);
    std::string_view line(szoveg.data() + start, end - start);
    if (sor == 0) line = stripBom(line);  // as read_input reads the first line
    ++sor;
    if (isBlank(line)) {
      vagasok_jonnek = false;
    } else {
      (vagasok_jonnek ? m.vagas_sorok : m.fuggoseg_sorok).push_back(sor);
    }
    start = end + 1;
  }
  // The list is newest first: its reverse is the file order.
  m.fuggosegek.clear();
  for (auto it = m.F.rbegin(); it != m.F.rend(); ++it) m.fuggosegek.push_back(&*it);
  return o;
}

void magyaraz(MagyarazatT& m, bool nyommal) {
  // Newest first, like F: reversed in place into file order.
  m.megorzes = megorizReszletesen(m.vagasok, m.F);
  std::reverse(m.megorzes.begin(), m.megorzes.end());
  m.elveszett = 0;
  for (const MegorzesT& e : m.megorzes) m.elveszett += e.megorzott ? 0 : 1;
  m.osszekapcsolas = chase(m.vagasok, m.F, nyommal);  // the whole table only to print it
  m.nyomok.clear();
  if (nyommal) {
    for (const FuggosegT* f : m.fuggosegek) m.nyomok.push_back(nyomoz(m.vagasok, m.F, *f));
  }
}

std::vector<LepesT> nyomoz(const VagasokT& szetvagas, const FuggosegSetT& F, const FuggosegT& f) {
  std::vector<LepesT> lepesek;
  AttributumSetT Z = f.left;
  bool valtozott = true;
  for (size_t menet = 1; valtozott && !MyIsSubSet(f.right, Z); ++menet) {
    valtozott = false;
    for (size_t i = 0; i < szetvagas.size() && !MyIsSubSet(f.right, Z); ++i) {
      LepesT l{menet, i, metszet(Z, szetvagas[i]), {}, {}};
      // The closure of an empty intersection is still taken: a dependency with an empty left
      // side fires on it.
      l.lezart = metszet(lezaras(F, l.kozos), szetvagas[i]);
      for (const std::string& a : l.lezart) {
        if (Z.insert(a).second) l.hozzaadott.insert(a);
      }
      valtozott = valtozott || !l.hozzaadott.empty();
      lepesek.push_back(std::move(l));
    }
  }
  return lepesek;
}
