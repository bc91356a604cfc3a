// cover: a minimal cover of a dependency list: single names on the right, no extraneous name
// on a left side, no redundant dependency.
//
// The textbook steps, which tests/reference/course_reference.cpp follows literally:
//   1. split every right side into single names (dropping a name that is on its left side);
//   2. for each X -> a and each B of X: when a is in (X - B)+, drop B from X;
//   3. for each X -> a: when a is in X+ under the others, drop X -> a.
// The result depends on the order of the steps, so the order is fixed: dependencies by left
// side (fewer names first, then by names), then by right side; the names of a left side are
// tried in ascending order. The result is printed in that same order.
// Shortcuts: step 2 asks the closure engine under the original list, which every replacement
// leaves equivalent, so that its caches serve every dependency with the same left side. Step 3
// works per left side X: one closure of X without all of X's dependencies removes at once every
// a it reaches; only the others need a closure of their own, each cut short as soon as a joins.
// A name that no other right side still gives needs no closure at all: X -> a stays; nor does
// the last name of X's right side still on (leaving it out leaves out all of X's dependencies,
// which the first closure did), nor most of those that are redundant: derivations kept from one
// name of the largest strongly connected part show them so (core/root_derivation.h). In both
// steps a closure that asks for a also stops as soon as it meets a name that reaches a through
// one-name left sides, found by a short search backwards from a (core/unary_ancestors.h): in a
// large strongly connected part of such dependencies the two meet early, where the closure
// alone would walk about half of the part before a joins.
// Cost: with L distinct left sides and a total left-side size s, at most s closures in step 2
// and L plus (dependencies not removed early) closures in step 3, each O(s) plus a backward
// search of at most kAncestorLooks looks: quadratic in the worst case, near-linear when L grows
// slower than the list (as in profiled tables) or when most names lie in one large strongly
// connected part. The kept derivations add at most kDerivationLooks looks (twice) per
// dependency, and computing them afresh at most what the closures of step 3 cost.
// Tested by tests/course_test.cpp.
#ifndef DEKOMPVIZ_ANALYSIS_COVER_H_
#define DEKOMPVIZ_ANALYSIS_COVER_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/schema.h"

namespace dekompviz {

// A minimal cover of F over ids below n, every right side a single name, in the order above.
std::vector<IdFuggosegT> minimalisFedes(const std::vector<IdFuggosegT>& F, std::uint32_t n);

// The same within a budget of work: every closure the steps compute spends one, and so does
// every single dependency that step 1 makes, which step 3 may need a closure for. Nothing, with
// the budget spent, when the cover needs more: a projection's dependencies can be many and wide
// (a cycle of n names gives n dependencies of n - 1 names each), and their cover is part of the
// work that the course's --limit bounds.
std::optional<std::vector<IdFuggosegT>> minimalisFedes(const std::vector<IdFuggosegT>& F,
                                                       std::uint32_t n, size_t& closures_left);

// The dependencies of G with the same left side merged into one (G in the order above, so equal
// left sides are adjacent); the result keeps that order.
std::vector<IdFuggosegT> osszevon(const std::vector<IdFuggosegT>& G);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_ANALYSIS_COVER_H_
