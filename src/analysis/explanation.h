// explanation: why each dependency is, or is not, preserved, and whether the join is lossless:
// everything dekompviz-explain and the page say about one input, computed once and printed by
// the documents of the kit (explain_text, explain_json, explain_dot). The verdict on every
// dependency comes from megorizReszletesen, the computation behind megoriz, so the explanation
// cannot disagree with the main tool; the trace is what that computation recorded while it
// ran, never a second computation. Everything is kept in file order and addressed by index.
// Tested by tests/explanation_test.cpp and tests/explain_e2e_test.cpp.
#ifndef DEKOMPVIZ_ANALYSIS_EXPLANATION_H_
#define DEKOMPVIZ_ANALYSIS_EXPLANATION_H_

#include <cstddef>
#include <vector>

#include "core/chase.h"
#include "core/compact_input.h"
#include "core/preservation.h"
#include "core/types.h"

namespace dekompviz {

// The components and the dependencies of a compact input (compact_input.h) in file order, each
// decoded to the sets of types.h when asked for: the explanation holds the file as ids, about
// four bytes a name where sets of strings took some 80, and a document decodes what it prints
// as it prints it. Every call decodes afresh, in O(|names| log |names|).
class VagasNezetT {
 public:
  explicit VagasNezetT(const CompactInput* in) : in_(in) {}
  size_t size() const { return in_->vagasok.size(); }
  AttributumSetT operator[](size_t i) const;

 private:
  const CompactInput* in_;
};

class FuggosegNezetT {
 public:
  explicit FuggosegNezetT(const CompactInput* in) : in_(in) {}
  size_t size() const { return in_->bal.size(); }
  FuggosegT operator[](size_t i) const;

 private:
  const CompactInput* in_;
};

// Everything the documents print, in file order. The views point into the input that magyaraz
// was given, which must outlive the explanation.
struct MagyarazatT {
  VagasNezetT vagasok{nullptr};
  FuggosegNezetT fuggosegek{nullptr};  // file order
  // File order, from megorizReszletesen; with a trace each holds the steps that computation
  // took (naplo).
  std::vector<MegorzesT> megorzes;
  size_t elveszett = 0;  // how many are lost
  // The lossless-join test over the union of the components. The decomposition joins
  // losslessly only when it also covers every attribute (osszekapcsolas.nem_fedett empty).
  ChaseT osszekapcsolas;
  // With a trace: the chase's equations, at most kChaseNaploKorlat of them.
  ChaseNaploT chase_naplo;

  bool lefedi() const { return osszekapcsolas.nem_fedett.empty(); }
  bool vesztesegmentes() const { return lefedi() && osszekapcsolas.vesztesegmentes(); }
};

// The most chase equations a trace keeps; it counts the rest.
constexpr size_t kChaseNaploKorlat = 10000;

// Explains in: fills every field, the steps of each dependency and the chase's equations only
// with nyommal. REQUIRES: the lists of in ascend by name (sortListsByName): the derivation
// named for a dependency follows the order in which the computation meets the names.
MagyarazatT magyaraz(const CompactInput& in, bool nyommal);

// The chase's equations as people read them: one per dependency and pair of rows, with every
// column equated there.
struct EgyenlitesT {
  size_t fuggoseg = 0;  // file order
  size_t sor1 = 0;      // the rows (from 0), sor1 < sor2
  size_t sor2 = 0;
  AttributumSetT Y;
};
std::vector<EgyenlitesT> egyenlitesek(const MagyarazatT& m);

// True when the dependency's right side lies within its left side: preserved whatever the
// components are, and said so before "inside a component".
inline bool trivialis(const FuggosegT& f) { return MyIsSubSet(f.right, f.left); }

}  // namespace dekompviz

#endif  // DEKOMPVIZ_ANALYSIS_EXPLANATION_H_
