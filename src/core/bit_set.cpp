// bit_set: the ids of a set come out word by word, lowest bit first.
#include "core/bit_set.h"

#include <bit>

namespace dekompviz {

BitSet bitsOf(const std::vector<std::uint32_t>& ids, size_t words) {
  BitSet s;
  // With s still empty the set lands at word 0, so the result is exactly one set of words words.
  appendBits(s, ids, words);
  return s;
}

void appendBits(BitSet& sets, std::span<const std::uint32_t> ids, size_t words) {
  const size_t offset = sets.size();
  sets.resize(offset + words, 0);
  // Ids must be below 64 * words; a repeated id changes nothing. With offset 4, id 70 sets bit 6
  // of sets[5].
  for (const std::uint32_t a : ids) sets[offset + a / 64] |= std::uint64_t{1} << (a % 64);
}

std::vector<std::uint32_t> idsOf(const BitSet& s) {
  std::vector<std::uint32_t> ids;
  for (size_t w = 0; w < s.size(); ++w) {
    // Clearing the lowest set bit, 1100 to 1000, gives one pass per id.
    for (std::uint64_t word = s[w]; word != 0; word &= word - 1) {
      ids.push_back(
          static_cast<std::uint32_t>(w * 64 + static_cast<size_t>(std::countr_zero(word))));
    }
  }
  return ids;
}

size_t bitCount(const BitSet& s) {
  size_t c = 0;
  for (const std::uint64_t w : s) c += static_cast<size_t>(std::popcount(w));
  return c;
}

}  // namespace dekompviz
