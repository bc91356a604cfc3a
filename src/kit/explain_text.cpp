// explain_text: one line per warning, component and dependency, the steps indented under
// their dependency, then the verdicts. Every sentence comes from the language table.
#include "kit/explain_text.h"

#include <algorithm>
#include <string>

#include "kit/explain_messages.h"
#include "kit/names.h"
#include "kit/warning_text.h"

namespace dekompviz::explain {

namespace {

std::string indoklas(const SzovegekT& sz, const FuggosegT& f, const MegorzesT& e) {
  if (!e.megorzott)
    return sz.elveszett(halmazSzoveg(e.veszteseg->Z), halmazSzoveg(e.veszteseg->hianyzik));
  // Trivial comes first: a dependency within its own left side holds whatever the components.
  if (trivialis(f)) return sz.trivialis;
  if (e.vagas) return sz.belul(*e.vagas + 1);
  return sz.levezetett({e.lepesek.begin(), e.lepesek.size()});
}

void nyom(std::ostream& out, const SzovegekT& sz, const FuggosegT& f, const MegorzesT& e) {
  const FixedArray<ZLepesT>& lepesek = e.naplo;
  if (e.megorzott && (trivialis(f) || e.vagas)) return;
  out << "    Z = " << halmazSzoveg(f.left) << '\n';
  const size_t n = std::min(lepesek.size(), kNyomKorlat);
  for (size_t i = 0; i < n; ++i) {
    const ZLepesT& l = lepesek[i];
    out << "    " << sz.lepes(l.vagas + 1, halmazSzoveg(l.Z_metszet_R), halmazSzoveg(l.hozzaadott))
        << '\n';
  }
  if (n < lepesek.size()) out << "    " << sz.csonkolt(lepesek.size() - n) << '\n';
  if (!e.megorzott) out << "    " << sz.nincs_tobb << '\n';
}

// The tableau with a column per attribute, each as wide as its widest entry (in bytes, which
// is the width for ASCII names), two spaces apart.
void tabla(std::ostream& out, const SzovegekT& sz, const ChaseT& c) {
  const auto jel = [](size_t s) { return s == 0 ? std::string("a") : elotagSzam("b", s); };
  std::vector<std::vector<std::string>> cellak{{""}};
  for (const std::string& o : c.oszlopok) cellak[0].push_back(megjelenit(o));
  const size_t sorok = std::min(c.sorok, kTablaKorlat);
  for (size_t r = 0; r < sorok; ++r) {
    cellak.push_back({sz.tabla_sor(r + 1)});
    for (size_t j = 0; j < c.oszlopok.size(); ++j)
      cellak.back().push_back(jel(dekompviz::jel(c, r, j)));
  }
  std::vector<size_t> szeles(cellak[0].size(), 0);
  for (const auto& sor : cellak) {
    for (size_t j = 0; j < sor.size(); ++j) szeles[j] = std::max(szeles[j], sor[j].size());
  }
  out << sz.tabla << '\n';
  for (const auto& sor : cellak) {
    std::string line = " ";
    for (size_t j = 0; j < sor.size(); ++j) {
      line += " " + sor[j] + std::string(szeles[j] - sor[j].size() + 1, ' ');
    }
    out << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
  }
  if (sorok < c.sorok) out << "  " << sz.tabla_csonkolt(c.sorok - sorok) << '\n';
}

void chaseLepesek(std::ostream& out, const SzovegekT& sz, const ForrasT& forras,
                  const MagyarazatT& m) {
  if (m.chase_naplo.lepesek.empty()) return;
  out << sz.chase_lepesek << '\n';
  for (const EgyenlitesT& e : egyenlitesek(m)) {
    const FuggosegT& f = m.fuggosegek[e.fuggoseg];
    out << "  "
        << sz.chase_lepes(forras.fuggoseg_sorok[e.fuggoseg],
                          halmazSzoveg(f.left) + " -> " + halmazSzoveg(f.right), e.sor1 + 1,
                          e.sor2 + 1, halmazSzoveg(f.left), halmazSzoveg(e.Y))
        << '\n';
  }
  if (m.chase_naplo.kihagyott > 0) out << "  " << sz.csonkolt(m.chase_naplo.kihagyott) << '\n';
}

void osszekapcsolas(std::ostream& out, const SzovegekT& sz, const MagyarazatT& m) {
  const ChaseT& c = m.osszekapcsolas;
  if (m.lefedi()) {
    out << sz.vesztesegmentes << sz.chase(c.teljes_sor) << '\n';
    return;
  }
  const AttributumSetT unio(c.oszlopok.begin(),
                            c.oszlopok.begin() + static_cast<std::ptrdiff_t>(c.sema_meret));
  out << sz.vesztesegmentes << sz.nem_fedi(halmazSzoveg(c.nem_fedett)) << '\n'
      << "  " << sz.unio_folott(halmazSzoveg(unio)) << sz.chase(c.teljes_sor) << '\n';
}

}  // namespace

void kiirSzoveg(std::ostream& out, const ForrasT& forras, const MagyarazatT& m, const NezetT& v) {
  const SzovegekT& sz = szovegek(v.nyelv);
  if (v.figyelmeztetesekkel) kiirFigyelmeztetesek(out, v.nyelv, forras.figyelmeztetesek, v.sor);
  out << sz.komponensek << '\n';
  for (size_t i = 0; i < m.vagasok.size(); ++i) {
    out << "  " << sz.komponens(i + 1, forras.vagas_sorok[i]) << ": " << halmazSzoveg(m.vagasok[i])
        << '\n';
  }
  out << '\n'
      << (v.mutatott.size() == m.fuggosegek.size()
              ? std::string(sz.fuggosegek)
              : sz.mutatott(v.mutatott.size(), m.fuggosegek.size()))
      << '\n';
  for (const size_t i : v.mutatott) {
    const FuggosegT& f = m.fuggosegek[i];
    out << "  " << sz.sor(forras.fuggoseg_sorok[i]) << ": " << halmazSzoveg(f.left) << " -> "
        << halmazSzoveg(f.right) << "  " << indoklas(sz, f, m.megorzes[i]) << '\n';
    if (v.nyommal) nyom(out, sz, f, m.megorzes[i]);
  }
  out << '\n' << sz.megorzo(m.elveszett, m.fuggosegek.size()) << '\n';
  osszekapcsolas(out, sz, m);
  if (!v.nyommal) return;
  chaseLepesek(out, sz, forras, m);
  if (!m.osszekapcsolas.vesztesegmentes()) tabla(out, sz, m.osszekapcsolas);
}

}  // namespace dekompviz::explain
