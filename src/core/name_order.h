// name_order: the distinct names of a table in ascending order of their unsigned bytes, the
// order in which the sets of types.h hold them, found by a most-significant-byte radix sort
// instead of comparisons. A comparison sort pays a comparison of whole prefixes n log n times,
// and names of a generated file share long prefixes (A1000000, A1000001, ...), so it pays
// those prefixes again on every comparison; the radix sort reads each byte of a name's
// distinguishing prefix about once. Each pass moves the ids within their range (American flag
// sort), so the order needs no copy of them.
// The trap: the names come from the file, and a range whose names share a long prefix costs a
// pass (and its 257 counters) per shared byte. A pass reads one byte of each name of its range,
// and only ranges of at least kSmallRange (16) names get one, so the counters cost at most 17
// steps per byte read; smaller ranges are sorted by insertion, comparing from the depth their
// names share, at most 16 comparisons per name.
// Cost: O(B) for names of B bytes in all, with a constant of about 17 in the worst case.
// Tested by tests/listing_test.cpp.
#ifndef DEKOMPVIZ_CORE_NAME_ORDER_H_
#define DEKOMPVIZ_CORE_NAME_ORDER_H_

#include <span>
#include <string_view>
#include <vector>

#include "core/id_lists.h"

namespace dekompviz {

// The ids 0 .. names.size() - 1 in ascending byte order of names[id].
// REQUIRES: the names are distinct (they are a name table's).
std::vector<AttrId> idsByName(std::span<const std::string_view> names);

// id -> its place in idsByName(names).
std::vector<AttrId> nameRanks(std::span<const std::string_view> names);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_NAME_ORDER_H_
