// id_lists: attribute ids, and many short lists of ids kept in one pool, the form every set of
// the analysis takes (a component, a side of a dependency, the components of a name). The two
// counting sorts that build such lists from others live here, so that no index of the engine
// sorts by comparison or spends a heap block per list.
// Cost: both sorts are linear in the ids and the keys. Tested by tests/id_lists_test.cpp.
#ifndef DEKOMPVIZ_CORE_ID_LISTS_H_
#define DEKOMPVIZ_CORE_ID_LISTS_H_

#include <algorithm>
#include <cstdint>
#include <new>
#include <span>
#include <utility>
#include <vector>

namespace dekompviz {

using AttrId = std::uint32_t;

// Many short id lists in one block, so that tens of thousands of small sets cost two
// allocations instead of one each. List i is ids[start[i] .. start[i+1]).
struct IdLists {
  std::vector<std::uint32_t> start{0};
  std::vector<AttrId> ids;

  size_t size() const { return start.size() - 1; }
  std::span<const AttrId> operator[](size_t i) const {
    return {ids.data() + start[i], ids.data() + start[i + 1]};
  }
  // Ends the list made of the ids pushed since the last call. Offsets are 32 bits: a pool that
  // outgrows them counts as memory the run does not have.
  void endList() {
    if (ids.size() > UINT32_MAX) throw std::bad_alloc();
    start.push_back(static_cast<std::uint32_t>(ids.size()));
  }
};

// Sorts ids ascending. Most lists hold a few ids, where an insertion sort does a fraction of the
// work of std::sort's set-up; a longer list goes to std::sort.
inline void sortIds(std::span<AttrId> ids) {
  constexpr size_t kInsertionLimit = 16;
  if (ids.size() > kInsertionLimit) {
    std::sort(ids.begin(), ids.end());
    return;
  }
  for (size_t i = 1; i < ids.size(); ++i) {
    const AttrId a = ids[i];
    size_t j = i;
    for (; j > 0 && a < ids[j - 1]; --j) ids[j] = ids[j - 1];
    ids[j] = a;
  }
}

// The lists turned inside out: list a of the result holds every i whose list holds a, in
// ascending order of i. REQUIRES: every id of lists is below keys.
IdLists invertLists(const IdLists& lists, size_t keys);

// The values of (key, value) pairs as one list per key, keys 0 .. keys - 1, each list in the
// order the pairs give its values. REQUIRES: every key is below keys.
IdLists groupByKey(size_t keys, std::span<const std::pair<std::uint32_t, std::uint32_t>> pairs);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_ID_LISTS_H_
