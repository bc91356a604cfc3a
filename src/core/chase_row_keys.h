// chase_row_keys: the chase's table of row keys, which finds the rows that agree on a left side
// without sorting rows. A row's key on side g is g with the classes of the row's cells in the
// columns of X; the table maps a key's hash to a row that had that key when it was filed, and
// the caller (chase_tableau.h) compares the classes to decide. On the keyed table
// (keyed_table.h), each slot carrying its entry's hash, row and side.
// The trap: a row's key changes when one of its classes stops being a root, and then no row has
// the old key ever again, so the old entry is stale for good. Stale entries stay where they are
// until a lookup meets one (the caller erases it) or the next rebuild, which keeps only the
// entries that the caller confirms: the table holds about one entry per row and side it is
// keyed under, not one per re-keying. Several entries may sit under one hash (a stale row, or a
// different key with the same hash): the caller walks them with forEach and decides.
// The hash is the caller's, over the classes (cell numbers that the file's shape chooses), from
// this table's key: a file cannot aim at a run of slots, and a run past kMaxProbe redraws the
// key, at which the caller hashes every confirmed entry again.
// Cost: at most three quarters full counting erased slots, half full after a rebuild, so the
// next rebuild waits for at least half as many insertions as there are entries: O(1) amortised
// confirmations per insertion, and O(1) expected slots per lookup.
// Tested through tests/chase_test.cpp; the table under it by tests/keyed_table_test.cpp.
#ifndef DEKOMPVIZ_CORE_CHASE_ROW_KEYS_H_
#define DEKOMPVIZ_CORE_CHASE_ROW_KEYS_H_

#include <cstdint>
#include <optional>

#include "core/keyed_table.h"

namespace dekompviz {

class RowKeys {
 public:
  // The key that the caller hashes under.
  const TableKey& key() const { return slots_.key(); }

  // Calls visit(row, side) for each entry under hash h until it returns kStop; kErase drops that
  // entry.
  enum class Next : std::uint8_t { kGo, kErase, kStop };
  template <typename Visit>
  void forEach(std::uint64_t h, Visit visit) {
    slots_.probe(h, [&](Slot& s) {
      if (s.row == kErased || s.hash != h) return false;
      const Next next = visit(s.row, s.side);
      if (next == Next::kErase) s.row = kErased;
      return next == Next::kStop;
    });
  }

  // Files row under side g's key of hash h. rehash(row, side, hash, from, to) tells whether row
  // still has the key it was filed under (of hash `hash` under key `from`), and if so gives its
  // hash under key `to`: the table asks it to confirm the entries it keeps when it rebuilds, and
  // for their new hashes when it draws a new key.
  template <typename Rehash>
  void insert(std::uint64_t h, std::uint32_t row, std::uint32_t side, Rehash rehash) {
    const auto slot_rehash = [&](Slot& s, const TableKey& from, const TableKey& to) {
      if (s.row == kErased) return std::optional<std::uint64_t>();
      const std::optional<std::uint64_t> again = from == to
                                                     ? std::optional<std::uint64_t>(s.hash)
                                                     : rehash(s.row, s.side, s.hash, from, to);
      if (again) s.hash = *again;
      return again;
    };
    if (4 * (slots_.count() + 1) > 3 * slots_.capacity()) rebuild(rehash, slot_rehash);
    slots_.insert(h, Slot{h, row, side}, slot_rehash);
  }

 private:
  // Rows are numbered below the cells, and cells below 2^31.
  static constexpr std::uint32_t kEmpty = UINT32_MAX;
  static constexpr std::uint32_t kErased = kEmpty - 1;
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t row = kEmpty;
    std::uint32_t side = 0;
    bool empty() const { return row == kEmpty; }
  };
  // At three quarters full a random hash leaves runs of a few hundred slots in tables of
  // millions: far enough beyond them that only a bad key reaches the bound.
  static constexpr std::size_t kMaxProbe = 1024;

  // The stale entries go first; then at most half full.
  template <typename Rehash, typename SlotRehash>
  void rebuild(Rehash& rehash, SlotRehash& slot_rehash) {
    const TableKey& key = slots_.key();
    std::size_t live = 0;
    slots_.forEachSlot([&](Slot& s) {
      if (s.row == kErased) return;
      if (rehash(s.row, s.side, s.hash, key, key)) {
        ++live;
      } else {
        s.row = kErased;
      }
    });
    slots_.rebuild(KeyedTable<Slot, kMaxProbe>::slotsFor(live + 1), false, slot_rehash);
  }

  KeyedTable<Slot, kMaxProbe> slots_;
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_CHASE_ROW_KEYS_H_
