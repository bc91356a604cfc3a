// root_derivation: kept derivations that answer "yes" to the minimal cover's question, whether
// the name at one position of a right side still follows from its entry's left side X when that
// position is left out, without a closure. Under a list kept as given (closure.h, kAsGiven)
// whose positions an analysis switches off for good as it finds them redundant, it keeps, for
// one root name r:
//  - a derivation of every name of r's closure: per name, the position it joined through, whose
//    entry's left names joined before it (a closure that records them, ClosureCall's
//    joined_through);
//  - a path towards r through one-name left sides: per name that reaches r that way, the
//    position of the first step (a search backwards from r).
// X -> a at position p then follows without p when some name that X gives at once (X itself, or
// the live names of its entry but a) walks its path to r, and a's derivation from r, walked back
// to r, uses neither p nor a switched-off position: every step checked is a step of the list
// without p, so the answer is exact. When a joined through p itself, a's other positions are
// tried, each with its left names derived without a. A check that fails says nothing, and the
// caller computes the closure; "no" is never answered here.
// A switched-off position breaks the derivations through it: switchedOff mends the name that
// used it with another position whose derivation avoids it (every switched-off position was
// redundant, so one often exists), or counts the name lost. Derivations are computed afresh
// once a name is lost and the closures that the caller computed since cost as much as that.
// r is a name of the largest strongly connected part of the one-name left sides
// (strong_parts.h): in a list where most names lie in or above one large part, most closures
// hold r's closure, and most names of a right side that are redundant follow through it.
// Cost: deriving afresh is one closure and one backward search, linear in the list, and happens
// only once the caller's closures since the last time cost as much (so it at most doubles what
// they cost); a check or a mend looks at most at kDerivationLooks positions and names.
// Memory: three words per name and two per position of a right side.
// Tested by tests/course_test.cpp (the cover against the plain one of tests/reference).
#ifndef DEKOMPVIZ_CORE_ROOT_DERIVATION_H_
#define DEKOMPVIZ_CORE_ROOT_DERIVATION_H_

#include <cstdint>
#include <vector>

#include "core/closure.h"
#include "core/id_lists.h"
#include "core/round_stamps.h"

namespace dekompviz {

// How far a check or a mend looks.
constexpr size_t kDerivationLooks = 256;

class RootDerivation {
 public:
  // Derivations from root under L as it stands. REQUIRES: L is kAsGiven, root below L.n.
  RootDerivation(const ClosureDeps& L, AttrId root);

  // Whether the derivations show that the name at position p follows, under L without p, from
  // the left side of p's entry. REQUIRES: L is the list given to the constructor (positions may
  // have been switched off since, each followed by switchedOff), p live.
  bool shows(const ClosureDeps& L, std::uint32_t p);

  // Position p of L has just been switched off: mends or counts the derivations through it.
  void switchedOff(const ClosureDeps& L, std::uint32_t p);

  // The caller computed a closure under L that held `names` names: derives afresh when a
  // derivation is lost and such closures have cost, since the last time, as much as that.
  void closureComputed(const ClosureDeps& L, size_t names);

  // How many times the derivations were computed, for tests and benchmarks.
  size_t derivations() const { return derivations_; }

 private:
  void derive(const ClosureDeps& L);
  bool live(const ClosureDeps& L, std::uint32_t q, std::uint32_t p) const;
  bool toRoot(const ClosureDeps& L, AttrId u, std::uint32_t p, size_t& looks) const;
  bool derived(const ClosureDeps& L, std::span<const AttrId> names, std::uint32_t p, size_t& looks);
  std::uint32_t otherPosition(const ClosureDeps& L, AttrId a, std::uint32_t p, size_t& looks);

  AttrId root_;
  std::vector<std::uint32_t> entry_;   // position -> its entry
  IdLists producers_;                  // name -> the positions that give it
  std::vector<std::uint32_t> joined_;  // name -> position it joined r's closure through
  std::vector<std::uint32_t> toward_;  // name -> position of its first step towards r
  ClosureWork work_;
  RoundStamps seen_;
  std::vector<AttrId> stack_;
  size_t size_ = 0;      // names derived and names with a path, at the last derivation
  size_t lost_ = 0;      // names whose derivation or path broke since then
  size_t computed_ = 0;  // names of the caller's closures since then
  size_t derivations_ = 0;
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_ROOT_DERIVATION_H_
