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

// REQUIRES: every id in K.bal and K.jobb is below n.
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

#endif  // DEKOMPVIZ_CLOSURE_H_
