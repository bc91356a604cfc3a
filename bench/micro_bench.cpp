// Micro-benchmarks of the analysis alone, without reading or listing: the closure and the
// preservation test of the library, next to the literal reference on the sizes it can take;
// and the hash of the name table, alone and interning names, with the worst a crafted file can
// force on it (a table past its fast keys, on SipHash-1-3).
// The inputs are built in memory: the cycle A1 -> A2 -> ... -> AN -> A1 with the components
// {Ai, A(i+1)}, and random dependency lists over a fixed rng start value.
// The whole-process benchmark with the table in the README is bench/run.py.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/closure.h"
#include "core/hash.h"
#include "core/name_table.h"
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

// One name of range(0) bytes under the fast hash (range(1) 0) or SipHash-1-3 (1).
void BM_HashBytes(benchmark::State& state) {
  const std::string name(static_cast<size_t>(state.range(0)), 'n');
  const bool sip = state.range(1) != 0;
  std::uint64_t k0 = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sip ? sipHash13(k0, 2, name) : fastHash(k0, 2, name));
    ++k0;  // no value is computed once for all
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HashBytes)->ArgsProduct({{4, 12, 16, 32, 256}, {0, 1}});

// n names as the synthesized family of bench/gen.py has them, each seen 8 times, interned into
// a fresh table. range(1): 0 the table as a run has it; 1 the table past its fast keys, as a
// file that collided under every fast key would leave it (the worst a crafted file can force);
// 2 names of 200 bytes that differ only in their last bytes.
void BM_InternNames(benchmark::State& state) {
  const auto n = static_cast<size_t>(state.range(0));
  const std::int64_t kind = state.range(1);
  std::vector<std::string> names;
  const char* const words[] = {"customer", "invoice", "order", "account", "policy", "carrier"};
  const char* const parts[] = {"_id", "_code", "_city", "_no", "_zip", "_email", "_key"};
  for (size_t i = 0; i < n; ++i) {
    std::string name = kind == 2 ? std::string(190, 'p') : "";
    name += words[i % 6];
    name += parts[i / 6 % 7];
    name += '_';
    name += std::to_string(i / 42);
    names.push_back(name);
  }
  std::vector<std::string_view> seen;
  std::mt19937 rng(12345);
  for (int round = 0; round < 8; ++round) {
    for (size_t i = 0; i < n; ++i) seen.push_back(names[rng() % n]);
  }
  for (auto _ : state) {
    NameTable table(NameTable::Storage::kView);
    if (kind == 1) {
      for (std::uint32_t k = 0; k < kFastKeys; ++k) table.rekey();
    }
    for (const std::string_view name : seen) benchmark::DoNotOptimize(table.intern(name));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(seen.size()));
}
BENCHMARK(BM_InternNames)->ArgsProduct({{1024, 65536}, {0, 1, 2}});

}  // namespace
}  // namespace dekompviz
