// closure: the closure of an attribute set under a dependency list.
// Tested by tests/closure_test.cpp.
#ifndef DEKOMPVIZ_CLOSURE_H_
#define DEKOMPVIZ_CLOSURE_H_

#include "types.h"

// Returns the closure of X under F: every attribute that X determines through the
// dependencies of F applied repeatedly. The result contains X; a dependency with an empty left
// side always fires. Neither argument changes.
AttributumSetT lezaras(const FuggosegSetT& F, const AttributumSetT& X);

#endif  // DEKOMPVIZ_CLOSURE_H_
