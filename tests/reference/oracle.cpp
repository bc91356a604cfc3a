#include "oracle.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "core/listing.h"
#include "literal.h"

namespace dekompviz {

namespace literal {

namespace {

// Built in one stream: g++ 12 warns falsely (-Wrestrict) on "literal" + std::string in
// optimised builds.
std::string show(const AttributumSetT& s) {
  std::ostringstream out;
  out << '{';
  kiirAttributumSet(out, s);
  out << '}';
  return out.str();
}

AttributumSetT minus(const AttributumSetT& a, const AttributumSetT& b) {
  AttributumSetT result;
  for (const std::string& x : a) {
    if (!b.count(x)) result.insert(x);
  }
  return result;
}

// One whole step on R from Z: the names of (Z n R)+ n R that Z lacks.
AttributumSetT step(const FuggosegSetT& F, const AttributumSetT& Z, const AttributumSetT& R) {
  return minus(metszet(lezaras(F, metszet(Z, R)), R), Z);
}

// One step of a derivation replayed from Z: what it adds, or why it may not be taken. A reuse
// names a dependency {a} -> Y' of F with a in Z that the loop preserves, and adds Y' \ Z; a
// whole reuse names one that the loop loses, and adds all that the loop reaches from {a}.
std::string replay(const VagasokT& szetvagas, const FuggosegSetT& F, const AttributumSetT& Z,
                   const LepesT& l, AttributumSetT& added) {
  if (!l.fuggoseg) {
    if (l.vagas >= szetvagas.size()) return "a step names no component";
    added = step(F, Z, szetvagas[l.vagas]);
    return "";
  }
  if (*l.fuggoseg >= F.size()) return "a reuse names no dependency";
  const FuggosegT& g = *std::next(F.begin(), static_cast<std::ptrdiff_t>(*l.fuggoseg));
  if (g.left.size() != 1 || !MyIsSubSet(g.left, Z)) return "a reuse whose left side is not in Z";
  const AttributumSetT Zg = novel(szetvagas, F, g.left);
  if (l.teljes) {
    if (MyIsSubSet(g.right, Zg)) return "a whole reuse of a preserved dependency";
    added = minus(Zg, Z);
    return "";
  }
  if (!MyIsSubSet(g.right, Zg)) return "a reuse of a lost dependency";
  added = minus(g.right, Z);
  return "";
}

}  // namespace

std::string checkMegorzes(const VagasokT& szetvagas, const FuggosegSetT& F, const FuggosegT& f,
                          const MegorzesT& m, bool naploval) {
  const AttributumSetT& X = f.left;
  const AttributumSetT& Y = f.right;
  const AttributumSetT Z = novel(szetvagas, F, X);
  const bool megorzott = MyIsSubSet(Y, Z);
  if (m.megorzott != megorzott) return megorzott ? "preserved, said lost" : "lost, said preserved";

  const bool trivial = MyIsSubSet(Y, X);
  bool inside = false;
  for (const AttributumSetT& R : szetvagas) inside = inside || MyIsSubSet(unio(X, Y), R);
  inside = inside && !trivial;
  if (m.vagas.has_value() != inside) return inside ? "no component named" : "a component named";
  if (m.vagas) {
    if (*m.vagas >= szetvagas.size()) return "component index out of range";
    if (!MyIsSubSet(unio(X, Y), szetvagas[*m.vagas])) return "the component does not hold X, Y";
  }
  if (!naploval && !m.naplo.empty()) return "steps recorded without being asked";

  if (megorzott != (m.veszteseg == nullptr)) return "the witness of loss is wrongly there or not";
  if (!megorzott) {
    if (m.veszteseg->Z != Z) return "Z " + show(m.veszteseg->Z) + ", want " + show(Z);
    if (m.veszteseg->hianyzik != minus(Y, Z)) return "missing " + show(m.veszteseg->hianyzik);
  } else if (!m.vagas) {
    if (trivial && !m.lepesek.empty()) return "steps for a trivial dependency";
    AttributumSetT Z_most = X;
    for (const LepesT& l : m.lepesek) {
      if (MyIsSubSet(Y, Z_most)) return "a step after Y was reached";
      AttributumSetT added;
      if (std::string why = replay(szetvagas, F, Z_most, l, added); !why.empty()) return why;
      if (added.empty()) return "a step that adds nothing";
      Z_most = unio(Z_most, added);
    }
    if (!MyIsSubSet(Y, Z_most)) return "the steps do not reach Y";
  }

  if (naploval && !m.vagas && !trivial) {
    AttributumSetT Z_most = X;
    std::vector<LepesT> steps;
    for (const ZLepesT& l : m.naplo) {
      AttributumSetT added;
      if (std::string why = replay(szetvagas, F, Z_most, l, added); !why.empty()) {
        return "recorded: " + why;
      }
      const AttributumSetT seen =
          l.fuggoseg ? std::next(F.begin(), static_cast<std::ptrdiff_t>(*l.fuggoseg))->left
                     : metszet(Z_most, szetvagas[l.vagas]);
      if (l.Z_metszet_R != seen) return "recorded Z n R " + show(l.Z_metszet_R);
      if (added.empty() || l.hozzaadott != added) return "recorded added " + show(l.hozzaadott);
      Z_most = unio(Z_most, added);
      steps.push_back(l);
    }
    if (megorzott && !std::equal(steps.begin(), steps.end(), m.lepesek.begin(), m.lepesek.end())) {
      return "recorded steps are not lepesek";
    }
    if (!megorzott && Z_most != Z) return "recorded steps reach " + show(Z_most);
  } else if (!m.naplo.empty()) {
    return "steps recorded where no Z was computed";
  }
  return "";
}

}  // namespace literal

}  // namespace dekompviz
