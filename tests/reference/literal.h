// literal: a deliberately plain reference implementation of the closure and of the
// preservation test, over string sets, step by step as the textbook writes them. It is linked
// only into the tests, the benchmarks and the fuzzers, never into the tool: the product's
// faster analysis is checked against it.
#ifndef DEKOMPVIZ_TESTS_REFERENCE_LITERAL_H_
#define DEKOMPVIZ_TESTS_REFERENCE_LITERAL_H_

#include "core/types.h"

namespace dekompviz {

namespace literal {

// The closure of X under F by sweeps: in sweep i every remaining dependency whose left side
// lies in the set as it stood when the sweep began fires once and leaves the working list.
AttributumSetT lezaras(FuggosegSetT F, AttributumSetT X);

// The pass loop for one left side: Z grows from X by lezaras(F, Z n Ri) n Ri for each
// component Ri in order, pass after pass until a pass adds nothing.
AttributumSetT novel(const VagasokT& szetvagas, const FuggosegSetT& F, AttributumSetT X);

// For each X -> Y newest first, Z = novel(X); false at the first dependency whose Y is not
// within Z.
bool megoriz(VagasokT szetvagas, FuggosegSetT F);

// The definition itself, for small inputs only (exponential): the union G of the projections
// of F onto the components, computed from the closures of every subset of every component,
// and then whether every dependency of F follows from G.
bool megorizProjekciokkal(const VagasokT& szetvagas, const FuggosegSetT& F);

}  // namespace literal

}  // namespace dekompviz

#endif  // DEKOMPVIZ_TESTS_REFERENCE_LITERAL_H_
