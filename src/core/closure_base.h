// closure_base: the closure of the largest strongly connected part of a list's one-name left
// sides, kept with its counters (ClosureBase, closure.h). Every name that reaches the part
// through one-name left sides has a closure holding the part's, and in a list where most names
// lie in or above one large part, most closures would otherwise walk that same closure again:
// with the base they walk only what lies outside it.
// Cost: one closure and one backward search over the one-name entries, both linear in the
// list; memory two bytes per name and four per entry, whether or not the base is used.
// Tested by tests/closure_test.cpp and, through the minimal cover, tests/course_test.cpp.
#ifndef DEKOMPVIZ_CORE_CLOSURE_BASE_H_
#define DEKOMPVIZ_CORE_CLOSURE_BASE_H_

#include <cstdint>
#include <optional>
#include <vector>

#include "core/closure.h"
#include "core/unary_ancestors.h"

namespace dekompviz {

// The base of the largest part, or nothing when no part has two names (then no name's closure
// holds another part's whole). part is the strongly connected part of each name under the
// entries of L with one name on the left; ancestors indexes those entries of L.
// REQUIRES: nothing switched off in L; part.size() == L.n.
std::optional<ClosureBase> largestPartBase(const ClosureDeps& L,
                                           const std::vector<std::uint32_t>& part,
                                           UnaryAncestors& ancestors);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_CLOSURE_BASE_H_
