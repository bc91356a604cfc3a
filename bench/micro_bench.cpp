// Micro-benchmarks of the analysis alone, without reading or listing: the closure and the
// preservation test of the library, next to the literal reference on the sizes it can take.
// The inputs are built in memory: the cycle A1 -> A2 -> ... -> AN -> A1 with the components
// {Ai, A(i+1)}, and random dependency lists over a fixed rng start value.
// The whole-process benchmark with the table in the README is bench/run.py.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/closure.h"
#include "core/preservation.h"
#include "literal.h"

namespace dekompviz {
namespace {

std::string nev(int i) {
  std::string s = "A";
  s += std::to_string(i);
  return s;
}

// Dependencies in file order A1 -> A2, ..., AN -> A1, held newest first as the reader holds them.
FuggosegSetT korF(int n) {
  FuggosegSetT F;
  for (int i = 1; i <= n; ++i) F.push_front(FuggosegT{{nev(i)}, {nev(i % n + 1)}});
  return F;
}

VagasokT korVagasok(int n) {
  VagasokT v;
  for (int i = n; i >= 1; --i) v.push_back({nev(i), nev(i % n + 1)});
  return v;
}

// m dependencies with left sides of 1 to 4 of n attributes and one attribute on the right, and
// the components that hold each dependency whole: a preserving input.
void veletlen(int m, int n, VagasokT& v, FuggosegSetT& F) {
  std::mt19937 rng(12345);
  for (int k = 0; k < m; ++k) {
    FuggosegT f;
    const int bal = 1 + static_cast<int>(rng() % 4);
    for (int j = 0; j < bal; ++j) f.left.insert(nev(1 + static_cast<int>(rng() % n)));
    f.right.insert(nev(1 + static_cast<int>(rng() % n)));
    v.push_back(unio(f.left, f.right));
    F.push_front(std::move(f));
  }
}

void BM_LezarasKor(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const FuggosegSetT F = korF(n);
  for (auto _ : state) benchmark::DoNotOptimize(lezaras(F, {nev(1)}));
  state.SetComplexityN(n);
}
BENCHMARK(BM_LezarasKor)->RangeMultiplier(4)->Range(16, 16384)->Complexity();

void BM_LiteralLezarasKor(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const FuggosegSetT F = korF(n);
  for (auto _ : state) benchmark::DoNotOptimize(literal::lezaras(F, {nev(1)}));
  state.SetComplexityN(n);
}
BENCHMARK(BM_LiteralLezarasKor)->RangeMultiplier(4)->Range(16, 1024)->Complexity();

void BM_MegorizKor(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const FuggosegSetT F = korF(n);
  const VagasokT v = korVagasok(n);
  for (auto _ : state) benchmark::DoNotOptimize(megoriz(v, F));
  state.SetComplexityN(n);
}
BENCHMARK(BM_MegorizKor)->RangeMultiplier(4)->Range(16, 16384)->Complexity();

void BM_MegorizVeletlen(benchmark::State& state) {
  const int m = static_cast<int>(state.range(0));
  VagasokT v;
  FuggosegSetT F;
  veletlen(m, 40 + m / 100, v, F);
  for (auto _ : state) benchmark::DoNotOptimize(megoriz(v, F));
  state.SetComplexityN(m);
}
BENCHMARK(BM_MegorizVeletlen)->RangeMultiplier(4)->Range(16, 16384)->Complexity();

// The chain A0 -> A1 -> ... -> An over the components {Ai, A(i+1)}, and A0 -> An derived
// across all of them: every link holds inside its component, the derived dependency needs Z to
// grow through n components (the engine's steps and caches). With a link's component left out
// (broken), A0 -> An is lost.
void lancInput(int n, bool broken, VagasokT& v, FuggosegSetT& F) {
  for (int i = 0; i < n; ++i) {
    F.push_back(FuggosegT{{nev(i)}, {nev(i + 1)}});
    if (!broken || i != n / 2) v.push_back({nev(i), nev(i + 1)});
  }
  F.push_front(FuggosegT{{nev(0)}, {nev(n)}});
}

void BM_MegorizLanc(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  VagasokT v;
  FuggosegSetT F;
  lancInput(n, state.range(1) != 0, v, F);
  for (auto _ : state) benchmark::DoNotOptimize(megoriz(v, F));
  state.SetComplexityN(n);
}
BENCHMARK(BM_MegorizLanc)->ArgsProduct({{16, 64, 256, 1024, 4096, 16384}, {0, 1}});

void BM_LiteralMegorizKor(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const FuggosegSetT F = korF(n);
  const VagasokT v = korVagasok(n);
  for (auto _ : state) benchmark::DoNotOptimize(literal::megoriz(v, F));
  state.SetComplexityN(n);
}
BENCHMARK(BM_LiteralMegorizKor)->DenseRange(8, 24, 8)->Complexity();

}  // namespace
}  // namespace dekompviz
