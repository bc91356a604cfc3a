// listing: the console print-out of what the reader understood, in the form held in memory.
// Every attribute list prints as its names in ascending order, each followed by a comma, with
// no spaces; an empty set prints as nothing. Dependencies print newest first.
// Cost: linear in the size of the data. Tested by tests/listing_test.cpp.
#ifndef DEKOMPVIZ_LISTING_H_
#define DEKOMPVIZ_LISTING_H_

#include <ostream>

#include "types.h"

// Writes "A,B,C," for {A, B, C}.
void kiirAttributumSet(std::ostream& out, const AttributumSetT& s);

// Writes "Vagasok:", one line per component, an empty line, "fuggosegek:" and one line
// "left -> right" per dependency. out is not flushed: the caller flushes once per phase.
void kiiras(const VagasokT& v, const FuggosegSetT& f, std::ostream& out);

#endif  // DEKOMPVIZ_LISTING_H_
