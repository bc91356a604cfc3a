// course_text: the text report. See the header.
#include "kit/course_text.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "kit/course_messages.h"
#include "kit/glossary.h"
#include "kit/names.h"
#include "kit/tableau.h"

namespace dekompviz::course {

namespace {

// Goes through nevLista, the display form, where nyersNevsor copies the bytes as they are: this
// one is for messages, that one for text meant to be read back as input.
std::string nevsor(const SemaT& sema, const IdSet& ids) { return nevLista(nevek(sema, ids)); }

// The names of ids as the file has them, separated by ", ": dekompviz input.
std::string nyersNevsor(const SemaT& sema, const IdSet& ids) {
  std::string t;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) t += ", ";
    t += sema.nevek[ids[i]];
  }
  return t;
}

// The same written to out.
void irNyersNevsor(std::ostream& out, const SemaT& sema, const IdSet& ids) {
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) out << ", ";
    out << sema.nevek[ids[i]];
  }
}

// bemenetkent(sema, s) written to out with every line that is not empty indented by two
// spaces, as kiirBehuzva writes it, without building the text. A component line is empty only
// for an empty component or one whose single name is empty.
void irBemenetkentBehuzva(std::ostream& out, const SemaT& sema, const SzintezisT& s) {
  for (const IdSet& C : s.vagasok) {
    // Two or more names leave at least ", " on the line even when the names are empty, so just the
    // one-name and no-name cases need a test. kiirBehuzva gets the same answer by looking at the
    // finished line, and both must agree.
    if (C.size() > 1 || (C.size() == 1 && !sema.nevek[C[0]].empty())) out << "  ";
    irNyersNevsor(out, sema, C);
    out << '\n';
  }
  out << '\n';
  for (const IdFuggosegT& f : s.F) {
    // A dependency line holds at least "-> ", so it is indented without a test. With an empty left
    // side it starts at the arrow: "  -> B".
    out << "  ";
    if (!f.X.empty()) {
      irNyersNevsor(out, sema, f.X);
      out << ' ';
    }
    out << "-> ";
    irNyersNevsor(out, sema, f.Y);
    out << '\n';
  }
}

std::string szam(size_t n) { return std::to_string(n); }

// Needs j.lezaras to be set, which kiirSzoveg tests before the call. The trace is printed for
// nyommal alone. Its numbers count from 1 while s.g indexes j.sema.F from 0: with F = A -> B, B ->
// C and X = {A}, the first step has s.g = 0 and prints as step 1, dependency 1, adding {B}.
void lezaras(std::ostream& out, const JelentesT& j, const SzovegekT& sz) {
  const LezarasJelentesT& l = *j.lezaras;
  irHalmaz(out, nevek(j.sema, l.X));
  out << "+ = ";
  irHalmaz(out, nevek(j.sema, l.zart));
  out << '\n';
  if (!l.nyommal) return;
  out << kitolt(sz[Szoveg::kClosureStart], {halmazSzoveg(j.sema, l.X)}) << '\n';
  for (size_t i = 0; i < l.lepesek.size(); ++i) {
    const ZarLepesT& s = l.lepesek[i];
    out << kitolt(sz[Szoveg::kClosureStep],
                  {szam(i + 1), szam(s.g + 1), fuggosegSzoveg(j.sema, j.sema.F[s.g]),
                   halmazSzoveg(j.sema, s.uj)})
        << '\n';
  }
}

// An empty cover still gets its heading, with the count 0, and no lines under it.
void fedes(std::ostream& out, const JelentesT& j, const SzovegekT& sz) {
  out << kitolt(j.keres.osszevon ? sz[Szoveg::kCoverMergedHead] : sz[Szoveg::kCoverHead],
                {szam(j.fedes.size())})
      << '\n';
  for (const IdFuggosegT& f : j.fedes) {
    out << "  ";
    irFuggoseg(out, j.sema, f);
    out << '\n';
  }
}

void kulcsok(std::ostream& out, const JelentesT& j, const SzovegekT& sz) {
  const KulcsokT& k = *j.kulcsok;
  out << kitolt(sz[Szoveg::kKeysHead], {szam(k.kulcsok.size())}) << '\n';
  for (const IdSet& K : k.kulcsok) {
    out << "  ";
    irHalmaz(out, nevek(j.sema, K));
    out << '\n';
  }
  const std::vector<std::string_view> elsodleges = nevek(j.sema, k.elsodleges);
  kitoltKi(out, sz[Szoveg::kPrime], {halmazIro(elsodleges)});
  out << '\n';
  // Repeats the count of the heading on purpose: when korlatos is set, it tells how many keys the
  // capped search gave, not how many the schema has.
  if (k.korlatos) out << kitolt(sz[Szoveg::kKeysCapped], {szam(k.kulcsok.size())}) << '\n';
}

// One section for each entry of j.normal. The component's number is the entry's position plus 1,
// so j.normal has to keep the order of the components for R1 to mean the first one. A schema
// without components gets the heading for the whole of R instead.
void normalFormak(std::ostream& out, const JelentesT& j, const SzovegekT& sz) {
  for (size_t i = 0; i < j.normal.size(); ++i) {
    const NormalFormT& nf = j.normal[i];
    const VetitesT& v = nf.vetites;
    if (i > 0) out << '\n';
    const std::vector<std::string_view> R = nevek(j.sema, v.R);
    if (j.sema.vagasok.empty()) {
      kitoltKi(out, sz[Szoveg::kWhole], {halmazIro(R)});
    } else {
      const std::string sorszam = szam(i + 1);
      kitoltKi(out, sz[Szoveg::kComponent], {szovegIro(sorszam), halmazIro(R)});
    }
    out << '\n';
    // Bounded, single closures may still have decided the keys, the form or a violation.
    const bool dontott =
        nf.kulcsok_ismertek || nf.forma != NormalFormaT::kUnknown || nf.bcnf_tanu.has_value();
    // Two limits can stop the work, and each has its own line. If the cover was stopped, its
    // dependencies are counted but not listed, since the list would be partial. If the cover is
    // complete but the later search was stopped, the list is printed first and the sets visited
    // after it.
    if (v.fedes_korlatos) {
      out << kitolt(sz[dontott ? Szoveg::kCoverBoundedPart : Szoveg::kCoverBounded],
                    {szam(v.talalt), szam(v.fedes_keret)})
          << '\n';
      // Nothing more is known about this entry, so its section ends here. The blank line between
      // sections is written at the top of the next pass, so skipping the rest does not lose it.
      if (!dontott) continue;
    } else {
      out << kitolt(sz[Szoveg::kDepsHead], {szam(v.G.size())}) << '\n';
      for (const IdFuggosegT& f : v.G) {
        out << "    ";
        irFuggoseg(out, j.sema, f);
        out << '\n';
      }
      if (v.korlatos) {
        out << kitolt(sz[dontott ? Szoveg::kBoundedPart : Szoveg::kBounded],
                      {szam(v.meglatogatott), szam(v.szint)})
            << '\n';
        if (!dontott) continue;
      }
    }
    if (!nf.kulcsok_ismertek) {
      out << sz[Szoveg::kKeysUnknown] << '\n';
    } else {
      const std::string darab = szam(v.kulcsok.size());
      // Handed to kitoltKi as a writer, so a long list of keys goes straight to the stream at its
      // place in the template rather than through one large string.
      const auto kulcsok = [&](std::ostream& o) {
        for (size_t k = 0; k < v.kulcsok.size(); ++k) {
          if (k > 0) o << ", ";
          irHalmaz(o, nevek(j.sema, v.kulcsok[k]));
        }
      };
      kitoltKi(out, sz[Szoveg::kKeysLine], {szovegIro(darab), kulcsok});
      out << '\n';
      const std::vector<std::string_view> elsodleges = nevek(j.sema, nf.elsodleges);
      kitoltKi(out, sz[Szoveg::kPrimeLine], {halmazIro(elsodleges)});
      out << '\n';
    }
    // The 3NF witness is asked before the BCNF one because it says more: what violates 3NF
    // violates BCNF too. With A -> B and B -> C on {A, B, C}, the key is {A} and B -> C breaks
    // both, so an undecided form is reported as not 3NF, with 2NF left open, and not merely as not
    // BCNF.
    if (nf.forma != NormalFormaT::kUnknown) {
      out << kitolt(sz[Szoveg::kNf], {normalFormaNev(nf.forma)}) << '\n';
    } else if (nf.nf3_tanu) {
      out << kitolt(sz[Szoveg::kNfPartial], {"3NF", "2NF"}) << '\n';
    } else if (nf.bcnf_tanu) {
      out << kitolt(sz[Szoveg::kNfPartial], {"BCNF", "3NF"}) << '\n';
    } else {
      out << sz[Szoveg::kNfUnknown] << '\n';
    }
    // Serves two templates with one list of values: dependency, left side, right side. A change in
    // their order has to suit both. An absent witness prints nothing, so the calls below need no
    // test of their own.
    const auto tanu = [&](const std::optional<IdFuggosegT>& f, const char* tmpl) {
      if (!f) return;
      out << kitolt(tmpl,
                    {fuggosegSzoveg(j.sema, *f), halmazSzoveg(j.sema, f->X), nevsor(j.sema, f->Y)})
          << '\n';
    };
    tanu(nf.bcnf_tanu, sz[Szoveg::kNotBcnf]);
    tanu(nf.nf3_tanu, sz[Szoveg::kNot3nf]);
    if (nf.nf2_tanu) {
      const IdFuggosegT& f = *nf.nf2_tanu;
      out << kitolt(sz[Szoveg::kNot2nf], {fuggosegSzoveg(j.sema, f), halmazSzoveg(j.sema, f.X),
                                          halmazSzoveg(j.sema, nf.nf2_kulcs), nevsor(j.sema, f.Y)})
          << '\n';
    }
  }
}

// Shared by the 3NF synthesis and the BCNF decomposition, which differ here in their heading
// alone. The notes follow the indented input text, as they speak of the names and components in
// it.
void szintezis(std::ostream& out, const JelentesT& j, const SzintezisT& s, const char* fej,
               NyelvT ny) {
  const SzovegekT& sz = szovegek(ny);
  out << fej << '\n';
  irBemenetkentBehuzva(out, j.sema, s);
  for (const std::string& m : szintezisMegjegyzesek(j.sema, s, ny)) {
    out << "  " << sz[Szoveg::kNote] << m << '\n';
  }
}

// The order of the tests matters: felesleges is read only once X is known to reach every name.
// With A -> B and B -> C on {A, B, C}, the claim {B} has the closure {B, C} and fails for the
// missing A; the claim {A, B} misses nothing but fails because {A}, without B, is enough.
void kulcsAllitas(std::ostream& out, const JelentesT& j, const SzovegekT& sz) {
  const KulcsAllitasT& k = *j.kulcs_allitas;
  const std::string X = halmazSzoveg(j.sema, k.X);
  if (k.teljesul()) {
    out << kitolt(sz[k.csak_szuperkulcs ? Szoveg::kCheckSuperkey : Szoveg::kCheckKey], {X}) << '\n';
  } else if (!k.hianyzo.empty()) {
    out << kitolt(sz[Szoveg::kCheckNotSuperkey], {X}) << '\n'
        << kitolt(sz[Szoveg::kCheckClosure],
                  {X, halmazSzoveg(j.sema, k.lezart), halmazSzoveg(j.sema, k.hianyzo)})
        << '\n';
  } else {
    out << kitolt(sz[Szoveg::kCheckNotMinimal],
                  {X, halmazSzoveg(j.sema, k.kisebb()), megjelenit(j.sema.nevek[*k.felesleges])})
        << '\n';
  }
}

// A wrong claim can err in both directions at once, so missing and extra names are tested
// separately. With A -> B and B -> C, claiming {A, B, D} for the closure of {A} gives C as missing
// and D as extra, and a derivation of C would list A -> B, B -> C.
void lezarasAllitas(std::ostream& out, const JelentesT& j, const SzovegekT& sz) {
  const LezarasAllitasT& k = *j.lezaras_allitas;
  const std::string X = halmazSzoveg(j.sema, k.X);
  const std::string zart = halmazSzoveg(j.sema, k.zart);
  if (k.teljesul()) {
    out << kitolt(sz[Szoveg::kCheckClosureHolds], {X, zart}) << '\n';
    return;
  }
  out << kitolt(sz[Szoveg::kCheckClosureNot], {X, zart, halmazSzoveg(j.sema, k.allitott)}) << '\n';
  if (!k.hianyzo.empty()) {
    out << kitolt(sz[Szoveg::kCheckMissing], {halmazSzoveg(j.sema, k.hianyzo)}) << '\n';
  }
  if (!k.tobblet.empty()) {
    out << kitolt(sz[Szoveg::kCheckExtra], {X, halmazSzoveg(j.sema, k.tobblet)}) << '\n';
  }
  if (!k.levezetett) return;
  const std::string nev = megjelenit(j.sema.nevek[*k.levezetett]);
  // An empty derivation means that the name belongs to X itself and needs no dependency, as when
  // the claim for {A} leaves out A.
  if (k.levezetes.empty()) {
    out << kitolt(sz[Szoveg::kCheckInX], {nev, X}) << '\n';
    return;
  }
  std::string lanc;
  for (const std::uint32_t g : k.levezetes) {
    if (!lanc.empty()) lanc += ", ";
    lanc += fuggosegSzoveg(j.sema, j.sema.F[g]);
  }
  out << kitolt(sz[Szoveg::kCheckDerivation], {nev, lanc}) << '\n';
}

// "in.txt, line 4": where dependency i of F (or of G) stands.
std::string hely(const FajlokT& f, NyelvT ny, bool G_bol, size_t i) {
  // G_bol picks the file name and the line table together; i counts from 0 among the dependencies
  // of that same side, so the table must run parallel to them.
  return fajlNev(ny, G_bol ? f.G_fajl : f.F_fajl) + ", " +
         sorSzoveg(ny, (G_bol ? f.G_sorok : f.F_sorok)[i]);
}

void nemKovetkezik(std::ostream& out, const JelentesT& j, NyelvT ny, const FajlokT& f,
                   const NemKovetkezikT& t) {
  // The dependency comes from one side, the letter printed names the other, which fails to imply
  // it. If F is A -> B and G is A -> B, B -> C, the witness is G's B -> C: the place is in G's
  // file, the letter is F, the closure of {B} under F is {B}, and C is missing. Both sides use the
  // ids of j.sema, so one schema names them.
  const IdFuggosegT& d = t.G_bol ? j.G[t.index] : j.sema.F[t.index];
  out << kitolt(szovegek(ny)[Szoveg::kCheckNotImplied],
                {hely(f, ny, t.G_bol, t.index), fuggosegSzoveg(j.sema, d), t.G_bol ? "F" : "G",
                 halmazSzoveg(j.sema, d.X), halmazSzoveg(j.sema, t.lezart),
                 halmazSzoveg(j.sema, t.hianyzo)})
      << '\n';
}

void ekvivalenciaAllitas(std::ostream& out, const JelentesT& j, NyelvT ny, const FajlokT& f) {
  const SzovegekT& sz = szovegek(ny);
  const std::string F = fajlNev(ny, f.F_fajl);
  const std::string G = fajlNev(ny, f.G_fajl);
  const EkvivalenciaT& e = *j.ekvivalencia_allitas;
  out << kitolt(sz[e.teljesul() ? Szoveg::kCheckEquivalent : Szoveg::kCheckNotEquivalent], {F, G})
      << '\n';
  if (e.tanu) nemKovetkezik(out, j, ny, f, *e.tanu);
}

void fedesAllitas(std::ostream& out, const JelentesT& j, NyelvT ny, const FajlokT& f) {
  const SzovegekT& sz = szovegek(ny);
  const FedesAllitasT& k = *j.fedes_allitas;
  const std::string F = fajlNev(ny, f.F_fajl);
  const std::string G = fajlNev(ny, f.G_fajl);
  if (k.teljesul()) {
    out << kitolt(sz[k.osszevont ? Szoveg::kCheckCoverMerged : Szoveg::kCheckCover], {F, G})
        << '\n';
    return;
  }
  out << kitolt(sz[Szoveg::kCheckNotCover], {F, G}) << '\n';
  // Handled before j.G[k.index] is read: this failure has its witness in ekvivalencia, and that
  // may be a dependency of F, not of G.
  if (k.hiba == FedesHibaT::kNemEkvivalens) {
    out << sz[Szoveg::kCoverNotEquivalent] << '\n';
    nemKovetkezik(out, j, ny, f, *k.ekvivalencia.tanu);
    return;
  }
  const IdFuggosegT& d = j.G[k.index];
  const std::string hol = hely(f, ny, true, k.index);
  const std::string fsz = fuggosegSzoveg(j.sema, d);
  const std::string lezart = halmazSzoveg(j.sema, k.lezart);
  // Each case writes its line without the newline, which follows the switch. Examples of the last
  // three: in A, B -> C beside A -> C, B is extra on the left; in A -> B, C beside B -> C, C is
  // extra on the right; beside A -> B and B -> C, the whole of A -> C is redundant.
  switch (k.hiba) {
    case FedesHibaT::kTobbNevJobb:
      out << kitolt(sz[Szoveg::kCoverWide], {hol, fsz});
      break;
    case FedesHibaT::kFeleslegesBal:
      out << kitolt(sz[Szoveg::kCoverLeft],
                    {hol, megjelenit(j.sema.nevek[*k.nev]), fsz,
                     halmazSzoveg(j.sema, idKulonbseg(d.X, {*k.nev})), lezart});
      break;
    case FedesHibaT::kFeleslegesJobb:
      out << kitolt(sz[Szoveg::kCoverRight], {hol, megjelenit(j.sema.nevek[*k.nev]), fsz,
                                              halmazSzoveg(j.sema, d.X), lezart});
      break;
    case FedesHibaT::kRedundans:
      out << kitolt(sz[Szoveg::kCoverRedundant], {hol, fsz, halmazSzoveg(j.sema, d.X), lezart});
      break;
    case FedesHibaT::kNincs:
    case FedesHibaT::kNemEkvivalens:
      break;
  }
  out << '\n';
}

// Writes the verdict, then the findings on the join, the preservation and the normal forms, and
// last the tableau. allitasSzoveg cuts the text by this layout, so the verdict must stay one line
// and the tableau must stay at the end.
void szetvagasAllitas(std::ostream& out, const JelentesT& j, NyelvT ny, const FajlokT& f) {
  const SzovegekT& sz = szovegek(ny);
  const SzetvagasAllitasT& k = *j.szetvagas_allitas;
  const char* nf = normalFormaNev(k.cel);
  const std::string allitas =
      kitolt(sz[k.megorzessel ? Szoveg::kDecClaimPres : Szoveg::kDecClaim], {nf});
  const std::string F = fajlNev(ny, f.F_fajl);
  if (k.teljesul()) {
    out << kitolt(sz[Szoveg::kDecHolds], {F, allitas}) << '\n';
  } else if (k.hamis()) {
    out << kitolt(sz[Szoveg::kDecNot], {F, allitas}) << '\n';
  } else {
    out << kitolt(sz[Szoveg::kDecUndecided], {F, allitas, szam(j.keres.korlat)}) << '\n';
  }
  // A name held by no component takes the place of the lossless or lossy line: with components {A,
  // B} on {A, B, C}, the report names C and does not go into the join.
  if (!k.nem_fedett.empty()) {
    out << kitolt(sz[Szoveg::kDecUncovered], {halmazSzoveg(j.sema, k.nem_fedett)}) << '\n';
  } else {
    out << sz[k.vesztesegmentes() ? Szoveg::kDecLossless : Szoveg::kDecLossy] << '\n';
  }
  // Preservation is reported only when the claim includes it; otherwise neither a lost dependency
  // nor a preserving line appears.
  if (k.megorzessel && k.elveszett) {
    out << kitolt(sz[Szoveg::kDecLost],
                  {hely(f, ny, false, *k.elveszett), fuggosegSzoveg(j.sema, j.sema.F[*k.elveszett]),
                   halmazSzoveg(j.sema, k.Z), halmazSzoveg(j.sema, k.hianyzik)})
        << '\n';
  } else if (k.megorzessel) {
    out << sz[Szoveg::kDecPreserving] << '\n';
  }
  // An undecided component is enough to withhold this line, even when no component is known to be
  // bad.
  if (k.rossz.empty() && k.eldontetlen.empty()) out << kitolt(sz[Szoveg::kDecNfAll], {nf}) << '\n';
  for (const KomponensHibaT& h : k.rossz) {
    out << kitolt(sz[Szoveg::kDecNfNot],
                  {nf, komponensNev(h.vagas + 1), halmazSzoveg(j.sema, j.sema.vagasok[h.vagas]),
                   fuggosegSzoveg(j.sema, h.tanu)})
        << '\n';
  }
  for (const size_t c : k.eldontetlen) {
    out << kitolt(sz[Szoveg::kDecNfUnknown],
                  {nf, komponensNev(c + 1), halmazSzoveg(j.sema, j.sema.vagasok[c])})
        << '\n';
  }
  if (k.nem_fedett.empty() && !k.vesztesegmentes()) kiirTablo(out, ny, k.tablo);
}
}  // namespace

// The views own no bytes: the names behind sema must outlive the result. The order is that of ids.
std::vector<std::string_view> nevek(const SemaT& sema, const IdSet& ids) {
  std::vector<std::string_view> out;
  out.reserve(ids.size());
  for (const AttrId a : ids) out.push_back(sema.nevek[a]);
  return out;
}

std::string halmazSzoveg(const SemaT& sema, const IdSet& ids) {
  // The qualifier is needed: the two-argument halmazSzoveg of this namespace hides the outer one,
  // and the argument's type, from std, would not bring it back.
  return dekompviz::halmazSzoveg(nevek(sema, ids));
}

// Components one a line, an empty line, then the dependencies: {A, B}, {B, C} and A -> B give "A,
// B", "B, C", "", "A -> B". irBemenetkentBehuzva writes the same layout to a stream, so a change
// here belongs there too.
std::string bemenetkent(const SemaT& sema, const SzintezisT& s) {
  std::string out;
  for (const IdSet& C : s.vagasok) out += nyersNevsor(sema, C) + "\n";
  out += "\n";
  for (const IdFuggosegT& f : s.F) {
    out +=
        (f.X.empty() ? "" : nyersNevsor(sema, f.X) + " ") + "-> " + nyersNevsor(sema, f.Y) + "\n";
  }
  return out;
}

// Expects be to be empty or to end in '\n', as the text of bemenetkent does: start moves just past
// each newline, and the loop ends when the last one closes the text.
void kiirBehuzva(std::ostream& out, std::string_view be) {
  for (size_t start = 0; start < be.size();) {
    const size_t nl = be.find('\n', start);
    const std::string_view sor(be.data() + start, nl - start);
    out << (sor.empty() ? "" : "  ") << sor << '\n';
    start = nl + 1;
  }
}

std::string fuggosegSzoveg(const SemaT& sema, const IdFuggosegT& f) {
  return (f.X.empty() ? "" : nevsor(sema, f.X) + " ") + "-> " + nevsor(sema, f.Y);
}

// The streamed twin of fuggosegSzoveg. Reports use both, the lists this one and the messages the
// other, so their spacing and their treatment of an empty left side must match.
void irFuggoseg(std::ostream& out, const SemaT& sema, const IdFuggosegT& f) {
  if (!f.X.empty()) {
    irNevLista(out, nevek(sema, f.X));
    out << ' ';
  }
  out << "-> ";
  irNevLista(out, nevek(sema, f.Y));
}

std::vector<std::string> szintezisMegjegyzesek(const SemaT& sema, const SzintezisT& s, NyelvT ny) {
  const SzovegekT& sz = szovegek(ny);
  std::vector<std::string> m;
  if (s.kulcs_hozzaadva) m.emplace_back(sz[Szoveg::kKeyAdded]);
  for (const IdFuggosegT& f : s.elveszett)
    m.push_back(kitolt(sz[Szoveg::kLost], {fuggosegSzoveg(sema, f)}));
  for (const IdSet& C : s.korlatos)
    m.push_back(kitolt(sz[Szoveg::kUnchecked], {halmazSzoveg(sema, C)}));
  // Names that bemenetkent writes but the reader would read as others: the format has no
  // escape, so the output says which, once a name.
  std::vector<std::uint8_t> noted(sema.nevek.size(), 0);
  // The first reason found for a name wins, so the order of the checks below decides: a name such
  // as "a-b\r" that ends a component line gets the note on '\r', and its '-' is not mentioned
  // later.
  const auto note = [&](AttrId a, Szoveg why) {
    if (noted[a] != 0) return;
    noted[a] = 1;
    m.push_back(kitolt(sz[why], {megjelenit(sema.nevek[a])}));
  };
  // A byte order mark matters at the very start of the text, so just the first name of the first
  // component is looked at.
  if (!s.vagasok.empty() && !s.vagasok[0].empty() &&
      sema.nevek[s.vagasok[0][0]].starts_with("\xEF\xBB\xBF")) {
    note(s.vagasok[0][0], Szoveg::kBackBom);
  }
  // A '\r' counts only just before the newline, hence the test of the last name alone. In a
  // dependency that is the last name of Y, since the arrow follows X.
  const auto line_end = [&](const IdSet& line) {
    if (!line.empty() && sema.nevek[line.back()].ends_with('\r'))
      note(line.back(), Szoveg::kBackCr);
  };
  for (const IdSet& C : s.vagasok) line_end(C);
  for (const IdFuggosegT& f : s.F) {
    for (const AttrId a : f.X) {
      // find_first_of looks for either character, not for the pair: "a-b" is noted as well as
      // "a->b".
      if (sema.nevek[a].find_first_of("->") != std::string_view::npos) note(a, Szoveg::kBackArrow);
    }
    line_end(f.Y);
  }
  return m;
}

AllitasSzovegT allitasSzoveg(const JelentesT& j, NyelvT ny, const FajlokT& fajlok) {
  // Renders the full report and cuts it apart, so the parts carry the same words as the report.
  // This relies on the check being the first section of kiirSzoveg and on witness lines that start
  // with two spaces in both languages.
  std::ostringstream szoveg;
  kiirSzoveg(szoveg, j, ny, &fajlok);
  const std::string s = szoveg.str();
  AllitasSzovegT out;
  size_t start = s.find('\n');
  out.itelet = s.substr(0, start);
  ++start;
  // The witness lines are indented; the tableau's heading, the first line that is not, ends it.
  for (size_t nl; (nl = s.find('\n', start)) != std::string::npos && s.compare(start, 2, "  ") == 0;
       start = nl + 1) {
    // Drops the indent and the newline: for "  ab" at start 0, nl is 4 and the piece is 2
    // characters from position 2.
    out.tanu.push_back(s.substr(start + 2, nl - start - 2));
  }
  // With nothing after the witness, start equals the size of s, and substr gives an empty string
  // there.
  out.tobbi = s.substr(start);
  return out;
}

std::string tanuEgySorban(const JelentesT& j, NyelvT ny, const FajlokT& fajlok) {
  std::string out;
  for (const std::string& sor : allitasSzoveg(j, ny, fajlok).tanu) {
    // A line that ends in ':' introduces the next one, so it is followed by a space alone: "x:",
    // "y", "z" become "x: y; z". Without witness lines the result is empty.
    if (!out.empty()) out += out.back() == ':' ? " " : "; ";
    out += sor;
  }
  return out;
}

// fajlok may be null unless j holds a check of equivalence, cover or decomposition, the three that
// dereference it. The checks come first because allitasSzoveg takes the first line for the
// verdict.
void kiirSzoveg(std::ostream& out, const JelentesT& j, NyelvT ny, const FajlokT* fajlok) {
  const SzovegekT& sz = szovegek(ny);
  bool elso = true;
  // Called at the head of each section, so blank lines stand between sections, with none before
  // the first or after the last.
  const auto elvalaszt = [&] {
    if (!elso) out << '\n';
    elso = false;
  };
  if (j.kulcs_allitas) {
    elvalaszt();
    kulcsAllitas(out, j, sz);
  }
  if (j.lezaras_allitas) {
    elvalaszt();
    lezarasAllitas(out, j, sz);
  }
  if (j.ekvivalencia_allitas) {
    elvalaszt();
    ekvivalenciaAllitas(out, j, ny, *fajlok);
  }
  if (j.fedes_allitas) {
    elvalaszt();
    fedesAllitas(out, j, ny, *fajlok);
  }
  if (j.szetvagas_allitas) {
    elvalaszt();
    szetvagasAllitas(out, j, ny, *fajlok);
  }
  if (j.lezaras) {
    elvalaszt();
    lezaras(out, j, sz);
  }
  // Asks the request, not the result: an empty j.fedes is a valid answer and cannot be told from
  // one that was not asked for. The normal forms below are handled the same way.
  if (j.keres.fedes) {
    elvalaszt();
    fedes(out, j, sz);
  }
  if (j.kulcsok) {
    elvalaszt();
    kulcsok(out, j, sz);
  }
  if (j.keres.normal) {
    elvalaszt();
    normalFormak(out, j, sz);
  }
  if (j.szintezis3) {
    elvalaszt();
    szintezis(out, j, *j.szintezis3, sz[Szoveg::kSyn3Head], ny);
  }
  if (j.bontas) {
    elvalaszt();
    szintezis(out, j, *j.bontas, sz[Szoveg::kBcnfHead], ny);
  }
}

}  // namespace dekompviz::course
