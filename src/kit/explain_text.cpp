// explain_text: one line per warning, component and dependency, the steps indented under
// their dependency, then the verdicts. Every sentence comes from the language table.
#include "kit/explain_text.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/progress.h"
#include "kit/explain_messages.h"
#include "kit/glossary.h"
#include "kit/names.h"
#include "kit/tableau.h"
#include "kit/warning_text.h"

namespace dekompviz::explain {

namespace {

using S = Szoveg;

std::string szam(size_t n) { return std::to_string(n); }

// The lines of the dependencies a derivation reuses, in the order of its steps. A derivation
// reuses a dependency at most once, and each has a line of its own, so none repeats.
std::vector<size_t> atvettSorok(const ForrasT& forras, const MegorzesT& e) {
  std::vector<size_t> sorok;
  for (const LepesT& l : e.lepesek) {
    if (l.fuggoseg) sorok.push_back(forras.fuggoseg_sorok[*l.fuggoseg]);
  }
  return sorok;
}

// Why a preserved dependency is: the text after its line.
std::string indoklas(const SzovegekT& sz, NyelvT nyelv, const ForrasT& forras, const FuggosegT& f,
                     const MegorzesT& e) {
  // Trivial comes first: a dependency within its own left side holds whatever the components.
  if (trivialis(f)) return sz[S::kTrivialis];
  // This test must precede the walk over the steps, whose sentences speak of a derivation rather
  // than of one component holding the dependency.
  if (e.vagas) return kitolt(sz[S::kBelul], {szam(*e.vagas + 1)});
  std::string nevek;
  size_t komponensek = 0;
  size_t utolso = 0;
  // One pass gathers the list of names, their number and the last index, since the wording is not
  // known until the end. Steps through R2, a reused dependency and R3 give "R2, R3" and a count of
  // 2; utolso matters only when the count is 1, where it is the sole component.
  for (const LepesT& l : e.lepesek) {
    if (l.fuggoseg) continue;
    if (!nevek.empty()) nevek += ", ";
    nevek += komponensNev(l.vagas + 1);
    ++komponensek;
    utolso = l.vagas;
  }
  // Hungarian lists ordinals ("15., 16. sor"); the template adds the last point.
  const std::vector<size_t> sorok = atvettSorok(forras, e);
  std::string sor_lista;
  for (const size_t sor : sorok) {
    if (!sor_lista.empty()) sor_lista += nyelv == NyelvT::kMagyar ? "., " : ", ";
    sor_lista += szam(sor);
  }
  // With no component step there is no sentence to extend, so the line list alone fills a template
  // of its own, singular or plural by the number of lines.
  if (komponensek == 0) {
    return kitolt(sz[sorok.size() == 1 ? S::kCsakAtvettEgy : S::kCsakAtvettTobb], {sor_lista});
  }
  std::string mondat = komponensek == 1 ? kitolt(sz[S::kLevezetettEgy], {szam(utolso + 1)})
                                        : kitolt(sz[S::kLevezetettTobb], {nevek});
  if (sorok.empty()) return mondat;
  // The finished component sentence becomes the first argument of a second template, which appends
  // the reused lines to it.
  return kitolt(sz[sorok.size() == 1 ? S::kAtvettEgy : S::kAtvettTobb], {mondat, sor_lista});
}

// Prints the starting Z, which is the left side, then the logged steps up to the bound, the number
// left out, and a closing line if the dependency is lost.
void nyom(std::ostream& out, const SzovegekT& sz, const ForrasT& forras, const MagyarazatT& m,
          size_t i) {
  const FuggosegT& f = m.fuggosegek[i];
  const MegorzesT& e = m.megorzes[i];
  const FixedArray<ZLepesT>& lepesek = e.naplo;
  // For these two kinds the reason printed on the dependency's own line is complete, so there are
  // no steps to list.
  if (e.megorzott && (trivialis(f) || e.vagas)) return;
  out << "    Z = ";
  irHalmaz(out, f.left);
  out << '\n';
  // A log of 250 steps prints kNyomKorlat = 200 of them, and the line after the loop reports the
  // other 50.
  const size_t n = std::min(lepesek.size(), kNyomKorlat);
  for (size_t k = 0; k < n; ++k) {
    const ZLepesT& l = lepesek[k];
    out << "    ";
    // teljes has to be tested before fuggoseg: such a step has fuggoseg set as well, and in the
    // other order it would be printed as an ordinary reuse.
    if (l.teljes) {
      out << kitolt(sz[S::kLepesTeljes], {szam(forras.fuggoseg_sorok[*l.fuggoseg]),
                                          halmazSzoveg(l.Z_metszet_R), halmazSzoveg(l.hozzaadott)});
    } else if (l.fuggoseg) {
      // A reused dependency is shown with its full left and right sides, while a component step
      // shows only the part of Z within the component.
      const FuggosegT g = m.fuggosegek[*l.fuggoseg];
      out << kitolt(sz[S::kLepesAtvett],
                    {szam(forras.fuggoseg_sorok[*l.fuggoseg]), halmazSzoveg(g.left),
                     halmazSzoveg(g.right), halmazSzoveg(l.hozzaadott)});
    } else {
      out << kitolt(sz[S::kLepes],
                    {szam(l.vagas + 1), halmazSzoveg(l.Z_metszet_R), halmazSzoveg(l.hozzaadott)});
    }
    out << '\n';
  }
  if (n < lepesek.size())
    out << "    " << kitolt(sz[S::kCsonkolt], {szam(lepesek.size() - n)}) << '\n';
  // Follows a shortened log too, because it speaks of the end of the derivation and not of the
  // last step printed.
  if (!e.megorzott) out << "    " << sz[S::kNincsTobb] << '\n';
}

void chaseLepesek(std::ostream& out, const SzovegekT& sz, const ForrasT& forras,
                  const MagyarazatT& m) {
  // An empty log prints nothing, not even the heading.
  if (m.chase_naplo.lepesek.empty()) return;
  out << sz[S::kChaseLepesek] << '\n';
  for (const EgyenlitesT& e : egyenlitesek(m)) {
    const FuggosegT& f = m.fuggosegek[e.fuggoseg];
    // f.left fills two places, once inside the dependency and once as the X on which the two rows
    // agree. The last argument is e.Y, what this step equated, rather than f.right. Rows are
    // stored from 0 and printed from 1.
    out << "  "
        << kitolt(sz[S::kChaseLepes],
                  {szam(forras.fuggoseg_sorok[e.fuggoseg]),
                   halmazSzoveg(f.left) + " -> " + halmazSzoveg(f.right), szam(e.sor1 + 1),
                   szam(e.sor2 + 1), halmazSzoveg(f.left), halmazSzoveg(e.Y)})
        << '\n';
  }
  if (m.chase_naplo.kihagyott > 0) {
    out << "  " << kitolt(sz[S::kCsonkolt], {szam(m.chase_naplo.kihagyott)}) << '\n';
  }
}

// "yes (chase: row 2 becomes all a)" or "no (...)": the chase over the components' union.
std::string chaseItelet(const SzovegekT& sz, const ChaseT& c) {
  return c.teljes_sor ? kitolt(sz[S::kChaseIgen], {szam(*c.teljes_sor + 1)})
                      : std::string(sz[S::kChaseNem]);
}

// When the components cover every name, the verdict is one line. Otherwise the first line names
// what is not covered, and a second gives the chase's result for the union alone, so that result
// is not mistaken for the answer about the whole schema.
void osszekapcsolas(std::ostream& out, const SzovegekT& sz, const MagyarazatT& m) {
  const ChaseT& c = m.osszekapcsolas;
  if (m.lefedi()) {
    out << sz[S::kVesztesegmentes] << chaseItelet(sz, c) << '\n';
    return;
  }
  // Columns past sema_meret are not part of the union, so they are kept out of the printed set.
  const std::span<const std::string_view> unio(c.oszlopok.data(), c.sema_meret);
  out << sz[S::kVesztesegmentes];
  kitoltKi(out, sz[S::kNemFedi], {halmazIro(c.nem_fedett)});
  out << '\n' << "  ";
  kitoltKi(out, sz[S::kUnioFolott], {halmazIro(unio)});
  out << chaseItelet(sz, c) << '\n';
}

}  // namespace

void kiirSzoveg(std::ostream& out, const ForrasT& forras, const MagyarazatT& m, const NezetT& v) {
  const SzovegekT& sz = szovegek(v.nyelv);
  if (v.figyelmeztetesekkel) kiirFigyelmeztetesek(out, v.nyelv, forras.figyelmeztetesek, v.sor);
  out << sz[S::kKomponensek] << '\n';
  for (size_t i = 0; i < m.vagasok.size(); ++i) {
    out << "  " << kitolt(sz[S::kKomponens], {szam(i + 1), szam(forras.vagas_sorok[i])}) << ": ";
    irHalmaz(out, m.vagasok[i]);
    out << '\n';
  }
  // The heading depends on the sizes, not on whether a filter was given: 3 selected of 12 prints
  // the selection heading with both numbers, while a filter that keeps all 12 prints the plain
  // one.
  out << '\n'
      << (v.mutatott.size() == m.fuggosegek.size()
              ? std::string(sz[S::kFuggosegek])
              : kitolt(sz[S::kMutatott], {szam(v.mutatott.size()), szam(m.fuggosegek.size())}))
      << '\n';
  for (const size_t i : v.mutatott) {
    progress::advance();
    const FuggosegT& f = m.fuggosegek[i];
    out << "  " << sorSzoveg(v.nyelv, forras.fuggoseg_sorok[i]) << ": ";
    irHalmaz(out, f.left);
    out << " -> ";
    irHalmaz(out, f.right);
    out << "  ";
    const MegorzesT& e = m.megorzes[i];
    if (e.megorzott) {
      out << indoklas(sz, v.nyelv, forras, f, e);
    } else {
      // veszteseg is dereferenced only for a dependency that is not preserved; indoklas covers the
      // others and never reads it.
      kitoltKi(out, sz[S::kElveszett],
               {halmazIro(e.veszteseg->Z), halmazIro(e.veszteseg->hianyzik)});
    }
    out << '\n';
    if (v.nyommal) nyom(out, sz, forras, m, i);
  }
  // The counts come from m and not from v.mutatott, so a narrower selection leaves the verdict
  // unchanged.
  out << '\n'
      << kitolt(sz[m.elveszett == 0 ? S::kMegorzoIgen : S::kMegorzoNem],
                {itelet(m.elveszett), szam(m.elveszett), szam(m.fuggosegek.size())})
      << '\n';
  osszekapcsolas(out, sz, m);
  if (!v.nyommal) return;
  chaseLepesek(out, sz, forras, m);
  // Asks the chase's own verdict, as the JSON report does, so a successful chase prints no tableau
  // even when some names are uncovered.
  if (!m.osszekapcsolas.vesztesegmentes()) kiirTablo(out, v.nyelv, m.osszekapcsolas);
}

}  // namespace dekompviz::explain
