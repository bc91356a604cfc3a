// differential_fuzzer: the product's analysis against the plain literal implementation of
// tests/reference, on whatever the reader makes of arbitrary bytes. Any disagreement aborts:
//   - the verdict of megoriz, in each of its closure modes, against literal::megoriz;
//   - the closure lezaras(F, X) against literal::lezaras for the empty set, every left side,
//     every component and every left side cut to every component;
//   - every result of megorizReszletesen, in each mode, against the oracle of tests/reference
//     (literal::checkMegorzes): preserved or lost, the component that holds the dependency, Z
//     and what is missing, the listed steps and the recorded ones replayed with the literal
//     closure.
// The literal side copies the dependency list for every closure, so it runs only on inputs of a
// few attributes and dependencies (up to 70 components, so that decompositions on both sides of
// 64 components are compared), each distinct closure once; larger inputs, up to a few hundred
// lines, compare the three modes with each other, so the corpus can grow long units.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "core/closure.h"
#include "core/input_reader.h"
#include "core/preservation.h"
#include "core/preservation_testing.h"
#include "fuzz_check.h"
#include "literal.h"
#include "oracle.h"

namespace dekompviz {
namespace {

constexpr size_t kMaxAttributumok = 12;
constexpr size_t kMaxVagasok = 70;
constexpr size_t kMaxFuggosegek = 30;
constexpr size_t kMaxMunka = 600;        // components times dependencies
constexpr size_t kMaxNagyMunka = 40000;  // the same, for comparing the modes alone

constexpr ClosureMode kModok[] = {ClosureMode::kAuto, ClosureMode::kMasks, ClosureMode::kCounters};

bool smallEnough(const VagasokT& V, const FuggosegSetT& F) {
  if (V.size() > kMaxVagasok || F.size() > kMaxFuggosegek) return false;
  if (V.size() * F.size() > kMaxMunka) return false;
  AttributumSetT nevek;
  for (const AttributumSetT& R : V) nevek = unio(nevek, R);
  for (const FuggosegT& f : F) nevek = unio(nevek, unio(f.left, f.right));
  return nevek.size() <= kMaxAttributumok;
}

// Each distinct set once: the literal closure copies the whole list on every call.
void checkClosures(const VagasokT& V, const FuggosegSetT& F) {
  std::set<AttributumSetT> kerdezett;
  const auto same = [&](const AttributumSetT& X) {
    if (kerdezett.insert(X).second) {
      check(lezaras(F, X) == literal::lezaras(F, X), "closure differs");
    }
  };
  same({});
  for (const AttributumSetT& R : V) same(R);
  for (const FuggosegT& f : F) {
    same(f.left);
    for (const AttributumSetT& R : V) same(metszet(f.left, R));
  }
}

// Each result against the oracle of tests/reference, with the record of the steps asked for
// in every other mode.
void checkReszletesen(const VagasokT& V, const FuggosegSetT& F, bool megorzott, ClosureMode mod) {
  const bool naploval = mod != ClosureMode::kMasks;
  const std::vector<MegorzesT> eredmenyek = megorizReszletesen(V, F, naploval, {mod});
  check(eredmenyek.size() == F.size(), "not one result per dependency");
  bool mind_megorzott = true;
  auto m = eredmenyek.begin();
  for (const FuggosegT& f : F) {
    const std::string hiba = literal::checkMegorzes(V, F, f, *m, naploval);
    check(hiba.empty(), hiba.c_str());
    mind_megorzott = mind_megorzott && m->megorzott;
    ++m;
  }
  check(mind_megorzott == megorzott, "the results disagree with the verdict");
}

// One unit.
int fuzzOne(const uint8_t* data, size_t size) {
  std::istringstream input{std::string(reinterpret_cast<const char*>(data), size)};
  std::ostringstream report;
  VagasokT V;
  FuggosegSetT F;
  if (read_input(input, V, F, report) != OlvasasT::kRendben) std::abort();
  if (!smallEnough(V, F)) {
    if (V.size() * F.size() > kMaxNagyMunka) return -1;  // not worth keeping in the corpus
    // Too large for the literal side: the modes must agree on every dependency, so the corpus
    // can grow long units that still check something.
    const std::vector<MegorzesT> elso = megorizReszletesen(V, F, false, {kModok[0]});
    for (size_t k = 1; k < std::size(kModok); ++k) {  // the first mode is elso itself
      const std::vector<MegorzesT> e = megorizReszletesen(V, F, false, {kModok[k]});
      check(e.size() == elso.size(), "the modes differ in results");
      for (size_t i = 0; i < e.size(); ++i) {
        check(e[i].megorzott == elso[i].megorzott, "the modes differ on a dependency");
      }
    }
    return 0;
  }

  const bool megorzott = literal::megoriz(V, F);
  for (const ClosureMode mod : kModok) {
    check(megoriz(V, F, {mod}) == (megorzott ? kFuggosegorzo : kNemFuggosegorzo),
          "verdict differs");
    checkReszletesen(V, F, megorzott, mod);
  }
  checkClosures(V, F);
  return 0;
}

}  // namespace
}  // namespace dekompviz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return dekompviz::fuzzOne(data, size);
}
