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
  struct Range {
    size_t from, to, depth;
  };
  // Room for the stack before the ids: grown after them, its small blocks came to lie above
  // the large ones that the listing frees, and the allocator kept the heap below them.
  std::vector<Range> stack;
  stack.reserve(1024);
  std::vector<AttrId> ids(names.size());
  for (AttrId a = 0; a < ids.size(); ++a) ids[a] = a;
  stack.push_back({0, ids.size(), 0});
  constexpr size_t kBuckets = 257;
  std::array<size_t, kBuckets> next{};
  std::array<size_t, kBuckets> end{};
  while (!stack.empty()) {
    const Range r = stack.back();
    stack.pop_back();
    const std::span<AttrId> v(ids.data() + r.from, r.to - r.from);
    if (v.size() < kSmallRange) {
      insertionFrom(names, v, r.depth);
      continue;
    }
    // In place (American flag sort): a scratch copy of the ids would be the largest block the
    // listing frees before the analysis, and the allocator would keep the heap it leaves.
    end.fill(0);
    for (const AttrId a : v) ++end[bucketOf(names[a], r.depth)];
    for (size_t b = 0, at = 0; b < kBuckets; ++b) {
      next[b] = at;
      at += end[b];
      end[b] = at;
    }
    // Each id moves once, into the next free place of its bucket.
    for (size_t b = 0; b < kBuckets; ++b) {
      while (next[b] < end[b]) {
        AttrId a = v[next[b]];
        for (size_t c = bucketOf(names[a], r.depth); c != b; c = bucketOf(names[a], r.depth)) {
          std::swap(a, v[next[c]++]);
        }
        v[next[b]++] = a;
      }
    }
    // Bucket 0, the name that ends at this depth, is one name at most: the names are distinct.
    for (size_t b = 1, from = end[0]; b < kBuckets; from = end[b++]) {
      if (end[b] - from > 1) stack.push_back({r.from + from, r.from + end[b], r.depth + 1});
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
