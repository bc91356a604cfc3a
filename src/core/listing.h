// listing: the console print-out of what the reader understood, in the form held in memory.
// Every attribute list prints as its names in ascending order, each followed by a comma, with
// no spaces; an empty set prints as nothing. Dependencies print newest first.
// Cost: from the compact input, linear in the bytes of the distinct names for ranking them once
// (name_order.h), then each list of k names sorts k ranks (k log k). Tested by
// tests/listing_test.cpp.
#ifndef DEKOMPVIZ_CORE_LISTING_H_
#define DEKOMPVIZ_CORE_LISTING_H_

#include <ostream>

#include "core/compact_input.h"
#include "core/types.h"

namespace dekompviz {

// Writes "A,B,C," for {A, B, C}.
void kiirAttributumSet(std::ostream& out, const AttributumSetT& s);

// Writes "Vagasok:", one line per component, an empty line, "fuggosegek:" and one line
// "left -> right" per dependency. out is not flushed: the caller flushes once per phase.
void kiiras(const VagasokT& v, const FuggosegSetT& f, std::ostream& out);

// kiiras of the sets that in stands for, the same bytes, built in a byte buffer from the ids
// and handed to write in blocks of about 1 MiB. The distinct names are sorted once; each list
// is then sorted by the names' ranks. Returns false at the first block that write refuses.
bool kiiras(const CompactInput& in, const ByteWriter& write);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_LISTING_H_
