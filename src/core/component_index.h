// component_index: finding a component that holds a whole set of names, for the shortcut that
// settles a dependency inside one component. Every name keeps the components that hold it as
// a bit mask, so a candidate block of 64 components is tested with one AND per name instead of
// a search through lists; 3NF decompositions have thousands of components, each name in
// hundreds of them. Only the components of the set's rarest name are candidates.
// Cost: building is words * names, and is skipped (falling back to binary searches in the
// per-name lists) where the masks would take more memory than the compiled lists; a query is
// (components of the rarest name / 64) * |set| word operations with masks, or that many
// binary searches without.
// Tested by tests/preservation_test.cpp and tests/agreement_test.cpp.
#ifndef DEKOMPVIZ_CORE_COMPONENT_INDEX_H_
#define DEKOMPVIZ_CORE_COMPONENT_INDEX_H_

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/compiled.h"

namespace dekompviz {

struct ComponentIndex {
  size_t words = 0;                  // 0: no masks, the lists of K.holders serve
  std::vector<std::uint64_t> masks;  // attribute a: words [a*words, a*words + words)
};

ComponentIndex buildComponentIndex(const Compiled& K);

// The first component (lowest index) that holds every name of names, if any; the first
// component when names is empty and there is one. REQUIRES: names ascending; index built
// from K.
std::optional<size_t> componentHolding(const Compiled& K, const ComponentIndex& index,
                                       std::span<const AttrId> names);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_COMPONENT_INDEX_H_
