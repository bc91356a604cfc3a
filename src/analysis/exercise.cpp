// exercise: candidates drawn from the number's stream, each judged by the analyses of its kind.
// The trap: C++ leaves the order in which a call's arguments are evaluated open, so every draw
// is a statement of its own; two draws in one call would give one exercise under g++ and
// another under clang.
#include "analysis/exercise.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "analysis/course_report.h"
#include "analysis/schema_closure.h"
#include "core/chase.h"
#include "core/preservation.h"
#include "core/split_mix.h"

namespace dekompviz {

namespace {

// How the candidates of one kind and size are drawn.
struct KeretT {
  size_t min_nevek, max_nevek;
  size_t min_fuggoseg, max_fuggoseg;
  size_t max_bal;                       // names on a left side
  size_t min_vagas, max_vagas;          // components; 0 for one component R
  size_t min_komponens, max_komponens;  // names in a component
  std::uint64_t belso = 0;              // percent of the dependencies drawn in a component
};

KeretT keretOf(FeladatFajtaT fajta, FeladatMeretT meret) {
  const bool kicsi = meret == FeladatMeretT::kKicsi;
  KeretT k = kicsi ? KeretT{5, 6, 3, 5, 2, 0, 0, 0, 0} : KeretT{7, 9, 5, 8, 3, 0, 0, 0, 0};
  switch (fajta) {
    case FeladatFajtaT::kFedes:
      // Two dependencies to show the two faults, and the ones they follow from.
      k.min_fuggoseg += 1;
      k.max_fuggoseg += 1;
      break;
    case FeladatFajtaT::kNormalForma:
      k.min_vagas = kicsi ? 2 : 3;
      k.max_vagas = k.min_vagas;
      k.min_komponens = 3;
      k.max_komponens = kicsi ? 4 : 5;
      break;
    case FeladatFajtaT::kMegorzes:
      k.belso = 60;
      [[fallthrough]];
    case FeladatFajtaT::kVesztesegmentes:
      k.min_vagas = 2;
      k.max_vagas = kicsi ? 3 : 4;
      k.min_komponens = 2;
      k.max_komponens = kicsi ? 4 : 5;
      break;
    case FeladatFajtaT::kKulcsok:
    case FeladatFajtaT::kSzintezis:
      break;
  }
  return k;
}

// size names out of 0 .. n-1, ascending. REQUIRES: size <= n.
IdSet randomSet(SplitMix& rng, size_t n, size_t size) {
  std::vector<AttrId> pool(n);
  std::iota(pool.begin(), pool.end(), 0);
  // The first size places of a Fisher-Yates shuffle.
  for (size_t i = 0; i < size; ++i) {
    const size_t j = i + rng.below(n - i);
    std::swap(pool[i], pool[j]);
  }
  IdSet X(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(size));
  std::sort(X.begin(), X.end());
  return X;
}

// A left side of one to max_bal names, fewer more likely, and a right side of one name or,
// less often, two, outside it. REQUIRES: max_bal < n.
IdFuggosegT randomFuggoseg(SplitMix& rng, size_t n, size_t max_bal) {
  const std::uint64_t left_draw = rng.below(100);
  const size_t bal = std::min<size_t>(left_draw < 55 ? 1 : (left_draw < 90 ? 2 : 3), max_bal);
  const std::uint64_t right_draw = rng.below(100);
  const size_t jobb = std::min<size_t>(right_draw < 75 ? 1 : 2, n - bal);
  const IdSet XY = randomSet(rng, n, bal + jobb);
  // Which of the drawn names go left: a second shuffle, so that the sides are not split by id.
  const IdSet left_places = randomSet(rng, XY.size(), bal);
  IdFuggosegT f;
  for (size_t i = 0; i < XY.size(); ++i) {
    (std::binary_search(left_places.begin(), left_places.end(), i) ? f.X : f.Y).push_back(XY[i]);
  }
  return f;
}

// The dependency drawn over the names of C instead of 0 .. n-1.
IdFuggosegT randomFuggosegIn(SplitMix& rng, const IdSet& C, size_t max_bal) {
  IdFuggosegT f = randomFuggoseg(rng, C.size(), std::min(max_bal, C.size() - 1));
  for (AttrId& a : f.X) a = C[a];
  for (AttrId& a : f.Y) a = C[a];
  std::sort(f.X.begin(), f.X.end());
  std::sort(f.Y.begin(), f.Y.end());
  return f;
}

// Whether g alone gives f, by augmentation: g.X within f.X, and f.Y within f.X u g.Y.
bool adja(const IdFuggosegT& g, const IdFuggosegT& f) {
  return idResze(g.X, f.X) && idResze(f.Y, idUnio(f.X, g.Y));
}

// m dependencies, none that another gives alone ("E -> A" beside "E -> A, C", or "B, E -> C"
// beside "E -> C": no exercise writes those, and they would make every cover exercise a lookup);
// such a draw is drawn again. Each is drawn within a component drawn for it with probability
// k.belso percent. Fewer than m when the draws keep meeting the others, which only a tiny
// schema makes likely.
std::vector<IdFuggosegT> randomF(SplitMix& rng, size_t n, size_t m, const KeretT& k,
                                 const std::vector<IdSet>& vagasok) {
  std::vector<IdFuggosegT> F;
  for (size_t draws = 0; F.size() < m && draws < 50 * m; ++draws) {
    IdFuggosegT f;
    if (rng.below(100) < k.belso) {
      const size_t which = rng.below(vagasok.size());
      f = randomFuggosegIn(rng, vagasok[which], k.max_bal);
    } else {
      f = randomFuggoseg(rng, n, k.max_bal);
    }
    if (std::none_of(F.begin(), F.end(),
                     [&](const IdFuggosegT& g) { return adja(g, f) || adja(f, g); })) {
      F.push_back(std::move(f));
    }
  }
  return F;
}

// Whether the components, joined where two share a name, hang together: a decomposition in
// parts that share nothing is lossy and loses every dependency across them at a glance.
bool osszefuggo(const std::vector<IdSet>& vagasok) {
  const auto kozos = [](const IdSet& a, const IdSet& b) {
    return std::any_of(a.begin(), a.end(),
                       [&](AttrId x) { return std::binary_search(b.begin(), b.end(), x); });
  };
  std::vector<std::uint8_t> reached(vagasok.size(), 0);
  std::vector<size_t> stack{0};
  reached[0] = 1;
  while (!stack.empty()) {
    const size_t i = stack.back();
    stack.pop_back();
    for (size_t j = 0; j < vagasok.size(); ++j) {
      if (reached[j] != 0 || !kozos(vagasok[i], vagasok[j])) continue;
      reached[j] = 1;
      stack.push_back(j);
    }
  }
  return std::find(reached.begin(), reached.end(), 0) == reached.end();
}

// k components of min to max names, every name in one at least (a name left out joins a
// component drawn for it); none when one lies within another or is R itself, or when they do
// not hang together.
std::optional<std::vector<IdSet>> randomVagasok(SplitMix& rng, size_t n, const KeretT& k) {
  const size_t darab = rng.between(k.min_vagas, k.max_vagas);
  std::vector<IdSet> vagasok;
  std::vector<std::uint8_t> fedett(n, 0);
  for (size_t i = 0; i < darab; ++i) {
    const size_t meret = rng.between(k.min_komponens, std::min(k.max_komponens, n - 1));
    vagasok.push_back(randomSet(rng, n, meret));
    for (const AttrId a : vagasok.back()) fedett[a] = 1;
  }
  for (AttrId a = 0; a < n; ++a) {
    if (fedett[a] != 0) continue;
    IdSet& C = vagasok[rng.below(darab)];
    C.insert(std::upper_bound(C.begin(), C.end(), a), a);
  }
  for (size_t i = 0; i < darab; ++i) {
    if (vagasok[i].size() == n) return std::nullopt;
    for (size_t j = 0; j < darab; ++j) {
      if (i != j && idResze(vagasok[i], vagasok[j])) return std::nullopt;
    }
  }
  if (!osszefuggo(vagasok)) return std::nullopt;
  return vagasok;
}

// The names of an exercise of n names.
std::vector<std::string> randomNevek(SplitMix& rng, FeladatMeretT meret, size_t n) {
  std::vector<std::string> nevek;
  if (meret == FeladatMeretT::kKicsi) {
    for (size_t i = 0; i < n; ++i) nevek.emplace_back(1, static_cast<char>('A' + i));
    return nevek;
  }
  for (const AttrId i : randomSet(rng, std::size(kSzavak), n)) nevek.emplace_back(kSzavak[i]);
  return nevek;
}

// One candidate, or none when its components could not be drawn.
std::optional<FeladatT> jelolt(SplitMix& rng, FeladatT f) {
  const KeretT k = keretOf(f.fajta, f.meret);
  const size_t n = rng.between(k.min_nevek, k.max_nevek);
  f.nevek = randomNevek(rng, f.meret, n);
  if (k.max_vagas == 0) {
    f.vagasok = {IdSet(n)};
    std::iota(f.vagasok[0].begin(), f.vagasok[0].end(), 0);
  } else {
    auto vagasok = randomVagasok(rng, n, k);
    if (!vagasok) return std::nullopt;
    f.vagasok = std::move(*vagasok);
  }
  const size_t m = rng.between(k.min_fuggoseg, k.max_fuggoseg);
  f.F = randomF(rng, n, m, k, f.vagasok);
  return f;
}

// The components and dependencies as the core's sets, for the preservation test and the chase.
void halmazokkent(const FeladatT& f, VagasokT& v, FuggosegSetT& F) {
  const SemaT sema = feladatSema(f);
  for (const IdSet& C : f.vagasok) v.push_back(nevekOf(sema, C));
  // Newest first, as the reader builds it.
  for (const IdFuggosegT& g : f.F) F.push_front({nevekOf(sema, g.X), nevekOf(sema, g.Y)});
}

// keys: two keys or more, not too many to list, one of two names or more.
bool kulcsosE(const FeladatT& f) {
  KeresT keres;
  keres.kulcsok = true;
  const size_t legfeljebb = f.meret == FeladatMeretT::kKicsi ? kMaxKulcsKicsi : kMaxKulcsKozepes;
  keres.max_kulcs = legfeljebb + 1;
  const JelentesT j = elemez(feladatSema(f), keres);
  const std::vector<IdSet>& K = j.kulcsok->kulcsok;
  return K.size() >= 2 && K.size() <= legfeljebb &&
         std::any_of(K.begin(), K.end(), [](const IdSet& k) { return k.size() >= 2; });
}

// cover: a dependency with a name b of X such that X - b -> Y follows from F, and another that
// follows from the rest of F. Both by closures, as the textbook defines them.
bool fedesE(const FeladatT& f) {
  const std::uint32_t n = static_cast<std::uint32_t>(f.nevek.size());
  SchemaClosure closures(f.F, n);
  const auto kovetkezik = [](SchemaClosure& c, const IdSet& X, const IdSet& Y) {
    return std::all_of(Y.begin(), Y.end(), [&](AttrId a) { return c.reaches(X, a); });
  };
  std::vector<std::uint8_t> felesleges_nev(f.F.size(), 0);
  std::vector<std::uint8_t> felesleges(f.F.size(), 0);
  for (size_t i = 0; i < f.F.size(); ++i) {
    const IdFuggosegT& g = f.F[i];
    felesleges_nev[i] = std::any_of(g.X.begin(), g.X.end(), [&](AttrId b) {
      return kovetkezik(closures, idKulonbseg(g.X, {b}), g.Y);
    });
    std::vector<IdFuggosegT> tobbi = f.F;
    tobbi.erase(tobbi.begin() + static_cast<std::ptrdiff_t>(i));
    SchemaClosure nelkule(tobbi, n);
    felesleges[i] = kovetkezik(nelkule, g.X, g.Y);
  }
  for (size_t i = 0; i < f.F.size(); ++i) {
    for (size_t j = 0; j < f.F.size(); ++j) {
      if (i != j && felesleges_nev[i] != 0 && felesleges[j] != 0) return true;
    }
  }
  return false;
}

// normal-form: a component in 3NF and not in BCNF, and one in another form; every form known.
bool normalE(const FeladatT& f) {
  KeresT keres;
  keres.normal = true;
  const JelentesT j = elemez(feladatSema(f), keres);
  bool harmadik = false;
  bool mas = false;
  for (const NormalFormT& nf : j.normal) {
    if (nf.forma == NormalFormaT::kUnknown) return false;
    (nf.forma == NormalFormaT::k3NF ? harmadik : mas) = true;
  }
  return harmadik && mas;
}

// preservation: lost, with another inside a component; or none lost, one only across
// components.
bool megorzesE(const FeladatT& f) {
  VagasokT v;
  FuggosegSetT F;
  halmazokkent(f, v, F);
  size_t elveszett = 0;
  size_t belul = 0;
  size_t atvezetett = 0;
  auto it = F.begin();
  for (const MegorzesT& m : megorizReszletesen(v, F)) {
    if (!m.megorzott) {
      ++elveszett;
    } else if (m.vagas) {
      ++belul;
    } else if (!MyIsSubSet(it->right, it->left)) {
      ++atvezetett;
    }
    ++it;
  }
  if (f.kimenet == KimenetT::kElveszett) return elveszett > 0 && belul > 0;
  return elveszett == 0 && atvezetett > 0;
}

// lossless: the chase's verdict is the one asked for (the components cover R by construction).
bool vesztesegmentesE(const FeladatT& f) {
  VagasokT v;
  FuggosegSetT F;
  halmazokkent(f, v, F);
  const bool igen = chase(v, F, false).vesztesegmentes();
  return igen == (f.kimenet == KimenetT::kVesztesegmentes);
}

// synthesis: two lines of the merged cover and two components at least (R alone would be the
// answer to no question), every name in a dependency (a name in none is in every key, and would
// add the key component for a trivial reason), and the key component added, or a component
// dropped as within another.
bool szintezisE(const FeladatT& f) {
  std::vector<std::uint8_t> nevezett(f.nevek.size(), 0);
  for (const IdFuggosegT& g : f.F) {
    for (const AttrId a : g.X) nevezett[a] = 1;
    for (const AttrId a : g.Y) nevezett[a] = 1;
  }
  if (std::find(nevezett.begin(), nevezett.end(), 0) != nevezett.end()) return false;
  KeresT keres;
  keres.szintezis3 = true;
  const JelentesT j = elemez(feladatSema(f), keres);
  const SzintezisT& s = *j.szintezis3;
  if (s.F.size() < 2 || s.vagasok.size() < 2) return false;
  if (f.kimenet == KimenetT::kKulcsKomponens) return s.kulcs_hozzaadva;
  const size_t sajat = s.vagasok.size() - (s.kulcs_hozzaadva ? 1 : 0);
  return sajat < s.F.size();
}

// A fixed exercise: the components and dependencies in letters, "AB|BC" and "A>B;AB>C", each
// letter the name of that rank.
struct TartalekT {
  FeladatFajtaT fajta;
  KimenetT kimenet;
  size_t n;
  const char* vagasok;
  const char* F;
};

constexpr TartalekT kTartalekok[] = {
    {FeladatFajtaT::kKulcsok, KimenetT::kEgyetlen, 5, "ABCDE", "AB>C;C>A;CD>E"},
    {FeladatFajtaT::kFedes, KimenetT::kEgyetlen, 4, "ABCD", "A>B;B>C;A>C;AB>D"},
    {FeladatFajtaT::kNormalForma, KimenetT::kEgyetlen, 4, "ABC|CD", "AB>C;C>B;C>D"},
    {FeladatFajtaT::kMegorzes, KimenetT::kElveszett, 3, "AB|AC", "A>B;B>C"},
    {FeladatFajtaT::kMegorzes, KimenetT::kAtvezetett, 3, "AB|BC", "A>B;B>C;A>C"},
    {FeladatFajtaT::kVesztesegmentes, KimenetT::kVesztesegmentes, 3, "AB|BC", "B>C"},
    {FeladatFajtaT::kVesztesegmentes, KimenetT::kVeszteseges, 3, "AB|BC", "C>B"},
    {FeladatFajtaT::kSzintezis, KimenetT::kKulcsKomponens, 4, "ABCD", "A>B;C>D"},
    {FeladatFajtaT::kSzintezis, KimenetT::kBennfoglalt, 4, "ABCD", "AB>C;C>B;A>D"},
};

IdSet betukbol(std::string_view betuk) {
  IdSet X;
  for (const char c : betuk) X.push_back(static_cast<AttrId>(c - 'A'));
  std::sort(X.begin(), X.end());
  return X;
}

// The parts of text between the separator sep.
std::vector<std::string_view> darabok(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  for (size_t start = 0;;) {
    const size_t end = text.find(sep, start);
    out.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

constexpr std::array<const char*, 6> kFajtaNevek = {"keys",         "cover",    "normal-form",
                                                    "preservation", "lossless", "synthesis"};
constexpr std::array<const char*, 2> kMeretNevek = {"small", "medium"};

}  // namespace

FeladatT tartalekFeladat(FeladatFajtaT fajta, FeladatMeretT meret, KimenetT kimenet) {
  const TartalekT* t =
      std::find_if(std::begin(kTartalekok), std::end(kTartalekok),
                   [&](const TartalekT& x) { return x.fajta == fajta && x.kimenet == kimenet; });
  FeladatT f;
  f.fajta = fajta;
  f.meret = meret;
  f.kimenet = kimenet;
  for (size_t i = 0; i < t->n; ++i) {
    f.nevek.emplace_back(meret == FeladatMeretT::kKicsi ? std::string(1, static_cast<char>('A' + i))
                                                        : std::string(kSzavak[i]));
  }
  for (const std::string_view C : darabok(t->vagasok, '|')) f.vagasok.push_back(betukbol(C));
  for (const std::string_view g : darabok(t->F, ';')) {
    const size_t nyil = g.find('>');
    f.F.push_back({betukbol(g.substr(0, nyil)), betukbol(g.substr(nyil + 1))});
  }
  return f;
}

bool erdekes(const FeladatT& f) {
  switch (f.fajta) {
    case FeladatFajtaT::kKulcsok:
      return kulcsosE(f);
    case FeladatFajtaT::kFedes:
      return fedesE(f);
    case FeladatFajtaT::kNormalForma:
      return normalE(f);
    case FeladatFajtaT::kMegorzes:
      return megorzesE(f);
    case FeladatFajtaT::kVesztesegmentes:
      return vesztesegmentesE(f);
    case FeladatFajtaT::kSzintezis:
      return szintezisE(f);
  }
  return false;
}

FeladatT feladat(FeladatFajtaT fajta, FeladatMeretT meret, std::uint64_t number) {
  SplitMix rng(number);
  FeladatT alap;
  alap.fajta = fajta;
  alap.meret = meret;
  alap.number = number;
  // The outcome first, one draw, so that it depends on the number alone.
  const bool elso = rng.below(2) == 0;
  switch (fajta) {
    case FeladatFajtaT::kMegorzes:
      alap.kimenet = elso ? KimenetT::kElveszett : KimenetT::kAtvezetett;
      break;
    case FeladatFajtaT::kVesztesegmentes:
      alap.kimenet = elso ? KimenetT::kVesztesegmentes : KimenetT::kVeszteseges;
      break;
    case FeladatFajtaT::kSzintezis:
      alap.kimenet = elso ? KimenetT::kKulcsKomponens : KimenetT::kBennfoglalt;
      break;
    case FeladatFajtaT::kKulcsok:
    case FeladatFajtaT::kFedes:
    case FeladatFajtaT::kNormalForma:
      break;
  }
  for (size_t proba = 1; proba <= kProbak; ++proba) {
    std::optional<FeladatT> f = jelolt(rng, alap);
    if (!f || !erdekes(*f)) continue;
    f->proba = proba;
    return std::move(*f);
  }
  FeladatT f = tartalekFeladat(fajta, meret, alap.kimenet);
  f.number = number;
  return f;
}

SemaT feladatSema(const FeladatT& f) {
  SemaT sema;
  sema.nevek.assign(f.nevek.begin(), f.nevek.end());
  sema.vagasok = f.vagasok;
  sema.F = f.F;
  sema.n = static_cast<std::uint32_t>(f.nevek.size());
  return sema;
}

const char* fajtaNev(FeladatFajtaT fajta) { return kFajtaNevek[static_cast<size_t>(fajta)]; }

std::optional<FeladatFajtaT> fajtaNevbol(std::string_view nev) {
  for (size_t i = 0; i < kFajtaNevek.size(); ++i) {
    if (nev == kFajtaNevek[i]) return static_cast<FeladatFajtaT>(i);
  }
  return std::nullopt;
}

std::vector<std::string> fajtaNevek() { return {kFajtaNevek.begin(), kFajtaNevek.end()}; }

const char* meretNev(FeladatMeretT meret) { return kMeretNevek[static_cast<size_t>(meret)]; }

std::optional<FeladatMeretT> meretNevbol(std::string_view nev) {
  for (size_t i = 0; i < kMeretNevek.size(); ++i) {
    if (nev == kMeretNevek[i]) return static_cast<FeladatMeretT>(i);
  }
  return std::nullopt;
}

std::vector<std::string> meretNevek() { return {kMeretNevek.begin(), kMeretNevek.end()}; }

}  // namespace dekompviz
