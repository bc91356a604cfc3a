// strong_parts: the strongly connected parts of a dependency list's one-name left sides: the
// edges a -> b of the entries {a} -> {..., b, ...}, names switched off (closure.h, kAsGiven) left
// out. Every name of a part determines all the others, so closures from names of one part are
// one closure: the closure engine keys a cache by them, and the largest part is where a list's
// large closures meet (closure_base.h, root_derivation.h).
// Cost: Tarjan's algorithm without recursion (a chain of 10^5 names would overflow the stack),
// linear in the list.
// Tested by tests/closure_engine_test.cpp and tests/closure_test.cpp.
#ifndef DEKOMPVIZ_CORE_STRONG_PARTS_H_
#define DEKOMPVIZ_CORE_STRONG_PARTS_H_

#include <cstdint>
#include <vector>

#include "core/closure.h"

namespace dekompviz {

// Name -> its part. Parts are numbered in reverse topological order: if a determines b through
// one-name left sides, part(b) <= part(a).
std::vector<std::uint32_t> stronglyConnectedComponents(const ClosureDeps& L);

// The names of the part with the most names (the one numbered first of those), ascending;
// empty when no part has two names.
std::vector<AttrId> largestPart(const std::vector<std::uint32_t>& part);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_STRONG_PARTS_H_
