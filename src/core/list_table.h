// list_table: the lists of one IdLists found by their content, for grouping dependencies by
// left side and for finding a component equal to a set. A keyed table of list indices
// (keyed_table.h), at most half full, so a list costs two slots of eight bytes and no copy of
// its ids. The trap: the lists are the file's (ids follow the order in which names first
// appear, which the file chooses), so the hash is keyed per table (keyedTableHash, as the name
// table's, whose opening says what an attacker can do), and a probe longer than kMaxProbe draws
// a new key and places every list again.
// Cost: expected O(length of the list) per operation, whatever the input.
// Tested by tests/preservation_test.cpp and tests/agreement_test.cpp.
#ifndef DEKOMPVIZ_CORE_LIST_TABLE_H_
#define DEKOMPVIZ_CORE_LIST_TABLE_H_

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/compiled.h"
#include "core/hash.h"
#include "core/keyed_table.h"

namespace dekompviz {

class ListTable {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  // A table for lists of lists, which must outlive it; room for expected lists.
  ListTable(const IdLists& lists, size_t expected)
      : lists_(lists), slots_(Table::slotsFor(expected)) {}

  // The first list added that equals list i, or i itself, which is then added.
  std::uint32_t add(std::uint32_t i);

  // A list added that equals ids, or kNone.
  std::uint32_t find(std::span<const AttrId> ids) const;

 private:
  // A list's index and the lower half of its hash. The tag spares a look at the other list,
  // which is rarely in the cache, and places the list again when the slots double without
  // reading it (the slot a hash picks is its lowest bits).
  struct Slot {
    std::uint32_t id = kNone;
    std::uint32_t tag = 0;
    bool empty() const { return id == kNone; }
  };
  using Table = KeyedTable<Slot>;

  static std::uint64_t hash(std::span<const AttrId> ids, const TableKey& key) {
    return keyedTableHash(key, std::string_view(reinterpret_cast<const char*>(ids.data()),
                                                ids.size() * sizeof(AttrId)));
  }
  static std::uint32_t tag(std::uint64_t h) { return static_cast<std::uint32_t>(h); }

  auto same(std::span<const AttrId> ids) const {
    return [this, ids](const Slot& s, std::uint64_t h) {
      return s.tag == tag(h) &&
             std::equal(ids.begin(), ids.end(), lists_[s.id].begin(), lists_[s.id].end());
    };
  }
  auto rehash() const {
    return [this](Slot& s, const TableKey& from, const TableKey& to) {
      // A list's tag holds every bit a slot number takes below 2^32 slots.
      if (from == to && static_cast<std::uint64_t>(slots_.capacity()) <= (std::uint64_t{1} << 32)) {
        return std::optional<std::uint64_t>(s.tag);
      }
      const std::uint64_t h = hash(lists_[s.id], to);
      s.tag = tag(h);
      return std::optional<std::uint64_t>(h);
    };
  }

  const IdLists& lists_;
  Table slots_;
};

inline std::uint32_t ListTable::add(std::uint32_t i) {
  const std::span<const AttrId> ids = lists_[i];
  const auto [slot, h] =
      slots_.slotFor([&](const TableKey& key) { return hash(ids, key); }, same(ids), rehash());
  if (!slot->empty()) return slot->id;
  *slot = Slot{i, tag(h)};
  slots_.filled(rehash());
  return i;
}

inline std::uint32_t ListTable::find(std::span<const AttrId> ids) const {
  const std::uint64_t h = hash(ids, slots_.key());
  const Slot* s = slots_.find(h, [&](const Slot& t) { return same(ids)(t, h); });
  return s == nullptr ? kNone : s->id;
}

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_LIST_TABLE_H_
