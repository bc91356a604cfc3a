// preservation: the dependency-preservation test and its two verdict texts. How the test runs,
// and the plain loop it follows, is told at the top of preservation.cpp.
// Tested by tests/preservation_test.cpp.
#ifndef DEKOMPVIZ_CORE_PRESERVATION_H_
#define DEKOMPVIZ_CORE_PRESERVATION_H_

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/compiled.h"
#include "core/fixed_array.h"
#include "core/types.h"

namespace dekompviz {

// The verdicts, as ISO 8859-2 bytes (u-umlaut 0xFC, o-double-acute 0xF5, e-acute 0xE9). Split
// after each escape so that no later edit can glue a hex digit onto one.
constexpr char kFuggosegorzo[] =
    "f\xFC"
    "gg\xF5"
    "s\xE9"
    "g\xF5"
    "rz\xF5";  // 12 bytes
constexpr char kNemFuggosegorzo[] =
    "nem f\xFC"
    "gg\xF5"
    "s\xE9"
    "g\xF5"
    "rz\xF5";  // 16 bytes

// Returns kFuggosegorzo when every dependency of F follows from the dependencies that hold
// within single components of szetvagas, kNemFuggosegorzo otherwise. Neither argument changes.
std::string megoriz(const VagasokT& szetvagas, const FuggosegSetT& F);

// megoriz on the compiled form, which the tool builds from its compact input.
std::string megoriz(const Compiled& K);

// One step of the computation of Z. Either the loop's step on the component R =
// szetvagas[vagas], Z := Z u ((Z n R)+ n R), or, when fuggoseg is set, the reuse of a
// dependency {a} -> Y' of F (index in F's order, as the results) that was found preserved
// before, with a in Z: Z := Z u Y'. Since Z({a}) lies within every Z that a joins, Y' lies
// within the loop's Z too; the reuse only says so without walking the same components again,
// which along a path of components would make the explanation grow with its square.
// With teljes, the dependency {a} -> Y' reused is lost, and the step adds all of Z({a}), which
// the components reach from a: Z := Z u Z({a}). It is taken only when Z({a}) also holds X, so
// that Z ends there; a lost dependency's Z is then found without a step on any component.
struct LepesT {
  size_t vagas = 0;
  std::optional<size_t> fuggoseg;
  bool teljes = false;
  bool operator==(const LepesT&) const = default;
};

// A step that added names to Z, with what it saw and added.
struct ZLepesT : LepesT {
  AttributumSetT Z_metszet_R;  // Z n R when the step was taken; {a} for a reuse
  AttributumSetT hozzaadott;   // the names the step added to Z
};

// What shows a dependency X -> Y lost: Z, everything the components reach from X, and Y minus Z.
struct VesztesegT {
  AttributumSetT Z;
  AttributumSetT hianyzik;
};

// Why one dependency X -> Y is, or is not, preserved. An explanation keeps one per dependency,
// so the lists are FixedArrays and the loss is behind a pointer: 40 bytes where vectors and
// inline sets took 168.
struct MegorzesT {
  bool megorzott = true;
  // A component that holds both X and Y, when one does and Y is not within X: the dependency
  // holds inside it.
  std::optional<uint32_t> vagas;
  // Otherwise, for a preserved dependency: the steps (components, indices from 0, or reused
  // dependencies) that added attributes to Z before Y lay within Z, in their order. Empty when
  // Y lies within X.
  FixedArray<LepesT> lepesek;
  // For a lost dependency only.
  std::unique_ptr<VesztesegT> veszteseg;
  // Filled only when asked for (naploval): every step that added names to Z, in order. For a
  // preserved dependency the steps of lepesek (naplo[i] is lepesek[i]); for a lost one
  // every step until Z stopped growing, so that replaying them from X gives Z. Empty where no
  // Z was computed (Y within X, or X and Y within one component).
  FixedArray<ZLepesT> naplo;
};

// One result per dependency of F, in the list's traversal order (newest first), from the same
// computation that megoriz runs. megoriz says kNemFuggosegorzo exactly when one of them is lost.
// With naploval each result also records its steps (MegorzesT::naplo), at the cost of copying
// Z n R and the added names of every step. A step reuses only a dependency whose own result was
// complete before, so following reuses from any result ends, at a derivation of components.
std::vector<MegorzesT> megorizReszletesen(const VagasokT& szetvagas, const FuggosegSetT& F,
                                          bool naploval = false);

// megorizReszletesen on the compiled form, which the explanation can build from a compact
// input; the names of Z and of the steps are K's.
std::vector<MegorzesT> megorizReszletesen(const Compiled& K, bool naploval = false);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_PRESERVATION_H_
