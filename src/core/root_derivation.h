// root_derivation: kept derivations that answer "yes" to the minimal cover's question, whether
// the name a at position p of a right side still follows from its entry's left side X when p is
// left out, without a closure. Under a list kept as given (closure.h, kAsGiven) whose positions
// an analysis switches off for good as it finds them redundant, it keeps, for one root name r:
//  - a derivation of every name of r's closure: the position each joined through (ClosureCall's
//    joined_through) and its rank, when it joined: the left names of that position's entry
//    joined before it;
//  - a path towards r through one-name left sides: per name that reaches r that way, the
//    position of its first step and its path rank, when a search backwards from r found it.
// X -> a at p follows without p when a name that X gives at once (X, or the live names of its
// entry but a) has a path to r that does not take p, and a's derivation does not end with p
// (p gives a alone, and a derivation never passes the name it derives) or another live
// position gives a from names whose derivations do not pass a. A check that fails says
// nothing, and the caller computes the closure: "no" is never answered here.
// Invariant: every position kept is live (switchedOff mends or drops the ones switched off),
// and below the lowest rank mended upwards or lost, ranks go down along every derivation and
// path. So a name ranked below that mark has a whole derivation (or path) without a look, and
// one that does not pass any name ranked above it; above the mark a check walks, at most
// kDerivationLooks steps. A mend takes another position whose left names (or next name) rank
// lower, else one whose derivation (path) it walks whole, which lowers the mark; a name on no
// left side, which no other derivation passes, is ranked above all instead.
// r is a name of the largest strongly connected part of the one-name left sides
// (strong_parts.h): in a list where most names lie in or above one large part, most closures
// hold r's closure, and most redundant names follow through it.
// Cost: deriving afresh is one closure and one backward search, linear in the list; it happens
// once something was lost or mended upwards and the caller's closures since have cost as much
// (so it at most doubles what they cost). A check looks at most at kDerivationLooks positions
// and names beside those of its own entry, a mend at three times that. Memory: six 32-bit words per
// name and two per position, and a closure's scratch space. Tested by tests/course_test.cpp (the
// cover against the plain steps of tests/reference).
#ifndef DEKOMPVIZ_CORE_ROOT_DERIVATION_H_
#define DEKOMPVIZ_CORE_ROOT_DERIVATION_H_

#include <cstdint>
#include <span>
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
  // have been switched off since, each followed at once by switchedOff), p live.
  bool shows(const ClosureDeps& L, std::uint32_t p);

  // Position p of L has just been switched off: mends or counts the derivations through it.
  void switchedOff(const ClosureDeps& L, std::uint32_t p);

  // The caller computed a closure under L that held `names` names: derives afresh when a mark
  // was set and such closures have cost, since the last derivation, as much as deriving.
  void closureComputed(const ClosureDeps& L, size_t names);

  // How many times the derivations were computed, for tests and benchmarks.
  size_t derivations() const { return derivations_; }

 private:
  void derive(const ClosureDeps& L);
  bool pathWhole(const ClosureDeps& L, AttrId u, AttrId x, std::uint32_t p, size_t& looks) const;
  bool derivationsWhole(const ClosureDeps& L, std::span<const AttrId> names, AttrId avoid,
                        std::uint32_t cutoff, size_t& looks);
  std::uint32_t otherPosition(const ClosureDeps& L, AttrId a, std::uint32_t p, size_t& looks,
                              bool& below);

  AttrId root_;
  std::vector<std::uint32_t> entry_;      // position -> its entry
  IdLists producers_;                     // name -> the positions that give it
  std::vector<std::uint32_t> joined_;     // name -> position it joined r's closure through
  std::vector<std::uint32_t> rank_;       // name -> when it joined r's closure
  std::vector<std::uint32_t> toward_;     // name -> position of its first step towards r
  std::vector<std::uint32_t> path_rank_;  // name -> when the search backwards found it
  // The lowest rank whose derivation, and the lowest path rank whose path, was lost or mended
  // through names of a higher rank since the last derivation: below them, ranks go down along
  // every derivation and path.
  std::uint32_t lowest_ = 0;
  std::uint32_t lowest_path_ = 0;
  std::uint32_t next_rank_ = 0;  // above every rank given
  ClosureWork work_;
  RoundStamps seen_;
  std::vector<AttrId> stack_;
  size_t size_ = 0;      // names derived and names with a path, at the last derivation
  size_t computed_ = 0;  // names of the caller's closures since then
  size_t derivations_ = 0;
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_ROOT_DERIVATION_H_
