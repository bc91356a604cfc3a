// differential_fuzzer: the product's analysis against the plain literal implementation of
// tests/reference, on whatever the reader makes of arbitrary bytes. Any disagreement aborts:
//   - the verdict of megoriz, in each of its closure modes, against literal::megoriz;
//   - the closure lezaras(F, X) against literal::lezaras for the empty set, every left side,
//     every component and every left side cut to every component;
//   - every result of megorizReszletesen, in each mode, against literal::novel for its
//     dependency:
//     preserved or lost, the component that holds the dependency, Z and what is missing, and
//     the listed steps, replayed with the literal closure, must reach the right side.
// The literal side copies the dependency list for every closure, so inputs beyond a few
// attributes and dependencies are skipped to keep every unit fast. Up to 70 components are
// allowed, so that decompositions on both sides of 64 components are compared.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "closure.h"
#include "input_reader.h"
#include "literal.h"
#include "preservation.h"

namespace {

constexpr size_t kMaxAttributumok = 12;
constexpr size_t kMaxVagasok = 70;
constexpr size_t kMaxFuggosegek = 30;
constexpr size_t kMaxMunka = 600;  // components times dependencies

constexpr ClosureMode kModok[] = {ClosureMode::kAuto, ClosureMode::kMasks, ClosureMode::kCounters};

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "differential_fuzzer: %s\n", what);
    std::abort();
  }
}

bool smallEnough(const VagasokT& V, const FuggosegSetT& F) {
  if (V.size() > kMaxVagasok || F.size() > kMaxFuggosegek) return false;
  if (V.size() * F.size() > kMaxMunka) return false;
  AttributumSetT nevek;
  for (const AttributumSetT& R : V) nevek = unio(nevek, R);
  for (const FuggosegT& f : F) nevek = unio(nevek, unio(f.left, f.right));
  return nevek.size() <= kMaxAttributumok;
}

void checkClosures(const VagasokT& V, const FuggosegSetT& F) {
  const auto same = [&F](const AttributumSetT& X) {
    check(lezaras(F, X) == literal::lezaras(F, X), "closure differs");
  };
  same({});
  for (const AttributumSetT& R : V) same(R);
  for (const FuggosegT& f : F) {
    same(f.left);
    for (const AttributumSetT& R : V) same(metszet(f.left, R));
  }
}

void checkReszletesen(const VagasokT& V, const FuggosegSetT& F, bool megorzott, ClosureMode mod) {
  const std::vector<MegorzesT> eredmenyek = megorizReszletesen(V, F, false, {mod});
  check(eredmenyek.size() == F.size(), "not one result per dependency");
  bool mind_megorzott = true;
  auto m = eredmenyek.begin();
  for (const FuggosegT& f : F) {
    const AttributumSetT& X = f.left;
    const AttributumSetT& Y = f.right;
    const AttributumSetT XY = unio(X, Y);
    const AttributumSetT Z = literal::novel(V, F, X);
    const bool megvan = MyIsSubSet(Y, Z);
    mind_megorzott = mind_megorzott && megvan;
    check(m->megorzott == megvan, "preserved or lost differs for a dependency");

    bool egyben = false;
    for (const AttributumSetT& R : V) egyben = egyben || MyIsSubSet(XY, R);
    egyben = egyben && !MyIsSubSet(Y, X);  // a trivial dependency names no component
    check(m->vagas.has_value() == egyben, "the component holding X and Y differs");
    if (m->vagas) {
      check(*m->vagas < V.size() && MyIsSubSet(XY, V[*m->vagas]), "wrong holding component");
    } else if (megvan) {
      // Replay the steps: each must add something, and together they must reach Y.
      AttributumSetT Z_most = X;
      for (size_t i : m->lepesek) {
        check(i < V.size(), "step names no component");
        const AttributumSetT uj =
            unio(Z_most, metszet(literal::lezaras(F, metszet(Z_most, V[i])), V[i]));
        check(uj != Z_most, "a step adds nothing");
        Z_most = uj;
      }
      check(MyIsSubSet(Y, Z_most), "the steps do not reach the right side");
    } else {
      check(m->Z == Z, "Z differs for a lost dependency");
      AttributumSetT hianyzik;
      for (const std::string& a : Y) {
        if (!Z.count(a)) hianyzik.insert(a);
      }
      check(m->hianyzik == hianyzik, "the missing attributes differ");
    }
    ++m;
  }
  check(mind_megorzott == megorzott, "the results disagree with the verdict");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream input{std::string(reinterpret_cast<const char*>(data), size)};
  std::ostringstream report;
  VagasokT V;
  FuggosegSetT F;
  if (read_input(input, V, F, report) != OlvasasT::kRendben) std::abort();
  if (!smallEnough(V, F)) return -1;  // not worth keeping in the corpus

  const bool megorzott = literal::megoriz(V, F);
  for (const ClosureMode mod : kModok) {
    check(megoriz(V, F, {mod}) == (megorzott ? kFuggosegorzo : kNemFuggosegorzo),
          "verdict differs");
    checkReszletesen(V, F, megorzott, mod);
  }
  checkClosures(V, F);
  return 0;
}
