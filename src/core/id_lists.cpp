// id_lists: both sorts count each key's values, turn the counts into starts, then place every
// value at its key's next free position; visiting the input in order keeps each list in it.
#include "core/id_lists.h"

namespace dekompviz {

namespace {

// start[k + 1] counts key k on entry; on return start[k] is where list k begins.
void countsToStarts(std::vector<std::uint32_t>& start) {
  for (size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
}

}  // namespace

IdLists invertLists(const IdLists& lists, size_t keys) {
  IdLists out;
  out.start.assign(keys + 1, 0);
  for (const AttrId a : lists.ids) ++out.start[a + 1];
  countsToStarts(out.start);
  out.ids.resize(lists.ids.size());
  std::vector<std::uint32_t> at(out.start.begin(), out.start.end() - 1);
  for (size_t i = 0; i < lists.size(); ++i) {
    for (const AttrId a : lists[i]) out.ids[at[a]++] = static_cast<AttrId>(i);
  }
  return out;
}

IdLists groupByKey(size_t keys, std::span<const std::pair<std::uint32_t, std::uint32_t>> pairs) {
  IdLists out;
  out.start.assign(keys + 1, 0);
  for (const auto& [key, value] : pairs) ++out.start[key + 1];
  countsToStarts(out.start);
  out.ids.resize(pairs.size());
  std::vector<std::uint32_t> at(out.start.begin(), out.start.end() - 1);
  for (const auto& [key, value] : pairs) out.ids[at[key]++] = value;
  return out;
}

}  // namespace dekompviz
