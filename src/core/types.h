// types: the value types that every stage passes around, and the set operations on them.
// Every type here is a plain value: copying one gives an independent copy, and a function that
// only reads one takes it by const reference, which the caller cannot tell from a copy.
// The trap: the dependency list is newest first, so it is a sequence with front insertion and
// has no ordering of its own. Tested by tests/types_test.cpp.
#ifndef DEKOMPVIZ_CORE_TYPES_H_
#define DEKOMPVIZ_CORE_TYPES_H_

#include <list>
#include <set>
#include <string>
#include <vector>

namespace dekompviz {

// An ordered set of attribute names. std::string compares its bytes as unsigned char, so names
// ascend by unsigned byte order and a prefix sorts before its extensions ("A" < "AB" < "B" <
// "a", and every name starting with a byte >= 0x80 after every ASCII one). This ascending order
// is the order of every attribute list the tool prints.
using AttributumSetT = std::set<std::string>;
using StringSetT = AttributumSetT;
using AttributumSetIterator = AttributumSetT::const_iterator;
using StringSetiterator = AttributumSetIterator;

// The decomposition: one component per component line, in input order, indexed from 0. Nothing
// is merged or validated: equal, empty and non-covering components all stay.
using VagasokT = std::vector<AttributumSetT>;

// One functional dependency left -> right. Either side may be empty.
struct FuggosegT {
  AttributumSetT left;
  AttributumSetT right;

  bool operator==(const FuggosegT&) const = default;
};

// The dependency list. Newest first: add with push_front, so a list filled by the reader
// traverses in the reverse of the file order. Duplicates are kept as further elements. There is
// deliberately no operator< on FuggosegT: the list is never sorted or searched by content.
using FuggosegSetT = std::list<FuggosegT>;
using FuggosegSetIterator = FuggosegSetT::iterator;

// True when every name of a is also in b. An empty a is a subset of anything.
bool MyIsSubSet(const AttributumSetT& a, const AttributumSetT& b);

// The names that are in a or in b.
AttributumSetT unio(const AttributumSetT& a, const AttributumSetT& b);

// The names that are in both a and b.
AttributumSetT metszet(const AttributumSetT& a, const AttributumSetT& b);

// Equality of attribute sets is the std::set operator==: same size, same names.

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_TYPES_H_
