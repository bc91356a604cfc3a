// course_reference: the analyses of dekompviz-course by their textbook definitions, over string
// sets, with no shortcut: closures by sweeps, keys and projections by trying every subset,
// normal forms by checking every dependency of the projection, minimality of a cover by trying
// every removal. Exponential on purpose; for schemas of up to about 12 attributes. Linked only
// into the tests and the benchmarks, never into a program.
#ifndef DEKOMPVIZ_TESTS_REFERENCE_COURSE_REFERENCE_H_
#define DEKOMPVIZ_TESTS_REFERENCE_COURSE_REFERENCE_H_

#include <vector>

#include "core/types.h"

namespace dekompviz {

namespace course_ref {

// The closure of X under F, sweep by sweep until a sweep adds nothing.
AttributumSetT lezaras(const FuggosegSetT& F, const AttributumSetT& X);

// F implies f: f's right side lies in the closure of its left side.
bool kovetkezik(const FuggosegSetT& F, const FuggosegT& f);

// Each implies every dependency of the other.
bool ekvivalens(const FuggosegSetT& F, const FuggosegSetT& G);

// Every subset of S, by size and then in a fixed order.
std::vector<AttributumSetT> reszhalmazok(const AttributumSetT& S);

// The minimal K within S whose closure under F holds S, every subset tried.
std::vector<AttributumSetT> kulcsok(const AttributumSetT& S, const FuggosegSetT& F);

// X -> (X+ n S) for every X within S.
FuggosegSetT vetulet(const AttributumSetT& S, const FuggosegSetT& F);

// Whether G is a minimal cover of F: equivalent to F, single right sides, no dependency that
// can be removed, no left-side name that can be removed, each keeping the set equivalent.
bool minimalisFedes(const FuggosegSetT& F, const FuggosegSetT& G);

// The normal form of S under F by the definitions: 4 BCNF, 3 3NF, 2 2NF, 1 none of them.
int normalForma(const AttributumSetT& S, const FuggosegSetT& F);

}  // namespace course_ref

}  // namespace dekompviz

#endif  // DEKOMPVIZ_TESTS_REFERENCE_COURSE_REFERENCE_H_
