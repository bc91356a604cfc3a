// unary_ancestors: the names that reach a given name through dependencies with one name on the
// left, found backwards from it, breadth first, under a list kept as given (closure.h,
// kAsGiven) whose names an analysis switches off as it goes. Every name found has the given
// name in its closure, so a closure that asks for that name can stop as soon as one of them
// joins (ClosureCall::leads): in a large strongly connected part a closure walking forwards
// and a search walking backwards meet after about the square root of the names each, where
// the closure alone walks about half of them. The list may be merged (kMerged) as well, with
// nothing switched off.
// Cost: building is linear in the list; a search looks at most at `limit` positions of right
// sides, whatever the shape of the list.
// Tested by tests/course_test.cpp (through the minimal cover) and tests/closure_test.cpp.
#ifndef DEKOMPVIZ_CORE_UNARY_ANCESTORS_H_
#define DEKOMPVIZ_CORE_UNARY_ANCESTORS_H_

#include <cstdint>
#include <span>
#include <vector>

#include "core/closure.h"
#include "core/id_lists.h"
#include "core/round_stamps.h"

namespace dekompviz {

// How far a search looks by default: about the square root of the names of a large strongly
// connected part, where a closure and the search meet.
constexpr size_t kAncestorLooks = 256;

class UnaryAncestors {
 public:
  // Indexes the entries of L with one name on the left.
  explicit UnaryAncestors(const ClosureDeps& L);

  // Names that reach a through entries of L with one name on the left, a first, nearer ones
  // before farther ones; names switched off, the position call.skip_right and the entries
  // call.skip_first .. call.skip_last - 1 are not used. Stops after looking at limit positions.
  // The span lives until the next call. REQUIRES: L is the list given to the constructor (names
  // may have been switched off since), a below L.n.
  std::span<const AttrId> find(const ClosureDeps& L, AttrId a, const ClosureCall& call,
                               size_t limit);

 private:
  IdLists producers_;                 // name b -> the positions of b on one-name entries
  std::vector<std::uint32_t> entry_;  // position -> its entry
  RoundStamps seen_;
  std::vector<AttrId> found_;
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_UNARY_ANCESTORS_H_
