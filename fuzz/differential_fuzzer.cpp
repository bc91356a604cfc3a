// differential_fuzzer: the product's analysis against the plain literal implementation of
// tests/reference, on whatever the reader makes of arbitrary bytes. Any disagreement aborts:
//   - the verdict of megoriz, in each of its closure modes, against literal::megoriz;
//   - the closure lezaras(F, X) against literal::lezaras for the empty set, every left side,
//     every component and every left side cut to every component;
//   - every result of megorizReszletesen, in each mode, against literal::novel for its
//     dependency:
//     preserved or lost, the component that holds the dependency, Z and what is missing, and
//     the listed steps, replayed with the literal closure, must reach the right side.
// The literal side copies the dependency list for every closure, so each distinct set's
// literal closure and each left side's literal pass loop is computed once per input and
// reused by every mode, and the product's closure is asked once per distinct set. The literal
// pass loop runs only on inputs of a few attributes and dependencies (up to 70 components, so
// that decompositions on both sides of 64 components are compared); larger inputs, up to a few
// hundred lines, compare the three modes with each other, so the corpus can grow long units.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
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
constexpr size_t kMaxMunka = 600;        // components times dependencies
constexpr size_t kMaxNagyMunka = 40000;  // the same, for comparing the modes alone

constexpr LezarasModT kModok[] = {LezarasModT::kAuto, LezarasModT::kBitek, LezarasModT::kListak};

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

// The literal closure and pass loop of one input, each distinct argument computed once.
struct LiteralT {
  const VagasokT& V;
  const FuggosegSetT& F;
  std::map<AttributumSetT, AttributumSetT> lezart;
  std::map<AttributumSetT, AttributumSetT> novelt;

  const AttributumSetT& lezaras(const AttributumSetT& X) {
    auto it = lezart.find(X);
    if (it == lezart.end()) it = lezart.emplace(X, literal::lezaras(F, X)).first;
    return it->second;
  }
  const AttributumSetT& novel(const AttributumSetT& X) {
    auto it = novelt.find(X);
    if (it == novelt.end()) it = novelt.emplace(X, literal::novel(V, F, X)).first;
    return it->second;
  }
};

void checkClosures(const VagasokT& V, const FuggosegSetT& F, LiteralT& L) {
  std::set<AttributumSetT> kerdezett;
  const auto same = [&](const AttributumSetT& X) {
    if (kerdezett.insert(X).second) check(lezaras(F, X) == L.lezaras(X), "closure differs");
  };
  same({});
  for (const AttributumSetT& R : V) same(R);
  for (const FuggosegT& f : F) {
    same(f.left);
    for (const AttributumSetT& R : V) same(metszet(f.left, R));
  }
}

void checkReszletesen(const VagasokT& V, const FuggosegSetT& F, bool megorzott, LezarasModT mod,
                      LiteralT& L) {
  const std::vector<MegorzesT> eredmenyek = megorizReszletesen(V, F, mod);
  check(eredmenyek.size() == F.size(), "not one result per dependency");
  bool mind_megorzott = true;
  auto m = eredmenyek.begin();
  for (const FuggosegT& f : F) {
    const AttributumSetT& X = f.left;
    const AttributumSetT& Y = f.right;
    const AttributumSetT XY = unio(X, Y);
    const AttributumSetT& Z = L.novel(X);
    const bool megvan = MyIsSubSet(Y, Z);
    mind_megorzott = mind_megorzott && megvan;
    check(m->megorzott == megvan, "preserved or lost differs for a dependency");

    bool egyben = false;
    for (const AttributumSetT& R : V) egyben = egyben || MyIsSubSet(XY, R);
    check(m->vagas.has_value() == egyben, "the component holding X and Y differs");
    if (m->vagas) {
      check(*m->vagas < V.size() && MyIsSubSet(XY, V[*m->vagas]), "wrong holding component");
    } else if (megvan) {
      // Replay the steps: each must add something, and together they must reach Y.
      AttributumSetT Z_most = X;
      for (size_t i : m->lepesek) {
        check(i < V.size(), "step names no component");
        const AttributumSetT uj = unio(Z_most, metszet(L.lezaras(metszet(Z_most, V[i])), V[i]));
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
  if (!smallEnough(V, F)) {
    if (V.size() * F.size() > kMaxNagyMunka) return -1;  // not worth keeping in the corpus
    // Too large for the literal side: the modes must agree on every dependency.
    const std::vector<MegorzesT> elso = megorizReszletesen(V, F, kModok[0]);
    for (const LezarasModT mod : kModok) {
      const std::vector<MegorzesT> e = megorizReszletesen(V, F, mod);
      check(e.size() == elso.size(), "the modes differ in results");
      for (size_t i = 0; i < e.size(); ++i) {
        check(e[i].megorzott == elso[i].megorzott, "the modes differ on a dependency");
      }
    }
    return 0;
  }

  // The literal verdict of literal::megoriz, from the pass loops that the checks reuse.
  LiteralT L{V, F, {}, {}};
  bool megorzott = true;
  for (const FuggosegT& f : F) megorzott = megorzott && MyIsSubSet(f.right, L.novel(f.left));
  for (const LezarasModT mod : kModok) {
    check(megoriz(V, F, mod) == (megorzott ? kFuggosegorzo : kNemFuggosegorzo), "verdict differs");
    checkReszletesen(V, F, megorzott, mod, L);
  }
  checkClosures(V, F, L);
  return 0;
}
