// preservation: the test on the compiled form, with the shortcuts that keep it near the cost
// of reading the input. Each shortcut gives the same verdict as the textbook pass loop:
//  1. Y within X: nothing to derive.
//  2. X and Y within one component R: the closure of X (which lies in R) holds Y, and cutting it
//     back to R keeps Y. A dependency found by a decomposition's own synthesis is always so.
//     Components are found through per-name bit masks of components where they fit.
//  3. The remaining dependencies are grouped by left side: Z depends on X alone, so one
//     computation of Z serves every right side of the group.
//  4. Z grows by a work list of components instead of passes over all of them: a component is
//     visited again only when Z gained a name inside it, since its step depends only on Z n R.
//     Every order of steps reaches the same least fixpoint as the pass loop. The computation
//     stops as soon as every right side of the group lies in Z.
//  5. The closure of the empty set is computed once; a component whose intersection with Z is
//     empty adds exactly that closure cut back to it, so only components that meet Z, or that
//     hold some of that closure, are visited.
//  6. Closures are cached: over few attributes by their exact start set (bit masks), over many
//     by the strongly connected components of the names they start from (under the
//     dependencies with one name on the left, every name of such a component determines all
//     the others, so they have one closure). Around a cycle of n attributes every step then
//     reuses one closure instead of computing a new one of size n.
//  7. For the verdict alone: a name of a right side that no component can produce (see
//     eloallithatoNev) settles "not preserving" without growing Z to its fixpoint.
// Cost: compiling is one hash lookup per name; shortcut 2 costs a few word operations per
// dependency; each closure costs at most the size of the merged dependency list. The caches
// are bounded by a multiple of the input's size.
#include "preservation.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_map>

#include "closure.h"
#include "compiled.h"

namespace {

struct KulcsHash {
  template <typename T>
  size_t operator()(const std::vector<T>& v) const {
    std::uint64_t h = 1469598103934665603ull;
    for (const T x : v) h = (h ^ static_cast<std::uint64_t>(x)) * 1099511628211ull;
    return static_cast<size_t>(h ^ (h >> 32));
  }
};

// Everything the test needs beyond the compiled input, built only when some dependency is
// neither trivial nor inside one component.
struct ElemzoT {
  LezaroT L;
  LezarasMunkaT munka;
  // Over few attributes the steps run on bit masks instead (see bitLezaras), and the cache
  // below stays empty.
  bool bitek = false;
  BitLezaroT B;
  std::vector<std::uint64_t> S_maszk;
  std::vector<std::uint64_t> cel_maszk;
  // Start set -> what its closure is known to hold (all of it when teljes).
  struct BitTalalatT {
    std::vector<std::uint64_t> lezart;
    bool teljes;
  };
  std::unordered_map<std::vector<std::uint64_t>, BitTalalatT, KulcsHash> bit_tar;
  std::vector<std::uint32_t> komponens;  // attribute -> strongly connected component

  std::unordered_map<std::vector<std::uint32_t>, std::uint32_t, KulcsHash> tar;
  std::vector<std::vector<AttrId>> lezartak;  // cached closures, ascending
  size_t tar_meret = 0;
  size_t tar_korlat = 0;
  std::vector<std::uint32_t> kulcs;
  std::vector<AttrId> S;
  std::vector<AttrId> friss;  // a closure that did not fit in the cache

  // Per computation of Z; an entry is valid where its round equals kor.
  std::uint32_t kor = 0;
  std::vector<std::uint32_t> z_kor;    // attribute in Z
  std::vector<std::uint32_t> cel_kor;  // attribute still to be reached
  std::vector<std::uint32_t> belepes;  // attribute -> step that added it
  std::vector<std::uint32_t> db;       // component -> |Z n R|
  std::vector<std::uint32_t> db_kor;
  std::vector<std::uint32_t> sorban_kor;  // component waiting in sor
  std::vector<std::uint32_t> sor;
  std::vector<AttrId> Z;
  std::vector<std::uint32_t> lepes_vagas;  // step -> component
  std::uint32_t hianyzo = 0;
  // Only when the caller asked for the steps: step -> Z n R, and step -> the names it added.
  bool naplo = false;
  std::vector<std::vector<AttrId>> lepes_metszet;
  std::vector<std::vector<AttrId>> lepes_uj;

  // Component -> what the closure of the empty set holds of it, for the components where that
  // is not empty.
  std::vector<std::pair<std::uint32_t, std::vector<AttrId>>> C0_vagasban;
};

constexpr std::uint32_t kNincsLepes = UINT32_MAX;

// Tarjan's algorithm without recursion (a chain of 10^5 attributes would overflow the stack),
// over the edges a -> b of the merged dependencies {a} -> {..., b, ...}.
std::vector<std::uint32_t> erosKomponensek(const LezaroT& L) {
  constexpr std::uint32_t kNemLatott = UINT32_MAX;
  const std::uint32_t n = L.n;
  std::vector<std::uint32_t> index(n, kNemLatott), low(n, 0), komp(n, kNemLatott);
  std::vector<std::uint32_t> verem;
  struct KeretT {
    std::uint32_t v;
    std::uint32_t e;  // position in elofordul[v]
    std::uint32_t b;  // position in jobb of that dependency
  };
  std::vector<KeretT> hivas;
  std::uint32_t kovetkezo = 0;
  std::uint32_t komp_db = 0;

  for (std::uint32_t gyoker = 0; gyoker < n; ++gyoker) {
    if (index[gyoker] != kNemLatott) continue;
    hivas.push_back({gyoker, 0, 0});
    index[gyoker] = low[gyoker] = kovetkezo++;
    verem.push_back(gyoker);
    while (!hivas.empty()) {
      KeretT& k = hivas.back();
      const auto el = L.elofordul[k.v];
      std::uint32_t w = kNemLatott;
      while (k.e < el.size()) {
        const std::uint32_t e = el[k.e];
        const auto jobb = L.jobb[e];
        if (L.bal[e].size() != 1 || k.b >= jobb.size()) {
          ++k.e;
          k.b = 0;
          continue;
        }
        w = jobb[k.b++];
        break;
      }
      if (w != kNemLatott) {
        if (index[w] == kNemLatott) {
          index[w] = low[w] = kovetkezo++;
          verem.push_back(w);
          hivas.push_back({w, 0, 0});
        } else if (komp[w] == kNemLatott) {
          low[k.v] = std::min(low[k.v], index[w]);
        }
        continue;
      }
      const std::uint32_t v = k.v;
      hivas.pop_back();
      if (!hivas.empty()) low[hivas.back().v] = std::min(low[hivas.back().v], low[v]);
      if (low[v] == index[v]) {
        std::uint32_t x;
        do {
          x = verem.back();
          verem.pop_back();
          komp[x] = komp_db;
        } while (x != v);
        ++komp_db;
      }
    }
  }
  return komp;
}

void elokeszit(ElemzoT& E, const KodoltT& K, LezarasModT mod) {
  const auto n = static_cast<std::uint32_t>(K.nevek.size());
  E.L = lezaroKeszit(K.bal, K.jobb, n);
  // Masks cost W words per name of a merged dependency; past a few times the input they are
  // not worth their memory.
  const size_t W = (n + 63) / 64;
  const bool bitek_olcsok =
      n <= 64 * kBitSzavakMax && W * E.L.bal.size() <= 4 * (K.bal.ids.size() + K.jobb.ids.size());
  E.bitek = mod == LezarasModT::kAuto ? bitek_olcsok : mod == LezarasModT::kBitek;
  E.bitek = E.bitek && n <= 64 * kBitSzavakMax;
  if (E.bitek) {
    E.B = bitLezaroKeszit(E.L);
    E.S_maszk.resize(E.B.W);
    E.cel_maszk.resize(E.B.W);
  } else {
    E.komponens = erosKomponensek(E.L);
  }
  E.tar_korlat = std::max<size_t>(
      size_t{1} << 16, 8 * (K.vagasok.ids.size() + K.bal.ids.size() + K.jobb.ids.size()));
  E.z_kor.assign(n, 0);
  E.cel_kor.assign(n, 0);
  E.belepes.assign(n, 0);
  E.db.assign(K.vagasok.size(), 0);
  E.db_kor.assign(K.vagasok.size(), 0);
  E.sorban_kor.assign(K.vagasok.size(), 0);
  if (!E.L.C0.empty()) {
    for (std::uint32_t i = 0; i < K.vagasok.size(); ++i) {
      std::vector<AttrId> resz;
      const auto R = K.vagasok[i];
      std::set_intersection(R.begin(), R.end(), E.L.C0.begin(), E.L.C0.end(),
                            std::back_inserter(resz));
      if (!resz.empty()) E.C0_vagasban.emplace_back(i, std::move(resz));
    }
  }
}

// The closure of E.S, ascending, from the cache when it holds one for the same strongly
// connected components.
const std::vector<AttrId>& lezartS(ElemzoT& E) {
  E.kulcs.clear();
  for (const AttrId a : E.S) E.kulcs.push_back(E.komponens[a]);
  std::sort(E.kulcs.begin(), E.kulcs.end());
  E.kulcs.erase(std::unique(E.kulcs.begin(), E.kulcs.end()), E.kulcs.end());
  if (const auto it = E.tar.find(E.kulcs); it != E.tar.end()) return E.lezartak[it->second];

  lezarasKodolt(E.L, E.munka, E.S);
  std::vector<AttrId> lezart = E.munka.eredmeny;
  std::sort(lezart.begin(), lezart.end());
  if (E.tar_meret + lezart.size() + E.kulcs.size() > E.tar_korlat) {
    // Start the cache afresh rather than let it grow past a multiple of the input.
    E.tar.clear();
    E.lezartak.clear();
    E.tar_meret = 0;
    if (lezart.size() + E.kulcs.size() > E.tar_korlat) {
      E.friss = std::move(lezart);
      return E.friss;
    }
  }
  E.tar_meret += lezart.size() + E.kulcs.size();
  E.tar.emplace(E.kulcs, static_cast<std::uint32_t>(E.lezartak.size()));
  E.lezartak.push_back(std::move(lezart));
  return E.lezartak.back();
}

// The closure of E.S_maszk, as far as E.cel_maszk needs it, through a cache of earlier steps
// that started from the same set.
void bitLepes(ElemzoT& E) {
  const auto lefedi = [&](const std::vector<std::uint64_t>& m) {
    for (size_t w = 0; w < m.size(); ++w) {
      if (E.cel_maszk[w] & ~m[w]) return false;
    }
    return true;
  };
  auto it = E.bit_tar.find(E.S_maszk);
  if (it != E.bit_tar.end() && (it->second.teljes || lefedi(it->second.lezart))) {
    E.S_maszk = it->second.lezart;
    return;
  }
  if (it == E.bit_tar.end()) {
    if (E.tar_meret + 2 * E.S_maszk.size() > E.tar_korlat) {
      E.bit_tar.clear();
      E.tar_meret = 0;
    }
    E.tar_meret += 2 * E.S_maszk.size();
    it = E.bit_tar.emplace(E.S_maszk, ElemzoT::BitTalalatT{E.S_maszk, false}).first;
  }
  // What is known of the closure is a valid place to go on from.
  const bool teljes = bitLezaras(E.B, it->second.lezart, E.cel_maszk);
  it->second.teljes = teljes;
  E.S_maszk = it->second.lezart;
}

void zHozzaad(ElemzoT& E, const KodoltT& K, AttrId b, std::uint32_t lepes,
              std::uint32_t aktualis_vagas) {
  E.z_kor[b] = E.kor;
  E.Z.push_back(b);
  E.belepes[b] = lepes;
  if (E.naplo && lepes != kNincsLepes) E.lepes_uj[lepes].push_back(b);
  if (E.cel_kor[b] == E.kor) {
    E.cel_kor[b] = 0;
    --E.hianyzo;
  }
  for (const AttrId c : K.vagasai[b]) {
    if (E.db_kor[c] != E.kor) {
      E.db_kor[c] = E.kor;
      E.db[c] = 0;
    }
    ++E.db[c];
    // A component's own step never needs a second visit: the closure of what it added is
    // the closure it just took.
    if (c != aktualis_vagas && E.sorban_kor[c] != E.kor) {
      E.sorban_kor[c] = E.kor;
      E.sor.push_back(c);
    }
  }
}

void ujKor(ElemzoT& E) {
  if (E.kor == UINT32_MAX) {
    std::fill(E.z_kor.begin(), E.z_kor.end(), 0);
    std::fill(E.cel_kor.begin(), E.cel_kor.end(), 0);
    std::fill(E.db_kor.begin(), E.db_kor.end(), 0);
    std::fill(E.sorban_kor.begin(), E.sorban_kor.end(), 0);
    E.kor = 0;
  }
  ++E.kor;
  E.Z.clear();
  E.sor.clear();
  E.lepes_vagas.clear();
  E.lepes_metszet.clear();
  E.lepes_uj.clear();
  E.hianyzo = 0;
}

// Grows Z from X until every name of cel lies in it (true) or nothing more can be added
// (false). Afterwards E.Z holds Z, and E.belepes and E.lepes_vagas tell which step added what.
bool novel(ElemzoT& E, const KodoltT& K, std::span<const AttrId> X, std::span<const AttrId> cel) {
  ujKor(E);
  for (const AttrId b : cel) {
    if (E.cel_kor[b] != E.kor) {
      E.cel_kor[b] = E.kor;
      ++E.hianyzo;
    }
  }
  for (const AttrId a : X) zHozzaad(E, K, a, kNincsLepes, kNincsLepes);
  // A component that meets no name of Z still gains the closure of the empty set: it waits in
  // the work list like the others, so that every step is a whole step, which replayed on its
  // own adds exactly what it added here.
  for (const auto& [c, resz] : E.C0_vagasban) {
    const bool ad =
        std::any_of(resz.begin(), resz.end(), [&](AttrId b) { return E.z_kor[b] != E.kor; });
    if (ad && E.sorban_kor[c] != E.kor) {
      E.sorban_kor[c] = E.kor;
      E.sor.push_back(c);
    }
  }

  for (size_t fej = 0; E.hianyzo > 0 && fej < E.sor.size(); ++fej) {
    const std::uint32_t c = E.sor[fej];
    E.sorban_kor[c] = 0;
    const auto R = K.vagasok[c];
    if (E.db_kor[c] == E.kor && E.db[c] == R.size()) continue;  // R already within Z

    const auto lepes = static_cast<std::uint32_t>(E.lepes_vagas.size());
    if (E.naplo) {
      // A step that adds nothing is dropped below; its slot is reused by the next one.
      E.lepes_metszet.resize(lepes + 1);
      E.lepes_uj.resize(lepes + 1);
      E.lepes_metszet[lepes].clear();
      E.lepes_uj[lepes].clear();
      for (const AttrId a : R) {
        if (E.z_kor[a] == E.kor) E.lepes_metszet[lepes].push_back(a);
      }
    }
    bool hozzaadott = false;
    if (E.bitek) {
      std::fill(E.S_maszk.begin(), E.S_maszk.end(), 0);
      std::fill(E.cel_maszk.begin(), E.cel_maszk.end(), 0);
      for (const AttrId a : R) {
        auto& maszk = E.z_kor[a] == E.kor ? E.S_maszk : E.cel_maszk;
        maszk[a / 64] |= std::uint64_t{1} << (a % 64);
      }
      bitLepes(E);
      for (const AttrId b : R) {
        if (E.z_kor[b] != E.kor && (E.S_maszk[b / 64] >> (b % 64) & 1)) {
          zHozzaad(E, K, b, lepes, c);
          hozzaadott = true;
        }
      }
    } else {
      E.S.clear();
      for (const AttrId a : R) {
        if (E.z_kor[a] == E.kor) E.S.push_back(a);
      }
      const std::vector<AttrId>& E_lezart = lezartS(E);
      for (const AttrId b : R) {
        if (E.z_kor[b] != E.kor && std::binary_search(E_lezart.begin(), E_lezart.end(), b)) {
          zHozzaad(E, K, b, lepes, c);
          hozzaadott = true;
        }
      }
    }
    if (hozzaadott) E.lepes_vagas.push_back(c);
  }
  if (E.naplo) {
    E.lepes_metszet.resize(E.lepes_vagas.size());
    E.lepes_uj.resize(E.lepes_vagas.size());
  }
  return E.hianyzo == 0;
}

// Whether some component R holding b has b in the closure of R minus b. A step on R adds b
// only from a part of R without b, and a closure grows with its start set, so a name for which
// this fails never joins Z unless it was in X.
bool eloallithatoNev(ElemzoT& E, const KodoltT& K, AttrId b) {
  for (const AttrId c : K.vagasai[b]) {
    const auto R = K.vagasok[c];
    if (E.bitek) {
      std::fill(E.S_maszk.begin(), E.S_maszk.end(), 0);
      std::fill(E.cel_maszk.begin(), E.cel_maszk.end(), 0);
      for (const AttrId a : R) {
        if (a != b) E.S_maszk[a / 64] |= std::uint64_t{1} << (a % 64);
      }
      E.cel_maszk[b / 64] |= std::uint64_t{1} << (b % 64);
      bitLezaras(E.B, E.S_maszk, E.cel_maszk);
      if (E.S_maszk[b / 64] >> (b % 64) & 1) return true;
    } else {
      E.S.clear();
      for (const AttrId a : R) {
        if (a != b) E.S.push_back(a);
      }
      lezarasKodolt(E.L, E.munka, E.S);
      if (E.munka.benne_kor[b] == E.munka.kor) return true;
    }
  }
  return false;
}

bool reszhalmaz(std::span<const AttrId> a, std::span<const AttrId> b) {
  return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

// Attribute -> the components that hold it, as a bit mask of W words, so that finding a
// component that holds a whole dependency is a few ANDs per word instead of a search through
// lists; 3NF decompositions have thousands of components, each name in hundreds of them. Left
// empty where the masks would take more than a few words per name of the input.
struct VagasMaszkokT {
  size_t W = 0;
  std::vector<std::uint64_t> bitek;  // attribute a: words [a*W, a*W + W)
};

VagasMaszkokT vagasMaszkok(const KodoltT& K) {
  VagasMaszkokT M;
  const size_t W = (K.vagasok.size() + 63) / 64;
  const size_t korlat =
      std::max<size_t>(size_t{1} << 20, 4 * (K.vagasok.ids.size() + K.bal.ids.size()));
  if (W == 0 || W * K.nevek.size() > korlat) return M;
  M.W = W;
  M.bitek.assign(W * K.nevek.size(), 0);
  for (size_t a = 0; a < K.nevek.size(); ++a) {
    for (const AttrId c : K.vagasai[a]) M.bitek[a * W + c / 64] |= std::uint64_t{1} << (c % 64);
  }
  return M;
}

// The first component that holds every name of XY (ascending), if any.
std::optional<size_t> kozosVagas(const KodoltT& K, const VagasMaszkokT& M,
                                 std::span<const AttrId> XY) {
  if (XY.empty()) {
    return K.vagasok.size() > 0 ? std::optional<size_t>(0) : std::nullopt;
  }
  // Such a component holds the rarest name, so only its components are candidates.
  AttrId ritka = XY[0];
  for (const AttrId a : XY) {
    if (K.vagasai[a].size() < K.vagasai[ritka].size()) ritka = a;
  }
  if (M.W > 0) {
    size_t elozo = SIZE_MAX;
    for (const AttrId c : K.vagasai[ritka]) {
      const size_t w = c / 64;
      if (w == elozo) continue;
      elozo = w;
      std::uint64_t kozos = ~std::uint64_t{0};
      for (const AttrId a : XY) kozos &= M.bitek[a * M.W + w];
      if (kozos != 0) return w * 64 + static_cast<size_t>(std::countr_zero(kozos));
    }
    return std::nullopt;
  }
  for (const AttrId c : K.vagasai[ritka]) {
    const bool mind = std::all_of(XY.begin(), XY.end(), [&](AttrId a) {
      const auto lista = K.vagasai[a];
      return std::binary_search(lista.begin(), lista.end(), c);
    });
    if (mind) return c;
  }
  return std::nullopt;
}

// The dependencies that need a computation of Z, grouped by left side.
struct CsoportT {
  std::uint32_t minta;               // a dependency with this left side
  std::vector<AttrId> cel;           // the union of the group's right sides, minus X
  std::vector<std::uint32_t> tagok;  // the group's dependencies
};

using CsoportTablaT = std::unordered_map<std::vector<AttrId>, std::uint32_t, KulcsHash>;

void csoportba(std::vector<CsoportT>& csoportok, CsoportTablaT& tabla, const KodoltT& K,
               std::uint32_t d) {
  const auto X = K.bal[d];
  const auto [it, uj] = tabla.try_emplace(std::vector<AttrId>(X.begin(), X.end()),
                                          static_cast<std::uint32_t>(csoportok.size()));
  if (uj) csoportok.push_back({d, {}, {}});
  CsoportT& cs = csoportok[it->second];
  cs.tagok.push_back(d);
  for (const AttrId b : K.jobb[d]) {
    if (!std::binary_search(X.begin(), X.end(), b)) cs.cel.push_back(b);
  }
}

void unioKodolt(std::span<const AttrId> a, std::span<const AttrId> b, std::vector<AttrId>& ki) {
  ki.clear();
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(ki));
}

}  // namespace

std::string megoriz(const VagasokT& szetvagas, const FuggosegSetT& F, LezarasModT mod) {
  if (F.empty()) return kFuggosegorzo;
  const KodoltT K = kodol(szetvagas, F);
  const VagasMaszkokT maszkok = vagasMaszkok(K);
  std::vector<CsoportT> csoportok;
  CsoportTablaT tabla;
  std::vector<AttrId> XY;
  for (std::uint32_t d = 0; d < K.bal.size(); ++d) {
    if (reszhalmaz(K.jobb[d], K.bal[d])) continue;
    unioKodolt(K.bal[d], K.jobb[d], XY);
    if (kozosVagas(K, maszkok, XY)) continue;
    // A name of Y that no component holds can only come from X.
    for (const AttrId b : K.jobb[d]) {
      if (K.vagasai[b].empty() && !std::binary_search(K.bal[d].begin(), K.bal[d].end(), b)) {
        return kNemFuggosegorzo;
      }
    }
    csoportba(csoportok, tabla, K, d);
  }
  if (csoportok.empty()) return kFuggosegorzo;

  ElemzoT E;
  elokeszit(E, K, mod);
  // A name that no component can produce settles the verdict without growing Z; a lost
  // dependency would otherwise grow Z to its fixpoint across every component first.
  std::vector<std::int8_t> eloallithato(K.nevek.size(), -1);
  for (const CsoportT& cs : csoportok) {
    for (const AttrId b : cs.cel) {
      if (eloallithato[b] < 0) eloallithato[b] = eloallithatoNev(E, K, b) ? 1 : 0;
      if (eloallithato[b] == 0) return kNemFuggosegorzo;
    }
  }
  for (const CsoportT& cs : csoportok) {
    if (!novel(E, K, K.bal[cs.minta], cs.cel)) return kNemFuggosegorzo;
  }
  return kFuggosegorzo;
}

std::vector<MegorzesT> megorizReszletesen(const VagasokT& szetvagas, const FuggosegSetT& F,
                                          LezarasModT mod) {
  return megorizReszletesen(szetvagas, F, false, mod);
}

std::vector<MegorzesT> megorizReszletesen(const VagasokT& szetvagas, const FuggosegSetT& F,
                                          bool naploval, LezarasModT mod) {
  const KodoltT K = kodol(szetvagas, F);
  const VagasMaszkokT maszkok = vagasMaszkok(K);
  std::vector<MegorzesT> eredmeny(K.bal.size());
  std::vector<CsoportT> csoportok;
  CsoportTablaT tabla;
  std::vector<AttrId> XY;
  for (std::uint32_t d = 0; d < K.bal.size(); ++d) {
    unioKodolt(K.bal[d], K.jobb[d], XY);
    eredmeny[d].vagas = kozosVagas(K, maszkok, XY);
    if (!eredmeny[d].vagas && !reszhalmaz(K.jobb[d], K.bal[d])) {
      csoportba(csoportok, tabla, K, d);
    }
  }
  if (csoportok.empty()) return eredmeny;

  ElemzoT E;
  elokeszit(E, K, mod);
  E.naplo = naploval;
  std::vector<AttrId> Z;
  for (const CsoportT& cs : csoportok) {
    novel(E, K, K.bal[cs.minta], cs.cel);
    Z = E.Z;
    std::sort(Z.begin(), Z.end());
    for (const std::uint32_t d : cs.tagok) {
      MegorzesT& m = eredmeny[d];
      std::vector<AttrId> hianyzik;
      std::uint32_t utolso = 0;
      bool van_lepes = false;
      for (const AttrId b : K.jobb[d]) {
        if (E.z_kor[b] != E.kor) {
          hianyzik.push_back(b);
        } else if (E.belepes[b] != kNincsLepes) {
          utolso = van_lepes ? std::max(utolso, E.belepes[b]) : E.belepes[b];
          van_lepes = true;
        }
      }
      m.megorzott = hianyzik.empty();
      size_t lepes_db = 0;
      if (!m.megorzott) {
        m.Z = dekodol(K, Z);
        m.hianyzik = dekodol(K, hianyzik);
        lepes_db = E.lepes_vagas.size();
      } else if (van_lepes) {
        m.lepesek.assign(E.lepes_vagas.begin(), E.lepes_vagas.begin() + utolso + 1);
        lepes_db = utolso + 1;
      }
      if (naploval) {
        for (size_t i = 0; i < lepes_db; ++i) {
          m.naplo.push_back(
              {E.lepes_vagas[i], dekodol(K, E.lepes_metszet[i]), dekodol(K, E.lepes_uj[i])});
        }
      }
    }
  }
  return eredmeny;
}
