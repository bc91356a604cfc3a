// Helpers of the exercise tests: an exercise read back as every program reads it, and what the
// definitions of tests/reference/ say of it, rather than the analyses that chose it.
#ifndef DEKOMPVIZ_TESTS_EXERCISE_UTIL_H_
#define DEKOMPVIZ_TESTS_EXERCISE_UTIL_H_

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "analysis/cover.h"
#include "analysis/exercise.h"
#include "chase_reference.h"
#include "core/compact_input.h"
#include "course_reference.h"
#include "kit/exercise_answer.h"
#include "kit/source_file.h"
#include "literal.h"

namespace dekompviz {

namespace exercise_util {

// The tests loop over these two arrays, so a kind or size missing from them goes untested without
// any message from the compiler.
inline constexpr FeladatFajtaT kFajtak[] = {
    FeladatFajtaT::kKulcsok,  FeladatFajtaT::kFedes,           FeladatFajtaT::kNormalForma,
    FeladatFajtaT::kMegorzes, FeladatFajtaT::kVesztesegmentes, FeladatFajtaT::kSzintezis};
inline constexpr FeladatMeretT kMeretek[] = {FeladatMeretT::kKicsi, FeladatMeretT::kKozepes};

// An exercise as the programs read it: the input, and the sets it stands for.
struct OlvasottT {
  ForrasT forras;
  VagasokT v;
  FuggosegSetT F;  // newest first
};

// Writes f out as text and parses that text, so the checks see what survives the round trip. The
// source must be read before toSets, which fills v and F from it. Warnings are left in forras for
// the caller; hiba looks at them.
inline std::unique_ptr<OlvasottT> olvas(const FeladatT& f) {
  auto o = std::make_unique<OlvasottT>();
  readSourceBytes(course::feladatBemenet(f), o->forras);
  toSets(o->forras.bemenet, o->v, o->F);
  return o;
}

// For a numbered exercise these three values are the arguments of feladat, so a failure message is
// enough to make it again.
inline std::string nev(const FeladatT& f) {
  return std::string(fajtaNev(f.fajta)) + " " + meretNev(f.meret) + " number " +
         std::to_string(f.number);
}

// std::includes needs both ranges sorted, which the iteration order of the sets provides. An empty
// a is within every b.
inline bool resze(const AttributumSetT& a, const AttributumSetT& b) {
  return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

// The whole schema as the union of the components. A name that stands only in a dependency is not
// in it.
inline AttributumSetT R(const VagasokT& v) {
  AttributumSetT r;
  for (const AttributumSetT& C : v) r.insert(C.begin(), C.end());
  return r;
}

// The property of each kind by its definition; "" when it holds, else what is missing.

inline std::string kulcsokHianya(const FeladatT& f, const OlvasottT& o) {
  // Number 0 of the small size has D -> A, D -> C, A, B -> C, A, E -> B and A, B -> E. D is on no
  // right side, so every key holds it; D alone gives only A and C, while B, D and D, E each give
  // everything. That makes two keys of two names, which passes both tests below.
  const std::vector<AttributumSetT> K = course_ref::kulcsok(R(o.v), o.F);
  const size_t legfeljebb = f.meret == FeladatMeretT::kKicsi ? kMaxKulcsKicsi : kMaxKulcsKozepes;
  if (K.size() < 2 || K.size() > legfeljebb) return std::to_string(K.size()) + " keys";
  if (std::none_of(K.begin(), K.end(), [](const AttributumSetT& k) { return k.size() >= 2; })) {
    return "every key a single name";
  }
  return "";
}

inline std::string fedesHianya(const OlvasottT& o) {
  const std::vector<FuggosegT> G(o.F.begin(), o.F.end());
  std::vector<bool> felesleges_nev(G.size(), false);
  std::vector<bool> felesleges(G.size(), false);
  // In small number 1, E is extraneous in C, E -> A, because C gives B and E, and these give A. A,
  // C -> D, F follows from the other dependencies. These are two different dependencies, so the
  // property holds.
  for (size_t i = 0; i < G.size(); ++i) {
    for (const std::string& b : G[i].left) {
      AttributumSetT X = G[i].left;
      X.erase(b);
      // The closure uses all of o.F, G[i] included: a name is extraneous when the full set already
      // gives the right side without it.
      if (resze(G[i].right, course_ref::lezaras(o.F, X))) felesleges_nev[i] = true;
    }
    FuggosegSetT tobbi = o.F;
    // G was copied from o.F in order, so index i names the same dependency in both.
    tobbi.erase(std::next(tobbi.begin(), static_cast<std::ptrdiff_t>(i)));
    felesleges[i] = course_ref::kovetkezik(tobbi, G[i]);
  }
  for (size_t i = 0; i < G.size(); ++i) {
    for (size_t j = 0; j < G.size(); ++j) {
      // One dependency that has both faults is not enough, as the exercise must give each
      // reduction step a dependency of its own.
      if (i != j && felesleges_nev[i] && felesleges[j]) return "";
    }
  }
  return "no extraneous name and redundant dependency in two dependencies";
}

inline std::string normalHianya(const OlvasottT& o) {
  bool harmadik = false;
  bool mas = false;
  for (const AttributumSetT& C : o.v)
    (course_ref::normalForma(C, o.F) == 3 ? harmadik : mas) = true;
  if (!harmadik) return "no component in 3NF and not in BCNF";
  if (!mas) return "every component in 3NF and not in BCNF";
  return "";
}

inline std::string megorzesHianya(const FeladatT& f, const OlvasottT& o) {
  // G: the union of the projections, each by every subset of its component.
  FuggosegSetT G;
  for (const AttributumSetT& C : o.v) {
    for (FuggosegT& p : course_ref::vetulet(C, o.F)) G.push_back(std::move(p));
  }
  size_t elveszett = 0;
  size_t belul = 0;
  size_t atvezetett = 0;
  for (const FuggosegT& g : o.F) {
    const AttributumSetT XY = unio(g.left, g.right);
    // Being lost is tested first, then lying inside one component; what is left follows only from
    // several projections together. In small number 3, E -> A, F fits in no component, but A, C,
    // D, E gives E -> A and B, E, F gives E -> F, so it is counted in atvezetett. The other four
    // lie inside components.
    if (!course_ref::kovetkezik(G, g)) {
      ++elveszett;
    } else if (std::any_of(o.v.begin(), o.v.end(),
                           [&](const AttributumSetT& C) { return resze(XY, C); })) {
      ++belul;
    } else {
      ++atvezetett;
    }
  }
  // Preservation is worked out a second way. If the two disagree, the counts above can't be relied
  // on, so this comes before the outcome is judged.
  if (literal::megorizProjekciokkal(o.v, o.F) != (elveszett == 0))
    return "the two definitions differ";
  if (f.kimenet == KimenetT::kElveszett) {
    return elveszett > 0 && belul > 0 ? "" : "nothing lost, or nothing inside a component";
  }
  if (f.kimenet != KimenetT::kAtvezetett) return "no outcome of preservation";
  return elveszett == 0 && atvezetett > 0 ? "" : "a dependency lost, or none across components";
}

inline std::string vesztesegmentesHianya(const FeladatT& f, const OlvasottT& o) {
  const bool igen = literal::chase(o.v, o.F).vesztesegmentes;
  // Must come before the comparison below: with an outcome of another kind, a lossy chase would
  // compare false with false and pass.
  if (f.kimenet != KimenetT::kVesztesegmentes && f.kimenet != KimenetT::kVeszteseges) {
    return "no outcome of lossless";
  }
  return igen == (f.kimenet == KimenetT::kVesztesegmentes) ? "" : "the other verdict";
}

// The cover is the product's, checked minimal by the definition; the components of the
// synthesis are then its lines merged by left side.
inline std::string szintezisHianya(const FeladatT& f, const OlvasottT& o) {
  // The product's cover works on ids, so sema is kept to turn its result back into names for the
  // reference.
  const SemaT sema = semaOf(o.forras.bemenet);
  FuggosegSetT G;
  for (const IdFuggosegT& g : minimalisFedes(sema.F, sema.n)) {
    G.push_back({nevekOf(sema, g.X), nevekOf(sema, g.Y)});
  }
  if (!course_ref::minimalisFedes(o.F, G)) return "the cover is not minimal";
  std::map<AttributumSetT, AttributumSetT> sorok;
  // Dependencies with the same left side become one line, so sorok has one entry for each distinct
  // left side.
  for (const FuggosegT& g : G) sorok[g.left].insert(g.right.begin(), g.right.end());
  if (sorok.size() < 2) return "a cover of one line";
  std::vector<AttributumSetT> C;
  C.reserve(sorok.size());
  for (const auto& [X, Y] : sorok) C.push_back(unio(X, Y));
  AttributumSetT nevezett;
  for (const FuggosegT& g : o.F) nevezett = unio(nevezett, unio(g.left, g.right));
  if (nevezett != R(o.v)) return "a name in no dependency";
  // A key component is needed only when no component holds any key, so a single hit clears the
  // flag for good.
  bool kulcs_kell = true;
  for (const AttributumSetT& K : course_ref::kulcsok(R(o.v), o.F)) {
    for (const AttributumSetT& c : C) kulcs_kell = kulcs_kell && !resze(K, c);
  }
  // The components that stay: those within no other (of two equal ones, the first).
  size_t maradt = 0;
  bool elhagyott = false;
  for (size_t i = 0; i < C.size(); ++i) {
    bool benne = false;
    for (size_t j = 0; j < C.size(); ++j) {
      // A -> B and B -> A both make the component A, B. The j < i test drops only the second;
      // without it each would drop the other and neither would stay.
      benne = benne || (i != j && resze(C[i], C[j]) && (C[i] != C[j] || j < i));
    }
    maradt += benne ? 0 : 1;
    elhagyott = elhagyott || benne;
  }
  // In medium number 5 the cover has seven left sides and no component lies within another. The
  // only key is unit, week, xp, which no component holds, so 7 + 1 components result.
  if (maradt + (kulcs_kell ? 1 : 0) < 2) return "a synthesis of one component";
  if (f.kimenet == KimenetT::kKulcsKomponens) return kulcs_kell ? "" : "a component holds a key";
  if (f.kimenet != KimenetT::kBennfoglalt) return "no outcome of synthesis";
  return elhagyott ? "" : "no component within another";
}

inline std::string hianya(const FeladatT& f, const OlvasottT& o) {
  switch (f.fajta) {
    case FeladatFajtaT::kKulcsok:
      return kulcsokHianya(f, o);
    case FeladatFajtaT::kFedes:
      return fedesHianya(o);
    case FeladatFajtaT::kNormalForma:
      return normalHianya(o);
    case FeladatFajtaT::kMegorzes:
      return megorzesHianya(f, o);
    case FeladatFajtaT::kVesztesegmentes:
      return vesztesegmentesHianya(f, o);
    case FeladatFajtaT::kSzintezis:
      return szintezisHianya(f, o);
  }
  // Every case returns, so only a value outside the listed kinds gets here.
  return "no kind";
}

// What is wrong with f as the programs read it: a warning, a schema other than f's, a
// dependency that another gives alone, or the property missing.
inline std::string hiba(const FeladatT& f) {
  const std::unique_ptr<OlvasottT> o = olvas(f);
  // Warnings are checked first, since a line the reader complained about may make the sets below
  // differ from what was meant.
  if (!o->forras.figyelmeztetesek.empty()) {
    return "a warning on line " + std::to_string(o->forras.figyelmeztetesek[0].sor);
  }
  const SemaT sema = semaOf(o->forras.bemenet);
  // The form with four iterators also compares lengths, so a missing or extra name is caught as
  // well as a changed order.
  if (!std::equal(sema.nevek.begin(), sema.nevek.end(), f.nevek.begin(), f.nevek.end()) ||
      sema.vagasok != f.vagasok || sema.F != f.F) {
    return "reads back as another schema";
  }
  for (const FuggosegT& g : o->F) {
    for (const FuggosegT& h : o->F) {
      // Each dependency is tried alone against every different one: A -> B next to A, C -> B would
      // be reported, as the first gives the second.
      if (!(g == h) && course_ref::kovetkezik({g}, h)) return "a dependency that another gives";
    }
  }
  return hianya(f, *o);
}

}  // namespace exercise_util

}  // namespace dekompviz

#endif  // DEKOMPVIZ_TESTS_EXERCISE_UTIL_H_
