// closure: the closure of an attribute set under a dependency list.
//
// The closure is computed with one counter per dependency: the number of names of its left
// side not yet in the closure. A name that enters the closure decrements the counters of the
// dependencies whose left side holds it, and a dependency fires when its counter reaches zero.
// Every dependency therefore fires at most once and is looked at once per name of its left
// side: a closure costs at most the size of the dependency list, with no limit on how long a
// chain of dependencies may be. The result equals the textbook's sweep by sweep closure, which
// only differs in the order in which the same dependencies fire.
// Tested by tests/closure_test.cpp and tests/agreement_test.cpp.
#ifndef DEKOMPVIZ_CLOSURE_H_
#define DEKOMPVIZ_CLOSURE_H_

#include <cstdint>
#include <span>
#include <vector>

#include "compiled.h"
#include "types.h"

// Returns the closure of X under F: every attribute that X determines through the
// dependencies of F applied repeatedly. The result contains X; a dependency with an empty left
// side always fires. Neither argument changes.
AttributumSetT lezaras(const FuggosegSetT& F, const AttributumSetT& X);

// A dependency list prepared for many closures. Dependencies with the same left side are
// merged, and names of a right side that are on its left side are dropped: neither changes a
// closure, and profiled dependency sets repeat left sides many times.
struct LezaroT {
  std::uint32_t n = 0;     // number of attribute ids
  IdListakT bal;           // merged dependency e: left side, never empty
  IdListakT jobb;          // merged dependency e: right side minus left side
  IdListakT elofordul;     // attribute a: the merged dependencies whose left side holds it
  std::vector<AttrId> C0;  // the closure of the empty set: what the empty left sides reach
};

// Merges the dependency list bal[d] -> jobb[d] (ascending id lists) for closures.
// REQUIRES: every id in bal and jobb is below n.
LezaroT lezaroKeszit(const IdListakT& bal, const IdListakT& jobb, std::uint32_t n);

// Scratch space for closures under one LezaroT, reused between calls so that a closure costs
// what it touches, not the size of the list. Entries are valid only where their round number
// equals kor, so a new closure starts by increasing kor instead of clearing the arrays.
struct LezarasMunkaT {
  std::vector<std::uint32_t> hatra;      // per merged dependency: left names still missing
  std::vector<std::uint32_t> hatra_kor;  // round in which hatra was set
  std::vector<std::uint32_t> benne_kor;  // per attribute: round in which it joined
  std::uint32_t kor = 0;
  std::vector<AttrId> eredmeny;  // the closure, in the order names joined it
};

// Computes the closure of X under L into munka.eredmeny (not sorted). Membership of an id a is
// munka.benne_kor[a] == munka.kor until the next call.
void lezarasKodolt(const LezaroT& L, LezarasMunkaT& munka, std::span<const AttrId> X);

// The same dependency list as bit masks, for lists over few attributes (profiled tables have
// tens of columns). A closure then takes whichever is cheaper of two ways:
//  - while S is small, look up every subset of S in a hash table of the left sides: 2^|S|
//    lookups find every dependency that can fire, however long the list is;
//  - otherwise sweep over all merged dependencies, a few instructions each with no pointer
//    chasing.
constexpr std::uint32_t kBitSzavakMax = 16;  // up to 1024 attributes

struct BitLezaroT {
  std::uint32_t W = 0;             // 64-bit words per set
  std::vector<std::uint64_t> bal;  // merged dependency e: words [e*W, e*W + W)
  std::vector<std::uint64_t> jobb;
  std::vector<std::uint64_t> C0;     // W words
  std::vector<std::uint32_t> tabla;  // open addressing on bal: e + 1, or 0 for empty
  std::uint32_t kis_S = 0;           // largest |S| for which subsets are looked up
};

// REQUIRES: L.n <= 64 * kBitSzavakMax.
BitLezaroT bitLezaroKeszit(const LezaroT& L);

// Grows S (W words) towards its closure and stops as soon as every bit of cel is in S, or when
// nothing more fires. So S is the whole closure unless cel was reached first; either way
// cel n S is cel n closure. Returns whether S is the whole closure.
bool bitLezaras(const BitLezaroT& B, std::span<std::uint64_t> S,
                std::span<const std::uint64_t> cel);

#endif  // DEKOMPVIZ_CLOSURE_H_
