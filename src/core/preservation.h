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

// One step of the computation of Z that added names to it: Z := Z u ((Z n R)+ n R) on the
// component R = szetvagas[vagas].
struct ZLepesT {
  size_t vagas = 0;
  AttributumSetT Z_metszet_R;  // Z n R when the step was taken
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
  // Otherwise, for a preserved dependency: the components (indices from 0) whose closure steps
  // added attributes to Z before Y lay within Z, in the order of those steps. Empty when Y lies
  // within X.
  FixedArray<size_t> lepesek;
  // For a lost dependency only.
  std::unique_ptr<VesztesegT> veszteseg;
  // Filled only when asked for (naploval): every step that added names to Z, in order. For a
  // preserved dependency the steps of lepesek (naplo[i].vagas == lepesek[i]); for a lost one
  // every step until Z stopped growing, so that replaying them from X gives Z. Empty where no
  // Z was computed (Y within X, or X and Y within one component).
  FixedArray<ZLepesT> naplo;
};

// One result per dependency of F, in the list's traversal order (newest first), from the same
// computation that megoriz runs. megoriz says kNemFuggosegorzo exactly when one of them is lost.
// With naploval each result also records its steps (MegorzesT::naplo), at the cost of copying
// Z n R and the added names of every step.
std::vector<MegorzesT> megorizReszletesen(const VagasokT& szetvagas, const FuggosegSetT& F,
                                          bool naploval = false);

// megorizReszletesen on the compiled form, which the explanation can build from a compact
// input; the names of Z and of the steps are K's.
std::vector<MegorzesT> megorizReszletesen(const Compiled& K, bool naploval = false);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_PRESERVATION_H_
