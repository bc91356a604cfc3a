// types: set operations as single ascending merges over the ordered sets.
// Each one is linear in the sizes of its arguments; inserting at end() is amortised O(1)
// because a merge produces the names in ascending order.
#include "core/types.h"

#include <algorithm>
#include <iterator>

namespace dekompviz {

bool MyIsSubSet(const AttributumSetT& a, const AttributumSetT& b) {
  return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

AttributumSetT unio(const AttributumSetT& a, const AttributumSetT& b) {
  AttributumSetT result;
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::inserter(result, result.end()));
  return result;
}

AttributumSetT metszet(const AttributumSetT& a, const AttributumSetT& b) {
  AttributumSetT result;
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(),
                        std::inserter(result, result.end()));
  return result;
}

}  // namespace dekompviz
