// course_fuzzer: arbitrary bytes through dekompviz-course's library, in process: read as the
// programs read them (readSourceBytes, then semaOf), analysed through elemez and written as the
// program writes them, as one subcommand in one --format would. A unit without a name is
// refused, as the program refuses the file. The unit's bytes choose what it asks for:
//   - the analysis and the document, by the sum of the bytes of its first line that is not
//     blank (spaces and CR; its last line when all are): the sum mod 7 picks the closure, the
//     cover, the keys, the normal forms, the 3NF synthesis, the BCNF decomposition or all of
//     them; the sum / 7 mod 4 picks text, JSON, DOT (JSON for the normal forms, which have no
//     picture) or all three. All of them only on a schema the definitions take (below);
//     beyond it mod 6 and mod 3;
//   - the set whose closure is asked for: name i when bit i % 8 of byte i % size is set;
//   - by its last byte, --max-keys (1 + the byte mod 64, mod 8 beyond sweeps), whether the
//     cover is merged (0x40), and the text's language (0x80).
// What is asked for is checked:
//   - the closure: its steps, replayed from the set, each by a dependency whose left side has
//     joined and each adding names of its right side, add up to it, the empty left sides first
//     and then those within the set, each group in list order; by sweeps it is the same;
//   - the minimal cover: single right sides outside their left sides (merged: one entry per left
//     side), in the printed order; equivalent to F, and minimal by the definition;
//   - the keys: by size then by names, none within another, the prime attributes their union,
//     capped only at --max-keys; each a key by sweeps (a superkey none of whose one-smaller
//     subsets is); by the definition the full list, or as many of its keys as the cap allows;
//   - per component (R when there is none): the visits of all the components together stay
//     within --limit, a cover stopped by it is empty (its keys all found); its dependencies are
//     X -> a within the component and hold; the normal form is known whenever the projection is
//     not bounded, there is a witness exactly for each level missed when it is known, and each
//     witness, bounded or not, is a violation (within the component, X not a superkey, a not
//     prime below BCNF, X its key less one name for 2NF); by the definition the projection's
//     cover is a minimal cover of every X -> (X+ n C) for its component C, the keys and the
//     normal form are the definition's, and bounded, a form or keys that single closures
//     decided are too, and each witness violates the definition's form;
//   - the 3NF synthesis: the components cover R, none lies within another, preserving by
//     megoriz, lossless by the chase, its cover equivalent to F, a key of R added exactly when
//     no component holds one, every component 3NF or BCNF within sweeps (by the definition
//     too);
//   - the BCNF decomposition: the same cover, lossless by the chase, every component the limit
//     let be checked in BCNF within sweeps (by the definition too), its lost list exactly the
//     dependencies of its cover that megorizReszletesen finds not preserved, and on small inputs
//     exactly those that the union of the definition's projections does not imply; megoriz agrees;
//   - each synthesis written as dekompviz input reads back to its components and its cover,
//     but for the three kinds of name the manual page excepts ('-' or '>' on a left side, a
//     carriage return that ends a line, a byte order mark that starts the file), and the
//     synthesis's notes name such a name exactly when there is one;
//   - the text report, after the warnings, ends its last line and holds the closure line;
//   - the JSON document parses back, is laid out as nlohmann's dump(2) of itself, and agrees
//     with the report, every name decoding back to its bytes (course_json_check.h);
//   - every DOT picture (closure, cover, keys, each synthesis) is one closed graph in UTF-8.
// Cost, which decides how much a unit checks. The definitions try every subset: they run on
// schemas of at most 8 names and 12 dependencies, with --limit 1024, which never stops the
// visits of a projection (its cover may stop, at 16 steps a set visited). A closure by sweeps
// costs up to names x dependencies steps: those checks run up to 40 of each, with --limit 32.
// Beyond, --limit is 8 and the components of the syntheses are not judged again (the limit
// would leave most of them unknown); reading a unit of a few hundred names, one analysis and
// one document still cost about a millisecond there, all of them together several, which is
// why a unit asks for one. Units run up to the 4 KiB of a campaign, so that the corpus keeps
// long inputs that still check something.
// Any broken check aborts, which libFuzzer reports as a crash with the unit that caused it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/course_report.h"
#include "analysis/normal_forms.h"
#include "analysis/schema.h"
#include "analysis/schema_closure.h"
#include "core/chase.h"
#include "core/line_syntax.h"
#include "core/preservation.h"
#include "course_ids.h"
#include "course_json_check.h"
#include "course_reference.h"
#include "fuzz_check.h"
#include "kit/course_dot.h"
#include "kit/course_json.h"
#include "kit/course_text.h"
#include "kit/source_file.h"
#include "kit/utf8.h"
#include "kit/warning_text.h"

namespace dekompviz {
namespace {

constexpr size_t kMaxNevek = 8;        // names, for the definitions
constexpr size_t kMaxFuggosegek = 12;  // dependencies, for the definitions
constexpr size_t kMaxSopro = 40;       // names and dependencies, for closures by sweeps
// --limit. Within the definitions, four times the 256 subsets of 8 names, so that the
// definitions always have a projection to compare with; with sweeps, a component of up to 5
// names; beyond, of up to 3, as the projections were most of a large unit's time.
constexpr size_t kKorlat = 1024;
constexpr size_t kSoproKorlat = 32;
constexpr size_t kNagyKorlat = 8;
// --max-keys is 1 + the last byte mod kMaxKulcs, mod kNagyMaxKulcs beyond sweeps.
constexpr size_t kMaxKulcs = 64;
constexpr size_t kNagyMaxKulcs = 8;

// What every check of a unit looks at: its schema, F by names, and which reference checks the
// unit is small enough for.
struct Unit {
  const SemaT& sema;
  FuggosegSetT F;
  bool definitions = false;  // the definitions themselves: every subset
  bool sweeps = false;       // closures by sweeps
  // The definition's normal form of each component asked about: components recur in the file
  // and in both syntheses, and each costs every subset of the component.
  mutable std::map<IdSet, int> formak;
};

int definicioForma(const Unit& u, const IdSet& C) {
  const auto [it, uj] = u.formak.try_emplace(C, 0);
  if (uj) it->second = course_ref::normalForma(nevekOf(u.sema, C), u.F);
  return it->second;
}

using course_ref::nevesen;

VagasokT vagasokOf(const SemaT& sema, const std::vector<IdSet>& v) {
  VagasokT out;
  for (const IdSet& C : v) out.push_back(nevekOf(sema, C));
  return out;
}

std::set<AttributumSetT> halmazok(const std::vector<AttributumSetT>& v) {
  return {v.begin(), v.end()};
}

std::set<AttributumSetT> halmazok(const SemaT& sema, const std::vector<IdSet>& v) {
  const VagasokT n = vagasokOf(sema, v);
  return {n.begin(), n.end()};
}

// Whether X determines all of T, by sweeps.
bool szuperkulcs(const Unit& u, const IdSet& X, const IdSet& T) {
  const AttributumSetT zart = course_ref::lezaras(u.F, nevekOf(u.sema, X));
  const AttributumSetT Tn = nevekOf(u.sema, T);
  return std::includes(zart.begin(), zart.end(), Tn.begin(), Tn.end());
}

IdSet kiveve(const IdSet& X, AttrId a) { return idKulonbseg(X, IdSet{a}); }

// The cover with every right side split into single names, in order.
std::vector<IdFuggosegT> egyesevel(const std::vector<IdFuggosegT>& G) {
  std::vector<IdFuggosegT> out;
  for (const IdFuggosegT& g : G) {
    for (const AttrId a : g.Y) out.push_back({g.X, {a}});
  }
  return out;
}

int szintje(NormalFormaT f) {
  switch (f) {
    case NormalFormaT::kBCNF:
      return 4;
    case NormalFormaT::k3NF:
      return 3;
    case NormalFormaT::k2NF:
      return 2;
    default:
      return 1;
  }
}

// The set whose closure is asked for, chosen by the unit's bytes. REQUIRES: bytes not empty.
IdSet valasztott(const SemaT& sema, std::string_view bytes) {
  IdSet X;
  for (AttrId a = 0; a < sema.n; ++a) {
    if ((static_cast<unsigned char>(bytes[a % bytes.size()]) >> (a % 8)) & 1U) X.push_back(a);
  }
  return X;
}

// 1. The closure.

// Where a step stands in the textbook's order: the empty left sides, then the left sides
// within X, then the rest breadth first.
int szakasz(const IdFuggosegT& f, const IdSet& X) {
  if (f.X.empty()) return 0;
  return idResze(f.X, X) ? 1 : 2;
}

void checkLezaras(const Unit& u, const LezarasJelentesT& l) {
  IdSet Z = l.X;
  const ZarLepesT* elozo = nullptr;
  for (const ZarLepesT& s : l.lepesek) {
    check(s.g < u.sema.F.size(), "closure: a step names no dependency");
    const IdFuggosegT& f = u.sema.F[s.g];
    check(idResze(f.X, Z), "closure: a step fired before its left side joined");
    check(!s.uj.empty() && idResze(s.uj, f.Y) && idKulonbseg(s.uj, Z) == s.uj,
          "closure: a step adds no names, or names that are not new or not of its right side");
    if (elozo) {
      const int most = szakasz(f, l.X);
      const int volt = szakasz(u.sema.F[elozo->g], l.X);
      check(volt < most || (volt == most && (most == 2 || elozo->g < s.g)),
            "closure: the steps are not in the textbook's order");
    }
    Z = idUnio(Z, s.uj);
    elozo = &s;
  }
  check(Z == l.zart, "closure: the steps do not add up to the closure");
  if (u.sweeps) {
    check(nevekOf(u.sema, l.zart) == course_ref::lezaras(u.F, nevekOf(u.sema, l.X)),
          "closure: differs from the closure by sweeps");
  }
}

// 2. The minimal cover.

void checkFedes(const Unit& u, const std::vector<IdFuggosegT>& fedes, bool osszevont) {
  for (size_t i = 0; i < fedes.size(); ++i) {
    const IdFuggosegT& f = fedes[i];
    check(!f.Y.empty() && (osszevont || f.Y.size() == 1), "cover: a right side is not single");
    check(idKulonbseg(f.Y, f.X) == f.Y, "cover: a right side names its left side");
    if (i > 0) {
      check(osszevont ? halmazKisebb(fedes[i - 1].X, f.X) : fuggosegKisebb(fedes[i - 1], f),
            "cover: not in the printed order, or a repeat");
    }
  }
  if (!u.sweeps) return;
  const FuggosegSetT G = nevesen(u.sema, egyesevel(fedes));
  check(course_ref::ekvivalens(u.F, G), "cover: not equivalent to F");
  if (u.definitions) check(course_ref::minimalisFedes(u.F, G), "cover: not minimal");
}

// 3. The keys.

void checkKulcsok(const Unit& u, const KulcsokT& k, size_t max_kulcs) {
  check(!k.kulcsok.empty() && k.kulcsok.size() <= max_kulcs, "keys: none, or past --max-keys");
  check(!k.korlatos || k.kulcsok.size() == max_kulcs, "keys: capped before --max-keys");
  IdSet unio;
  for (size_t i = 0; i < k.kulcsok.size(); ++i) {
    const IdSet& K = k.kulcsok[i];
    check(i == 0 || halmazKisebb(k.kulcsok[i - 1], K), "keys: not by size, then by names");
    for (size_t m = 0; m < i; ++m) check(!idResze(k.kulcsok[m], K), "keys: a key holds another");
    unio = idUnio(unio, K);
  }
  check(unio == k.elsodleges, "keys: the prime attributes are not the keys' union");
  const IdSet R = teljesR(u.sema);
  if (u.definitions) {
    const std::vector<AttributumSetT> want = course_ref::kulcsok(nevekOf(u.sema, R), u.F);
    check(k.korlatos == (want.size() > max_kulcs), "keys: capped, or not, against the definition");
    check(k.kulcsok.size() == std::min(want.size(), max_kulcs), "keys: too few");
    const std::set<AttributumSetT> kulcsok = halmazok(want);
    for (const IdSet& K : k.kulcsok) {
      check(kulcsok.count(nevekOf(u.sema, K)) == 1, "keys: not a key by the definition");
    }
  } else if (u.sweeps) {
    for (const IdSet& K : k.kulcsok) {
      check(szuperkulcs(u, K, R), "keys: not a superkey");
      for (const AttrId b : K) check(!szuperkulcs(u, kiveve(K, b), R), "keys: not minimal");
    }
  }
}

// 4. The normal forms.

void checkTanu(const Unit& u, const NormalFormT& nf, const std::optional<IdFuggosegT>& t,
               int szint) {
  if (!t) return;
  const IdSet& C = nf.vetites.R;
  check(t->Y.size() == 1 && idResze(t->X, C) && idResze(t->Y, C) && !idResze(t->Y, t->X),
        "normal form: a witness is not X -> a within the component");
  // Below 3NF the witness's name is not prime; for 2NF its left side is a key less one name.
  check(szint == 4 || idKulonbseg(t->Y, nf.elsodleges) == t->Y,
        "normal form: a witness's right side is prime");
  if (szint == 2) {
    const IdSet& K = nf.nf2_kulcs;
    check(idResze(t->X, K) && K.size() == t->X.size() + 1,
          "normal form: a 2NF witness's left side is not its key less one name");
    check(!nf.kulcsok_ismertek || std::find(nf.vetites.kulcsok.begin(), nf.vetites.kulcsok.end(),
                                            K) != nf.vetites.kulcsok.end(),
          "normal form: a 2NF witness's key is not a key");
    if (u.sweeps) {
      check(szuperkulcs(u, K, C), "normal form: a 2NF witness's key is not a superkey");
    }
  }
  if (u.sweeps) {
    check(course_ref::kovetkezik(u.F, nevesen(u.sema, *t)), "normal form: a witness does not hold");
    check(!szuperkulcs(u, t->X, C), "normal form: a witness's left side is a superkey");
  }
}

void checkVetitesKulcsai(const Unit& u, const VetitesT& v, const AttributumSetT& Cn) {
  check(halmazok(course_ref::kulcsok(Cn, u.F)) == halmazok(u.sema, v.kulcsok),
        "projection: the keys differ from the definition's");
}

void checkNormalForma(const Unit& u, const NormalFormT& nf, const IdSet& C,
                      std::set<IdSet>& definicioval) {
  const VetitesT& v = nf.vetites;
  check(v.R == C, "normal form: of another set");
  if (v.fedes_korlatos) {
    check(v.korlatos && v.G.empty(), "projection: a cover stopped at --limit is not empty");
  }
  check(v.korlatos || (nf.forma != NormalFormaT::kUnknown && nf.kulcsok_ismertek),
        "normal form: unknown, though not bounded");
  for (const IdFuggosegT& g : v.G) {
    check(g.Y.size() == 1 && idResze(g.X, C) && idResze(g.Y, C) && !idResze(g.Y, g.X),
          "projection: a dependency is not X -> a within the component");
    if (u.sweeps) {
      check(course_ref::kovetkezik(u.F, nevesen(u.sema, g)), "projection: a dependency not in F+");
    }
  }
  if (nf.kulcsok_ismertek) {
    IdSet prim;
    for (const IdSet& K : v.kulcsok) prim = idUnio(prim, K);
    check(prim == nf.elsodleges, "normal form: the prime attributes are not the keys' union");
  }
  // Bounded, single closures may have decided the form; any witness they found is a violation.
  const bool ismert = nf.forma != NormalFormaT::kUnknown;
  const int szint = szintje(nf.forma);
  check(
      !ismert || (nf.bcnf_tanu.has_value() == (szint < 4) &&
                  nf.nf3_tanu.has_value() == (szint < 3) && nf.nf2_tanu.has_value() == (szint < 2)),
      "normal form: a witness missing, or one too many");
  check(!nf.nf2_tanu || nf.nf3_tanu, "normal form: a 2NF witness without a 3NF one");
  check(!nf.nf3_tanu || nf.bcnf_tanu, "normal form: a 3NF witness without a BCNF one");
  checkTanu(u, nf, nf.bcnf_tanu, 4);
  checkTanu(u, nf, nf.nf3_tanu, 3);
  checkTanu(u, nf, nf.nf2_tanu, 2);
  if (v.korlatos) {
    if (!u.definitions || !definicioval.insert(C).second) return;
    const AttributumSetT Cn = nevekOf(u.sema, C);
    // The cover is made after every visit: when it alone stopped, the keys are all there.
    if (v.fedes_korlatos || nf.kulcsok_ismertek) checkVetitesKulcsai(u, v, Cn);
    const int definicio = definicioForma(u, C);
    check(!ismert || definicio == szint, "normal form: decided unlike the definition");
    check(definicio < (nf.nf2_tanu    ? 2
                       : nf.nf3_tanu  ? 3
                       : nf.bcnf_tanu ? 4
                                      : 5),
          "normal form: a witness the definition does not violate");
    if (nf.nf3_tanu) {
      AttributumSetT prim;
      for (const AttributumSetT& K : course_ref::kulcsok(Cn, u.F)) prim.insert(K.begin(), K.end());
      check(prim.count(std::string(u.sema.nevek[nf.nf3_tanu->Y[0]])) == 0 &&
                (!nf.nf2_tanu || prim.count(std::string(u.sema.nevek[nf.nf2_tanu->Y[0]])) == 0),
            "normal form: a witness's name is prime by the definition");
    }
    return;
  }
  if (!u.definitions || !definicioval.insert(C).second) return;
  const AttributumSetT Cn = nevekOf(u.sema, C);
  check(course_ref::minimalisFedes(course_ref::vetulet(Cn, u.F), nevesen(u.sema, v.G)),
        "projection: not a minimal cover of the definition's");
  checkVetitesKulcsai(u, v, Cn);
  check(definicioForma(u, C) == szint, "normal form: differs from the definition's");
}

void checkNormalFormak(const Unit& u, const JelentesT& j) {
  const bool egesz = u.sema.vagasok.empty();
  check(j.normal.size() == (egesz ? 1 : u.sema.vagasok.size()),
        "normal forms: not one per component");
  std::set<IdSet> definicioval;  // each distinct component once: the definitions are slow
  size_t meglatogatott = 0;      // --limit bounds the run: every component's visits together
  for (size_t i = 0; i < j.normal.size(); ++i) {
    checkNormalForma(u, j.normal[i], egesz ? teljesR(u.sema) : u.sema.vagasok[i], definicioval);
    meglatogatott += j.normal[i].vetites.meglatogatott;
  }
  check(meglatogatott <= j.keres.korlat, "projection: past --limit");
}

// 5. The syntheses.

bool balNevHibas(std::string_view nev) { return nev.find_first_of("->") != std::string_view::npos; }

// Whether the text written for s reads back to the names it was written from: not when the
// format cannot say them, and the manual page says so for each case.
bool visszaolvashato(const SemaT& sema, const SzintezisT& s, std::string_view be) {
  for (const IdFuggosegT& f : s.F) {
    for (const AttrId a : f.X) {
      if (balNevHibas(sema.nevek[a])) return false;  // the sides are cut there
    }
  }
  // No name holds a '\n', so "\r\n" is a name's CR at the end of a line, read as a line end.
  return be.find("\r\n") == std::string_view::npos && stripBom(be).size() == be.size();
}

// Written as dekompviz input, s reads back to its components and its cover.
void checkVisszaolvas(const SemaT& sema, const SzintezisT& s) {
  const std::string be = course::bemenetkent(sema, s);
  const bool readable = visszaolvashato(sema, s, be);
  // The notes come in their order: the added key, the lost dependencies, the unchecked
  // components, then those on names. Counted, not searched for: a name may hold any words.
  const size_t notes = course::szintezisMegjegyzesek(sema, s, NyelvT::kAngol).size();
  const bool noted = notes > (s.kulcs_hozzaadva ? 1U : 0U) + s.elveszett.size() + s.korlatos.size();
  check(noted == !readable, "synthesis: a note on the names that do not read back, or none");
  if (!readable) return;
  ForrasT forras;
  readSourceBytes(be, forras);
  const SemaT V = semaOf(forras.bemenet);
  check(vagasokOf(V, V.vagasok) == vagasokOf(sema, s.vagasok),
        "synthesis: its components do not read back");
  check(nevesen(V, V.F) == nevesen(sema, s.F), "synthesis: its dependencies do not read back");
}

// What both syntheses promise: components covering R, none within another, a lossless join,
// the cover of F; and that they read back.
void checkFelbontas(const Unit& u, const SzintezisT& s, const VagasokT& V) {
  IdSet unio;
  bool tartalmazott = false;
  for (size_t i = 0; i < s.vagasok.size(); ++i) {
    unio = idUnio(unio, s.vagasok[i]);
    for (size_t k = 0; k < s.vagasok.size(); ++k) {
      tartalmazott = tartalmazott || (i != k && idResze(s.vagasok[i], s.vagasok[k]));
    }
  }
  check(unio == teljesR(u.sema), "synthesis: the components do not cover R");
  check(!tartalmazott, "synthesis: a component lies within another");
  check(chase(V, u.F).vesztesegmentes(), "synthesis: the join is lossy");
  if (u.sweeps) {
    check(course_ref::ekvivalens(u.F, nevesen(u.sema, s.F)), "synthesis: its cover differs from F");
  }
  checkVisszaolvas(u.sema, s);
}

void checkSzintezis3(const Unit& u, const SzintezisT& s, SchemaClosure& closures, size_t korlat) {
  const VagasokT V = vagasokOf(u.sema, s.vagasok);
  checkFelbontas(u, s, V);
  check(megoriz(V, u.F) == kFuggosegorzo, "3NF: not dependency preserving");
  check(s.elveszett.empty() && s.korlatos.empty(), "3NF: lost or unchecked components");
  const IdSet R = teljesR(u.sema);
  if (u.sweeps) {
    const size_t elotte = s.vagasok.size() - (s.kulcs_hozzaadva ? 1 : 0);
    bool kulccsal = false;
    for (size_t i = 0; i < elotte; ++i) kulccsal = kulccsal || szuperkulcs(u, s.vagasok[i], R);
    check(kulccsal != s.kulcs_hozzaadva, "3NF: a key added when one was there, or not when not");
    check(!s.kulcs_hozzaadva || szuperkulcs(u, s.vagasok.back(), R), "3NF: the added key is not");
  }
  // Beyond sweeps, --limit leaves most components' forms unknown: the check would cost without
  // finding.
  if (!u.sweeps) return;
  for (const IdSet& C : s.vagasok) {
    const NormalFormT nf = normalForma(closures, C, u.sema.n, korlat);
    check(nf.forma != NormalFormaT::k2NF && nf.forma != NormalFormaT::k1NF,
          "3NF: a component below 3NF");
    if (u.definitions) {
      check(definicioForma(u, C) >= 3, "3NF: a component below 3NF by the definition");
    }
  }
}

void checkBontas(const Unit& u, const SzintezisT& s, SchemaClosure& closures, size_t korlat) {
  const VagasokT V = vagasokOf(u.sema, s.vagasok);
  checkFelbontas(u, s, V);
  check(!s.kulcs_hozzaadva, "BCNF: a key added");
  for (const IdSet& C : s.vagasok) {
    if (!u.sweeps) break;  // as for 3NF
    if (std::find(s.korlatos.begin(), s.korlatos.end(), C) != s.korlatos.end()) continue;
    const NormalFormT nf = normalForma(closures, C, u.sema.n, korlat);
    check(nf.forma == NormalFormaT::kBCNF || nf.forma == NormalFormaT::kUnknown,
          "BCNF: a component is not in BCNF");
    if (u.definitions) {
      check(definicioForma(u, C) == 4, "BCNF: a component is not in BCNF by the definition");
    }
  }
  for (const IdSet& C : s.korlatos) {
    check(std::find(s.vagasok.begin(), s.vagasok.end(), C) != s.vagasok.end(),
          "BCNF: an unchecked component is not a component");
  }
  // The lost list, against the preservation test on the cover it was written with.
  std::vector<bool> elveszett(s.F.size(), false);
  for (const IdFuggosegT& f : s.elveszett) {
    const size_t i = std::find(s.F.begin(), s.F.end(), f) - s.F.begin();
    check(i < s.F.size() && !elveszett[i], "BCNF: a lost dependency not in the cover, or twice");
    elveszett[i] = true;
  }
  const std::vector<MegorzesT> m = megorizReszletesen(V, nevesen(u.sema, s.F));
  for (size_t i = 0; i < s.F.size(); ++i) {
    check(elveszett[i] == !m[i].megorzott, "BCNF: the lost list differs from megorizReszletesen");
  }
  check(megoriz(V, u.F) == (s.elveszett.empty() ? kFuggosegorzo : kNemFuggosegorzo),
        "BCNF: the lost list disagrees with megoriz");
  if (!u.definitions) return;
  FuggosegSetT P;
  for (const AttributumSetT& C : V) P.splice(P.end(), course_ref::vetulet(C, u.F));
  for (size_t i = 0; i < s.F.size(); ++i) {
    check(elveszett[i] == !course_ref::kovetkezik(P, nevesen(u.sema, s.F[i])),
          "BCNF: the lost list differs from the definition's projections");
  }
}

// 6. The documents.

void checkSzoveg(const ForrasT& forras, const JelentesT& j, NyelvT ny) {
  std::ostringstream out;
  kiirFigyelmeztetesek(out, ny, forras.figyelmeztetesek);
  course::kiirSzoveg(out, j, ny);
  const std::string s = out.str();
  check(!s.empty() && s.back() == '\n', "text: the last line is not ended");
  if (!j.lezaras) return;
  const std::string sor = course::halmazSzoveg(j.sema, j.lezaras->X) +
                          "+ = " + course::halmazSzoveg(j.sema, j.lezaras->zart) + "\n";
  const size_t hol = s.find(sor);
  check(hol != std::string::npos && (hol == 0 || s[hol - 1] == '\n'), "text: no closure line");
}

// One picture: one graph, its lines inside it indented, in UTF-8.
void checkKep(const JelentesT& egy) {
  std::ostringstream out;
  course::kiirDot(out, egy);
  const std::string d = out.str();
  check(d.rfind("digraph course {\n", 0) == 0 || d.rfind("graph course {\n", 0) == 0,
        "DOT: no graph");
  check(d.size() >= 2 && d.compare(d.size() - 2, 2, "}\n") == 0, "DOT: the graph is not closed");
  const size_t belul_vege = d.size() - 2;
  for (size_t i = d.find('\n') + 1; i < belul_vege; i = d.find('\n', i) + 1) {
    check(d.compare(i, 2, "  ") == 0, "DOT: a line inside the graph is not indented");
  }
  check(isUtf8(d), "DOT: not UTF-8");
}

// The picture of each analysis of j that has one, from a report that holds only that analysis,
// as kiirDot requires.
void checkKepek(const JelentesT& j) {
  JelentesT ures;
  ures.sema = j.sema;
  ures.keres = j.keres;
  ures.keres.fedes = false;
  if (j.lezaras) {
    JelentesT egy = ures;
    egy.lezaras = j.lezaras;
    checkKep(egy);
  }
  if (j.keres.fedes) {
    JelentesT egy = ures;
    egy.keres.fedes = true;
    egy.fedes = j.fedes;
    checkKep(egy);
  }
  if (j.kulcsok) {
    JelentesT egy = ures;
    egy.kulcsok = j.kulcsok;
    checkKep(egy);
  }
  if (j.szintezis3) {
    JelentesT egy = ures;
    egy.szintezis3 = j.szintezis3;
    checkKep(egy);
  }
  if (j.bontas) {
    JelentesT egy = ures;
    egy.bontas = j.bontas;
    checkKep(egy);
  }
}

// What a unit asks for: a subcommand's analyses and a --format's document, or all of them.
enum class Ask { kClosure, kCover, kKeys, kNormalForms, kSynthesis3NF, kDecompositionBCNF, kAll };
enum class Document { kText, kJson, kDot, kEvery };

// The sum of the bytes of the unit's first line that is not blank, or of its last line: what
// chooses the analysis and the document. Not a byte at a fixed place, as most units start with
// the same letter or a line end; not the whole unit, so that a mutation elsewhere keeps them.
unsigned selector(std::string_view bytes) {
  for (size_t eleje = 0;;) {
    const size_t vege = bytes.find('\n', eleje);
    const std::string_view sor = bytes.substr(eleje, vege - eleje);
    if (vege == std::string_view::npos || sor.find_first_not_of(" \r") != std::string_view::npos) {
      unsigned sum = 0;
      for (const char c : sor) sum += static_cast<unsigned char>(c);
      return sum;
    }
    eleje = vege + 1;
  }
}

KeresT keresOf(Ask ask, const SemaT& sema, std::string_view bytes, bool definicioval,
               bool sopressel) {
  const unsigned char utolso = static_cast<unsigned char>(bytes.back());
  const bool mind = ask == Ask::kAll;
  KeresT keres;
  if (mind || ask == Ask::kClosure) keres.lezaras_X = valasztott(sema, bytes);
  keres.nyom = true;
  keres.fedes = mind || ask == Ask::kCover;
  keres.osszevon = (utolso & 0x40U) != 0;
  keres.kulcsok = mind || ask == Ask::kKeys;
  keres.max_kulcs = 1 + utolso % (sopressel ? kMaxKulcs : kNagyMaxKulcs);
  keres.normal = mind || ask == Ask::kNormalForms;
  keres.korlat = definicioval ? kKorlat : sopressel ? kSoproKorlat : kNagyKorlat;
  keres.szintezis3 = mind || ask == Ask::kSynthesis3NF;
  keres.bontas = mind || ask == Ask::kDecompositionBCNF;
  return keres;
}

// One unit.
int fuzzOne(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ForrasT forras;
  readSourceBytes(bytes, forras);
  if (forras.bemenet.nevek.size() == 0) return -1;  // refused, as the program refuses it
  SemaT sema = semaOf(forras.bemenet);
  const bool definicioval = sema.n <= kMaxNevek && sema.F.size() <= kMaxFuggosegek;
  const bool sopressel = sema.n <= kMaxSopro && sema.F.size() <= kMaxSopro;
  const unsigned v = selector(bytes);
  const Ask ask = static_cast<Ask>(v % (definicioval ? 7 : 6));
  Document doc = static_cast<Document>(v / 7 % (definicioval ? 4 : 3));
  if (ask == Ask::kNormalForms && doc == Document::kDot) doc = Document::kJson;  // no picture
  const KeresT keres = keresOf(ask, sema, bytes, definicioval, sopressel);
  const JelentesT j = elemez(std::move(sema), keres);

  const Unit u{j.sema, nevesen(j.sema, j.sema.F), definicioval, sopressel, {}};
  if (j.lezaras) checkLezaras(u, *j.lezaras);
  if (keres.fedes) checkFedes(u, j.fedes, keres.osszevon);
  if (j.kulcsok) checkKulcsok(u, *j.kulcsok, keres.max_kulcs);
  if (keres.normal) checkNormalFormak(u, j);
  if (j.szintezis3 || j.bontas) {
    // The components of the syntheses are judged on closures under F itself, not the cover.
    SchemaClosure closures(j.sema.F, j.sema.n);
    if (j.szintezis3) checkSzintezis3(u, *j.szintezis3, closures, keres.korlat);
    if (j.bontas) checkBontas(u, *j.bontas, closures, keres.korlat);
  }

  const unsigned char utolso = static_cast<unsigned char>(bytes.back());
  if (doc == Document::kText || doc == Document::kEvery) {
    checkSzoveg(forras, j, (utolso & 0x80U) != 0 ? NyelvT::kMagyar : NyelvT::kAngol);
  }
  if (doc == Document::kJson || doc == Document::kEvery) {
    std::ostringstream json;
    course::kiirJson(json, j, forras.figyelmeztetesek, "fuzz");
    checkCourseJson(json.str(), j, forras.figyelmeztetesek.size(), "fuzz");
  }
  if (doc == Document::kDot || doc == Document::kEvery) checkKepek(j);
  return 0;
}

}  // namespace
}  // namespace dekompviz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return dekompviz::fuzzOne(data, size);
}
