// check_fuzzer: the checks of a student's answer on arbitrary bytes, in process, as
// dekompviz-course check runs them: the unit is read as the programs read it, and its own
// components and dependencies are the claims:
//   - G, the claimed cover and the other list of an equivalence, is the minimal cover of F
//     changed as the unit's last byte says (left as it is, a dependency left out or repeated,
//     a left side widened by a name, right sides merged, or F's own dependencies that the
//     unit's bits choose), so that every condition of a cover is met and missed;
//   - the decomposition claimed is the unit's components, in 3NF or BCNF by a bit of the last
//     byte, with preservation.
// What is checked:
//   - equivalence: by sweeps, the witness is not implied by the other list, its closure and
//     what it misses are the sweeps', and every dependency before it is implied; with no
//     witness, every dependency of each list is implied; on small units, the definition;
//   - the cover, in both conventions: each witness by its condition (the lists not equivalent,
//     a wide right side, a name whose removal keeps G equivalent, a dependency whose removal
//     does); on small units the verdict of the definition;
//   - the decomposition: lossless exactly when the components hold R and the hand chase says
//     so (small units), preserving exactly when megoriz says so, each violation within its
//     component, implied, not trivial, its left side no superkey of the component (and, for
//     3NF, its right side no prime name: small units); on small units, decided, the
//     components below the form are the definition's;
//   - text, JSON (parsed back) and a row of grade are written for each.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/cover.h"
#include "analysis/cover_check.h"
#include "analysis/decomposition_check.h"
#include "analysis/equivalence_check.h"
#include "analysis/schema.h"
#include "chase_reference.h"
#include "check_json_check.h"
#include "core/preservation.h"
#include "course_ids.h"
#include "course_reference.h"
#include "fuzz_check.h"
#include "kit/course_grade.h"
#include "kit/course_json.h"
#include "kit/course_text.h"
#include "kit/source_file.h"

namespace dekompviz {
namespace {

constexpr size_t kMaxNevek = 8;        // names, for the definitions
constexpr size_t kMaxFuggosegek = 12;  // dependencies, for the definitions
constexpr size_t kMaxSopro = 40;       // names and dependencies, for closures by sweeps

using course_ref::csereUtanIs;
using course_ref::nevesen;

bool kovetkezik(const SemaT& sema, const FuggosegSetT& F, const IdFuggosegT& f) {
  return course_ref::kovetkezik(F, nevesen(sema, f));
}

// G: the cover of F, changed as the last byte says.
std::vector<IdFuggosegT> allitottG(const SemaT& sema, std::string_view bytes) {
  const unsigned char utolso = static_cast<unsigned char>(bytes.back());
  std::vector<IdFuggosegT> G = minimalisFedes(sema.F, sema.n);
  const size_t k = G.empty() ? 0 : utolso / 8 % G.size();
  switch (utolso % 6) {
    case 1:
      if (!G.empty()) G.erase(G.begin() + static_cast<std::ptrdiff_t>(k));
      break;
    case 2:
      if (!G.empty()) G.push_back(G[k]);
      break;
    case 3:
      if (!G.empty()) G[k].X = idUnio(G[k].X, {static_cast<AttrId>(utolso % sema.n)});
      break;
    case 4:
      G = osszevon(G);
      break;
    case 5:
      G.clear();
      for (size_t i = 0; i < sema.F.size(); ++i) {
        if ((static_cast<unsigned char>(bytes[i % bytes.size()]) >> (i % 8)) & 1U) {
          G.push_back(sema.F[i]);
        }
      }
      break;
    default:
      break;
  }
  return G;
}

void checkEkvivalencia(const SemaT& sema, const std::vector<IdFuggosegT>& G, bool kicsi) {
  const EkvivalenciaT e = ekvivalencia(sema.F, G, sema.n);
  const FuggosegSetT Fn = nevesen(sema, sema.F);
  const FuggosegSetT Gn = nevesen(sema, G);
  if (kicsi) check(e.teljesul() == course_ref::ekvivalens(Fn, Gn), "equivalence: definition");
  if (!e.tanu) {
    for (const IdFuggosegT& f : sema.F) check(kovetkezik(sema, Gn, f), "equivalent: F by G");
    for (const IdFuggosegT& g : G) check(kovetkezik(sema, Fn, g), "equivalent: G by F");
    return;
  }
  const NemKovetkezikT& t = *e.tanu;
  const std::vector<IdFuggosegT>& lista = t.G_bol ? G : sema.F;
  check(t.index < lista.size(), "equivalence: witness in its list");
  const FuggosegSetT& masik = t.G_bol ? Fn : Gn;
  const IdFuggosegT& f = lista[t.index];
  check(!kovetkezik(sema, masik, f), "equivalence: witness not implied");
  check(course_ref::lezaras(masik, nevekOf(sema, f.X)) == nevekOf(sema, t.lezart),
        "equivalence: witness closure");
  check(!t.hianyzo.empty() && t.hianyzo == idKulonbseg(f.Y, t.lezart), "equivalence: missing");
  for (size_t i = 0; i < (t.G_bol ? sema.F.size() : t.index); ++i) {
    check(kovetkezik(sema, Gn, sema.F[i]), "equivalence: F before the witness implied");
  }
  for (size_t i = 0; t.G_bol && i < t.index; ++i) {
    check(kovetkezik(sema, Fn, G[i]), "equivalence: G before the witness implied");
  }
}

void checkFedes(const SemaT& sema, const std::vector<IdFuggosegT>& G, bool osszevont, bool kicsi) {
  const FedesAllitasT k = fedesAllitas(sema.F, G, sema.n, osszevont);
  const FuggosegSetT Gn = nevesen(sema, G);
  if (kicsi && !osszevont) {
    check(k.teljesul() == course_ref::minimalisFedes(nevesen(sema, sema.F), Gn),
          "cover: definition");
  }
  if (k.teljesul()) {
    check(course_ref::ekvivalens(nevesen(sema, sema.F), Gn), "cover: equivalent");
    for (size_t g = 0; g < G.size(); ++g) {
      check(osszevont || G[g].Y.size() == 1, "cover: single right sides");
      check(!csereUtanIs(sema, G, g, std::nullopt), "cover: nothing redundant");
    }
    return;
  }
  if (k.hiba == FedesHibaT::kNemEkvivalens) {
    check(!course_ref::ekvivalens(nevesen(sema, sema.F), Gn), "cover: not equivalent");
    return;
  }
  check(k.index < G.size(), "cover: witness in G");
  const IdFuggosegT& f = G[k.index];
  switch (k.hiba) {
    case FedesHibaT::kTobbNevJobb:
      check(!osszevont && f.Y.size() > 1, "cover: wide right side");
      break;
    case FedesHibaT::kFeleslegesBal: {
      check(k.nev && idResze({*k.nev}, f.X), "cover: extraneous left name on the left");
      const IdSet T = idKulonbseg(f.X, {*k.nev});
      check(csereUtanIs(sema, G, k.index, IdFuggosegT{T, f.Y}), "cover: left name extraneous");
      check(course_ref::lezaras(Gn, nevekOf(sema, T)) == nevekOf(sema, k.lezart),
            "cover: left witness closure");
      break;
    }
    case FedesHibaT::kFeleslegesJobb:
      check(osszevont && k.nev && idResze({*k.nev}, f.Y), "cover: extraneous right name");
      check(csereUtanIs(sema, G, k.index, IdFuggosegT{f.X, idKulonbseg(f.Y, {*k.nev})}),
            "cover: right name extraneous");
      break;
    case FedesHibaT::kRedundans:
      check(csereUtanIs(sema, G, k.index, std::nullopt), "cover: redundant");
      break;
    default:
      check(false, "cover: a fault without a kind");
  }
}

SzetvagasAllitasT checkSzetvagas(const ForrasT& forras, const SemaT& sema, NormalFormaT cel,
                                 bool kicsi) {
  const SzetvagasAllitasT k = szetvagasAllitas(forras.bemenet, sema, minimalisFedes(sema.F, sema.n),
                                               cel, true, kicsi ? 1024 : 32);
  VagasokT vagasok;
  AttributumSetT unio;
  for (const IdSet& C : sema.vagasok) {
    vagasok.push_back(nevekOf(sema, C));
    unio.insert(vagasok.back().begin(), vagasok.back().end());
  }
  const FuggosegSetT Fn = nevesen(sema, sema.F);
  check(k.nem_fedett.size() == sema.n - unio.size(), "decomposition: names not covered");
  if (kicsi) {
    check(k.vesztesegmentes() ==
              (k.nem_fedett.empty() && literal::chase(vagasok, Fn).vesztesegmentes),
          "decomposition: lossless as the hand chase");
  }
  check(k.megorzo() == (megoriz(vagasok, Fn) == kFuggosegorzo), "decomposition: preserving");
  for (const KomponensHibaT& h : k.rossz) {
    check(h.vagas < sema.vagasok.size(), "decomposition: violation's component");
    const IdSet& C = sema.vagasok[h.vagas];
    const IdFuggosegT& t = h.tanu;
    check(idResze(t.X, C) && idResze(t.Y, C) && !idResze(t.Y, t.X),
          "violation: within, not trivial");
    check(kovetkezik(sema, Fn, t), "violation: implied");
    const AttributumSetT zart = course_ref::lezaras(Fn, nevekOf(sema, t.X));
    const AttributumSetT Cn = nevekOf(sema, C);
    check(!std::includes(zart.begin(), zart.end(), Cn.begin(), Cn.end()), "violation: no superkey");
    if (kicsi && cel == NormalFormaT::k3NF) {
      for (const AttributumSetT& K : course_ref::kulcsok(Cn, Fn)) {
        for (const AttrId a : t.Y)
          check(K.count(std::string(sema.nevek[a])) == 0, "violation: prime");
      }
    }
  }
  if (kicsi && k.eldontetlen.empty()) {
    const int kell = cel == NormalFormaT::kBCNF ? 4 : 3;
    size_t r = 0;
    for (size_t c = 0; c < vagasok.size(); ++c) {
      const bool rossz = r < k.rossz.size() && k.rossz[r].vagas == c;
      check(rossz == (course_ref::normalForma(vagasok[c], Fn) < kell), "decomposition: forms");
      r += rossz ? 1 : 0;
    }
  }
  return k;
}

// The documents of a check: text, JSON parsed back, and its row of grade.
void checkIrasok(const ForrasT& forras, const SemaT& sema, const std::vector<IdFuggosegT>& G,
                 KeresT keres, const char* claim, NyelvT ny) {
  if (keres.szetvagas_allitas == std::nullopt) keres.G = G;
  const JelentesT j = elemez(sema, keres, &forras.bemenet);
  std::vector<size_t> G_sorok(G.size());
  for (size_t i = 0; i < G.size(); ++i) G_sorok[i] = i + 2;
  const course::FajlokT fajlok{"in.txt", "g.txt", forras.fuggoseg_sorok, G_sorok};
  std::ostringstream szoveg;
  course::kiirSzoveg(szoveg, j, ny, &fajlok);
  std::ostringstream json;
  course::kiirJson(json, j, forras.figyelmeztetesek, "in.txt", &fajlok, nullptr);
  std::optional<bool> holds;
  if (j.ekvivalencia_allitas) holds = j.ekvivalencia_allitas->teljesul();
  if (j.fedes_allitas) holds = j.fedes_allitas->teljesul();
  if (j.szetvagas_allitas && (j.szetvagas_allitas->teljesul() || j.szetvagas_allitas->hamis())) {
    holds = j.szetvagas_allitas->teljesul();
  }
  course::OsztalyzatT sor;
  sor.fajl = "g.txt";
  sor.allitas = claim;
  sor.teljesul = holds;
  if (holds != true) sor.tanu = course::tanuEgySorban(j, ny, fajlok);
  check(sor.tanu.find('\n') == std::string::npos, "the row's witness is one line");
  std::ostringstream row;
  course::kiirJsonSor(row, sor);
  course::kiirCsvSor(row, sor);
  std::ostringstream jsonl;
  course::kiirJsonSor(jsonl, sor);
  checkAllitasJson(json.str(), claim, holds, jsonl.str());
}

int fuzzOne(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ForrasT forras;
  readSourceBytes(bytes, forras);
  if (forras.bemenet.nevek.size() == 0) return -1;
  const SemaT sema = semaOf(forras.bemenet);
  // The references run by sweeps; a unit beyond them says nothing they could check.
  if (sema.n > kMaxSopro || sema.F.size() > kMaxSopro) return -1;
  const bool kicsi = sema.n <= kMaxNevek && sema.F.size() <= kMaxFuggosegek;
  const unsigned char utolso = static_cast<unsigned char>(bytes.back());
  const NyelvT ny = (utolso & 0x80U) != 0 ? NyelvT::kMagyar : NyelvT::kAngol;
  const std::vector<IdFuggosegT> G = allitottG(sema, bytes);
  checkEkvivalencia(sema, G, kicsi);
  checkFedes(sema, G, false, kicsi);
  checkFedes(sema, G, true, kicsi);
  KeresT keres;
  checkIrasok(forras, sema, G, keres, "equivalent", ny);
  keres.fedes_allitas = true;
  keres.osszevont_allitas = (utolso & 0x20U) != 0;
  checkIrasok(forras, sema, G, keres, "cover", ny);
  if (sema.vagasok.empty()) return 0;
  const NormalFormaT cel = (utolso & 0x40U) != 0 ? NormalFormaT::kBCNF : NormalFormaT::k3NF;
  checkSzetvagas(forras, sema, cel, kicsi);
  KeresT bontas;
  bontas.szetvagas_allitas = cel;
  bontas.megorzes_allitas = true;
  bontas.korlat = kicsi ? 1024 : 32;
  checkIrasok(forras, sema, {}, bontas, "decomposition", ny);
  return 0;
}

}  // namespace
}  // namespace dekompviz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return dekompviz::fuzzOne(data, size);
}
