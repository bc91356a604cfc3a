// list_table: the lists of one IdLists found by their content, for grouping dependencies by
// left side and for finding a component equal to a set. Open addressing over list indices, at
// most half full, so a list costs two slots of four bytes and no copy of its ids. The trap: the
// lists are the file's (ids follow the order in which names first appear, which the file
// chooses), so the hash is SipHash-1-3 under a key drawn per table, and a probe longer than
// kMaxProbe draws a new key and places every list again, as in name_table.h.
// Cost: expected O(length of the list) per operation, whatever the input.
// Tested by tests/preservation_test.cpp and tests/agreement_test.cpp.
#ifndef DEKOMPVIZ_CORE_LIST_TABLE_H_
#define DEKOMPVIZ_CORE_LIST_TABLE_H_

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/compiled.h"
#include "core/hash.h"

namespace dekompviz {

class ListTable {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  static constexpr size_t kMaxProbe = 64;

  // A table for lists of lists, which must outlive it; room for expected lists.
  ListTable(const IdLists& lists, size_t expected) : lists_(lists) {
    size_t slots = 16;
    while (slots < 2 * expected) slots *= 2;
    slots_.assign(slots, 0);
    tags_.assign(slots, 0);
  }

  // The first list added that equals list i, or i itself, which is then added.
  std::uint32_t add(std::uint32_t i) {
    std::uint32_t& s = slot(lists_[i]);
    if (s != 0) return s - 1;
    s = i + 1;
    added_.push_back(i);
    if (2 * added_.size() > slots_.size()) {
      slots_.assign(2 * slots_.size(), 0);
      tags_.assign(slots_.size(), 0);
      placeAll();
    }
    return i;
  }

  // A list added that equals ids, or kNone.
  std::uint32_t find(std::span<const AttrId> ids) {
    const std::uint32_t s = slot(ids);
    return s == 0 ? kNone : s - 1;
  }

 private:
  std::uint64_t hash(std::span<const AttrId> ids) const {
    return sipHash13(
        k0_, k1_,
        std::string_view(reinterpret_cast<const char*>(ids.data()), ids.size() * sizeof(AttrId)));
  }

  // The slot of ids; tags_ at the same position then holds the hash's upper half.
  std::uint32_t& slot(std::span<const AttrId> ids) {
    while (true) {
      const size_t mask = slots_.size() - 1;
      const std::uint64_t h = hash(ids);
      const auto tag = static_cast<std::uint32_t>(h >> 32);
      size_t at = h & mask;
      for (size_t probe = 0; probe < kMaxProbe; ++probe, at = (at + 1) & mask) {
        const std::uint32_t s = slots_[at];
        if (s == 0) {
          tags_[at] = tag;
          return slots_[at];
        }
        // The tag spares a look at the other list, which is rarely in the cache.
        if (tags_[at] == tag && same(lists_[s - 1], ids)) return slots_[at];
      }
      k0_ = drawKey();
      k1_ = drawKey();
      std::fill(slots_.begin(), slots_.end(), 0);
      placeAll();
    }
  }

  static bool same(std::span<const AttrId> a, std::span<const AttrId> b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }

  void placeAll() {
    for (const std::uint32_t i : added_) slot(lists_[i]) = i + 1;
  }

  const IdLists& lists_;
  std::vector<std::uint32_t> slots_;  // list index + 1, 0 when empty
  std::vector<std::uint32_t> tags_;   // the upper half of the hash of the list in the slot
  std::vector<std::uint32_t> added_;
  std::uint64_t k0_ = drawKey();
  std::uint64_t k1_ = drawKey();
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_LIST_TABLE_H_
