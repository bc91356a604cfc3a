// course_closure: the closure X+ of an attribute set under a dependency list over ids, with the
// derivation steps when asked, reused by every other analysis of dekompviz-course.
//
// The textbook closure sweeps F until a sweep adds nothing (tests/reference/course_reference.cpp
// does exactly that). Here every dependency keeps a counter of the names of its left side not
// yet in the closure; a name that joins decrements the counters of the dependencies whose left
// side holds it, and a dependency fires when its counter reaches zero. So a closure costs at most
// the total size of the left sides it touches, whatever the order or the chain length.
// Dependencies can be switched off (the minimal cover removes them one by one) and one
// dependency or one right-side entry can be skipped for a single call (the redundancy test).
// The scratch space is reused between calls: an entry is valid only where its round number is
// the current one, so a new closure does not clear arrays sized by the schema.
// Over few names (profiled tables have tens of columns) a closure takes another way: every side
// is a bit mask, and sweeps over the dependencies not yet fired OR in the right side of every one
// whose left side is in; a dependency that fired, or whose right side is all in, leaves the
// sweep list. A sweep is a few instructions per dependency without a pointer to follow, and the
// list shrinks fast, where the counters would visit every right-side name of every dependency
// that fires. Both ways give the same closure; a trace always takes the counters.
// Tested by tests/course_test.cpp (against the sweep closure, on random schemas, both ways).
#ifndef DEKOMPVIZ_COURSE_COURSE_CLOSURE_H_
#define DEKOMPVIZ_COURSE_COURSE_CLOSURE_H_

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "course/course_schema.h"

namespace dekompviz {

constexpr std::uint32_t kNincs = std::numeric_limits<std::uint32_t>::max();
// The bit masks are used up to this many 64-bit words per set (1024 names).
constexpr std::uint32_t kBitSzavak = 16;

// A dependency list prepared for closures: dependency g is X[g] -> Y[g] (ascending ids), in the
// order given; nothing is merged.
struct ZaroT {
  std::uint32_t n = 0;
  std::vector<IdSetT> X;
  std::vector<IdSetT> Y;
  std::vector<std::uint8_t> ki;                       // dependency g switched off
  std::vector<std::vector<std::uint8_t>> yki;         // entry j of Y[g] switched off
  std::vector<std::vector<std::uint32_t>> elofordul;  // attribute a: the g with a in X[g]
  std::vector<std::uint32_t> ures_bal;                // the g with an empty X[g]
  std::uint32_t W = 0;                  // words per mask when the masks are used, else 0
  std::vector<std::uint64_t> bal_bit;   // dependency g: words [g*W, g*W + W) of X[g]
  std::vector<std::uint64_t> jobb_bit;  // the same of Y[g] without its switched-off entries
};

// REQUIRES: every id in F is below n. bitek false keeps the counters for every closure (the
// tests compare both ways).
ZaroT zaroKeszit(const std::vector<FdT>& F, std::uint32_t n, bool bitek = true);

// Switches off entry j of Y[g] for good.
void elemKikapcsol(ZaroT& Z, std::uint32_t g, std::uint32_t j);

struct ZaroMunkaT {
  std::vector<std::uint32_t> hatra;      // per dependency: left names still missing
  std::vector<std::uint32_t> hatra_kor;  // round in which hatra was set
  std::vector<std::uint32_t> benne_kor;  // per attribute: round in which it joined
  std::uint32_t kor = 0;
  IdSetT eredmeny;  // the closure, in the order in which names joined it (not sorted)
  std::vector<std::uint32_t> aktiv;  // the bit sweep's dependencies still to fire
};

// What a single call leaves out and when it may stop.
struct ZarasOpcioT {
  std::uint32_t kihagy = kNincs;       // dependency skipped in this call
  std::uint32_t kihagy_elem = kNincs;  // with kihagy_csoport: one entry of one right side
  std::uint32_t kihagy_csoport = kNincs;
  const BitSetT* cel = nullptr;  // stop as soon as all of cel is in the closure
  // |cel| when the caller knows it: counting costs a pass over the words of the whole schema,
  // once per call, which on a schema of 100,000 names dominates a short closure.
  std::uint32_t cel_meret = 0;
};

// One derivation step: dependency g fired and brought in uj (the names that were new).
struct ZarLepesT {
  std::uint32_t g = 0;
  IdSetT uj;
};

// Computes the closure of X into munka.eredmeny; membership of a is munka.benne_kor[a] ==
// munka.kor until the next call. Returns true when it stopped early, because all of cel was in
// (then the closure may be partial) or because every name was. Steps, when nyom is given, are
// appended in firing order: first the dependencies that fire on X itself in list order, then
// breadth first.
bool zar(const ZaroT& Z, ZaroMunkaT& munka, std::span<const AttrId> X, const ZarasOpcioT& o = {},
         std::vector<ZarLepesT>* nyom = nullptr);

inline bool benne(const ZaroMunkaT& munka, AttrId a) { return munka.benne_kor[a] == munka.kor; }

// The closure as a sorted id set.
IdSetT zartIds(const ZaroT& Z, ZaroMunkaT& munka, const IdSetT& X);

// The closure as a bit set of W words.
BitSetT zartBits(const ZaroT& Z, ZaroMunkaT& munka, const IdSetT& X, std::uint32_t W);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_COURSE_COURSE_CLOSURE_H_
