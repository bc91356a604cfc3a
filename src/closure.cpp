// closure: the counter-per-dependency closure. The trap of the textbook version, a dependency
// firing against the set as it stood when a sweep began, does not arise here: a dependency
// fires as soon as the last name of its left side joins, which reaches the same fixpoint.
#include "closure.h"

#include <algorithm>
#include <numeric>

#include "compiled.h"

namespace {

void ujKor(LezarasMunkaT& munka, const LezaroT& L) {
  if (munka.benne_kor.size() != L.n || munka.hatra.size() != L.bal.size() ||
      munka.kor == UINT32_MAX) {
    munka.benne_kor.assign(L.n, 0);
    munka.hatra.assign(L.bal.size(), 0);
    munka.hatra_kor.assign(L.bal.size(), 0);
    munka.kor = 0;
  }
  ++munka.kor;
  munka.eredmeny.clear();
}

void felvesz(LezarasMunkaT& munka, AttrId a) {
  if (munka.benne_kor[a] == munka.kor) return;
  munka.benne_kor[a] = munka.kor;
  munka.eredmeny.push_back(a);
}

}  // namespace

LezaroT lezaroKeszit(const IdListakT& bal, const IdListakT& jobb, std::uint32_t n) {
  LezaroT L;
  L.n = n;
  std::vector<AttrId> ures_bal_jobb;

  // Equal left sides end up next to each other.
  std::vector<std::uint32_t> sorrend(bal.size());
  std::iota(sorrend.begin(), sorrend.end(), 0);
  std::sort(sorrend.begin(), sorrend.end(), [&](std::uint32_t x, std::uint32_t y) {
    const auto bx = bal[x];
    const auto by = bal[y];
    return std::lexicographical_compare(bx.begin(), bx.end(), by.begin(), by.end());
  });
  std::vector<AttrId> jobb_most;
  for (size_t i = 0; i < sorrend.size();) {
    const auto X = bal[sorrend[i]];
    jobb_most.clear();
    size_t j = i;
    for (; j < sorrend.size() && std::ranges::equal(bal[sorrend[j]], X); ++j) {
      for (const AttrId b : jobb[sorrend[j]]) {
        if (!std::binary_search(X.begin(), X.end(), b)) jobb_most.push_back(b);
      }
    }
    i = j;
    if (jobb_most.empty()) continue;
    std::sort(jobb_most.begin(), jobb_most.end());
    jobb_most.erase(std::unique(jobb_most.begin(), jobb_most.end()), jobb_most.end());
    if (X.empty()) {
      ures_bal_jobb = jobb_most;
      continue;
    }
    L.bal.ids.insert(L.bal.ids.end(), X.begin(), X.end());
    L.bal.lezar();
    L.jobb.ids.insert(L.jobb.ids.end(), jobb_most.begin(), jobb_most.end());
    L.jobb.lezar();
  }

  // Attribute -> merged dependencies whose left side holds it, by counting sort.
  std::vector<std::uint32_t> darab(size_t{n} + 1, 0);
  for (const AttrId a : L.bal.ids) ++darab[a + 1];
  for (size_t a = 0; a < n; ++a) darab[a + 1] += darab[a];
  L.elofordul.start = darab;
  L.elofordul.ids.resize(L.bal.ids.size());
  for (size_t e = 0; e < L.bal.size(); ++e) {
    for (const AttrId a : L.bal[e]) L.elofordul.ids[darab[a]++] = static_cast<AttrId>(e);
  }

  // The empty left sides fire in every closure: compute what they reach once, here.
  LezarasMunkaT munka;
  lezarasKodolt(L, munka, ures_bal_jobb);
  L.C0 = munka.eredmeny;
  std::sort(L.C0.begin(), L.C0.end());
  return L;
}

void lezarasKodolt(const LezaroT& L, LezarasMunkaT& munka, std::span<const AttrId> X) {
  ujKor(munka, L);
  for (const AttrId a : L.C0) felvesz(munka, a);
  for (const AttrId a : X) felvesz(munka, a);
  // eredmeny doubles as the queue: names before i have decremented their counters.
  for (size_t i = 0; i < munka.eredmeny.size(); ++i) {
    const AttrId a = munka.eredmeny[i];
    for (const AttrId e : L.elofordul[a]) {
      if (munka.hatra_kor[e] != munka.kor) {
        munka.hatra_kor[e] = munka.kor;
        munka.hatra[e] = static_cast<std::uint32_t>(L.bal[e].size());
      }
      if (--munka.hatra[e] == 0) {
        for (const AttrId b : L.jobb[e]) felvesz(munka, b);
      }
    }
  }
}

AttributumSetT lezaras(const FuggosegSetT& F, const AttributumSetT& X) {
  // Names of X that F never mentions get no id: they are in the closure and reach nothing.
  const KodoltT K = kodol(VagasokT{X}, F);
  const LezaroT L = lezaroKeszit(K.bal, K.jobb, static_cast<std::uint32_t>(K.nevek.size()));
  LezarasMunkaT munka;
  lezarasKodolt(L, munka, K.vagasok[0]);
  std::sort(munka.eredmeny.begin(), munka.eredmeny.end());
  return unio(X, dekodol(K, munka.eredmeny));
}
