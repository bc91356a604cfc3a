// name_order: the radix passes run from an explicit stack of ranges, so that names with a deep
// trie never mean a deep recursion.
#include "core/name_order.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace dekompviz {

namespace {

constexpr size_t kSmallRange = 16;

// The bucket of name at depth: 0 past its end, else its byte there plus one.
inline size_t bucketOf(std::string_view name, size_t depth) {
  return depth < name.size() ? static_cast<unsigned char>(name[depth]) + size_t{1} : 0;
}

void insertionFrom(std::span<const std::string_view> names, std::span<AttrId> ids, size_t depth) {
  const auto rest = [&](AttrId a) { return names[a].substr(std::min(depth, names[a].size())); };
  for (size_t i = 1; i < ids.size(); ++i) {
    const AttrId x = ids[i];
    const std::string_view key = rest(x);
    size_t j = i;
    for (; j > 0 && key < rest(ids[j - 1]); --j) ids[j] = ids[j - 1];
    ids[j] = x;
  }
}

}  // namespace

std::vector<AttrId> idsByName(std::span<const std::string_view> names) {
  std::vector<AttrId> ids(names.size());
  for (AttrId a = 0; a < ids.size(); ++a) ids[a] = a;
  struct Range {
    size_t from, to, depth;
  };
  std::vector<Range> stack{{0, ids.size(), 0}};
  std::vector<AttrId> moved(ids.size());
  std::array<size_t, 258> count{};
  while (!stack.empty()) {
    const Range r = stack.back();
    stack.pop_back();
    const std::span<AttrId> v(ids.data() + r.from, r.to - r.from);
    if (v.size() < kSmallRange) {
      insertionFrom(names, v, r.depth);
      continue;
    }
    count.fill(0);
    for (const AttrId a : v) ++count[bucketOf(names[a], r.depth) + 1];
    for (size_t b = 1; b < count.size(); ++b) count[b] += count[b - 1];
    for (const AttrId a : v) moved[count[bucketOf(names[a], r.depth)]++] = a;
    std::copy(moved.begin(), moved.begin() + static_cast<std::ptrdiff_t>(v.size()), v.begin());
    // count[b] is now the end of bucket b. Bucket 0, the name that ends at this depth, is one
    // name at most: the names are distinct.
    for (size_t b = 1, from = count[0]; b < 257; from = count[b++]) {
      if (count[b] - from > 1) stack.push_back({r.from + from, r.from + count[b], r.depth + 1});
    }
  }
  return ids;
}

std::vector<AttrId> nameRanks(std::span<const std::string_view> names) {
  const std::vector<AttrId> by_name = idsByName(names);
  std::vector<AttrId> rank(by_name.size());
  for (AttrId r = 0; r < by_name.size(); ++r) rank[by_name[r]] = r;
  return rank;
}

}  // namespace dekompviz
