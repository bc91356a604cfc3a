// component_index: the first holding component is found in ascending order because the
// candidates come from K.holders, whose lists ascend, and a mask block yields its lowest bit.
#include "core/component_index.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace dekompviz {

ComponentIndex buildComponentIndex(const Compiled& K) {
  ComponentIndex index;
  const size_t words = (K.vagasok.size() + 63) / 64;
  // Bounded by the input, not by a constant: the masks may take as many bytes as the compiled
  // id lists (four bytes per name occurrence) and no more; past that the per-name lists serve.
  const size_t limit = (K.vagasok.ids.size() + K.bal.ids.size() + K.jobb.ids.size()) / 2;
  if (words == 0 || words * K.nevek.size() > limit) return index;
  index.words = words;
  index.masks.assign(words * K.nevek.size(), 0);
  for (size_t a = 0; a < K.nevek.size(); ++a) {
    for (const AttrId c : K.holders[a]) {
      index.masks[a * words + c / 64] |= std::uint64_t{1} << (c % 64);
    }
  }
  return index;
}

std::optional<size_t> componentHolding(const Compiled& K, const ComponentIndex& index,
                                       std::span<const AttrId> names) {
  assert(std::is_sorted(names.begin(), names.end()));
  assert(index.words == 0 || index.masks.size() == index.words * K.nevek.size());
  if (names.empty()) {
    return K.vagasok.size() > 0 ? std::optional<size_t>(0) : std::nullopt;
  }
  AttrId rarest = names[0];
  for (const AttrId a : names) {
    if (K.holders[a].size() < K.holders[rarest].size()) rarest = a;
  }
  if (index.words > 0) {
    size_t previous_block = SIZE_MAX;
    for (const AttrId c : K.holders[rarest]) {
      const size_t block = c / 64;
      if (block == previous_block) continue;
      previous_block = block;
      std::uint64_t all = ~std::uint64_t{0};
      for (const AttrId a : names) all &= index.masks[a * index.words + block];
      if (all != 0) return block * 64 + static_cast<size_t>(std::countr_zero(all));
    }
    return std::nullopt;
  }
  for (const AttrId c : K.holders[rarest]) {
    const bool holds_all = std::all_of(names.begin(), names.end(), [&](AttrId a) {
      const auto list = K.holders[a];
      return std::binary_search(list.begin(), list.end(), c);
    });
    if (holds_all) return c;
  }
  return std::nullopt;
}

}  // namespace dekompviz
