// keyed_table: the open addressing that every hash table of the engine is built on. A table is
// one array of slots, each an id (or a small record around one) and nothing else, so an entry
// costs its slot and no node of its own; what the ids stand for (names, lists, cells, rows) stays
// with the table's owner, which says how to hash it and how to compare it. A lookup starts at
// the slot that the hash picks (its home) and walks on one slot at a time until it meets its
// entry or an empty slot. The slots are a power of two; the owner keeps them at most half full
// (growth doubles them) unless it says why not.
//
// The trap: what is hashed comes from the file. Names and lists are the file's own, and the
// numbers of the chase's cells, rows and sides follow the file's shape, so under a fixed hash a
// crafted file could put every entry in one run of slots and make each lookup walk over all of
// them. Every table hashes under a key of its own (TableKey), drawn when the table is made; a
// placement that would land kMaxProbe slots or more past its home draws a new key and places
// every entry again. So every entry lies within kMaxProbe slots of its home, a lookup never
// walks further, and a file that cannot see the key cannot aim at a run. At half load a random
// hash leaves no run as long as 64 slots (the default bound) in tables of millions of entries,
// so a redraw is a rare event, not a cost; an owner that fills its table further bounds its
// probes further. Nothing but where the entries sit depends on the key: ids and every order
// that is printed belong to the owner.
// Cost: expected O(1) slots per lookup or insertion at a bounded load; growing or redrawing is
// linear in the slots (growth amortised O(1) per entry).
// Tested by tests/keyed_table_test.cpp.
#ifndef DEKOMPVIZ_CORE_KEYED_TABLE_H_
#define DEKOMPVIZ_CORE_KEYED_TABLE_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/hash.h"

namespace dekompviz {

// The key of one table: the key of the tables of names and lists (keyedTableHash), and the word
// that the tables of numbers mix in (keyedMix).
struct TableKey {
  std::uint64_t k0 = 0;
  std::uint64_t k1 = 0;
  std::uint32_t redraws = 0;  // how many keys the table drew before this one

  static TableKey draw() { return TableKey{drawKey(), drawKey()}; }
  bool operator==(const TableKey&) const = default;
};

// How many keys a table of bytes draws under fastHash before it turns to sipHash13.
constexpr std::uint32_t kFastKeys = 2;

// The hash of bytes (a name, a list of ids) under a table's key: fastHash under the first
// kFastKeys keys that a table draws, sipHash13 from then on. A random hash needs a second key
// about never, so only a file that collides under every fast key pays for SipHash, and at most
// kFastKeys placements of every entry before it. name_table.h says what this leaves to an
// attacker.
inline std::uint64_t keyedTableHash(const TableKey& key, std::string_view bytes) {
  return key.redraws < kFastKeys ? fastHash(key.k0, key.k1, bytes)
                                 : sipHash13(key.k0, key.k1, bytes);
}

// A number under a table's key. The mix is invertible and unkeyed (hash.h), so the key goes in
// first: which numbers share a home then depends on a key that the file cannot see.
inline std::uint64_t keyedMix(std::uint64_t x, const TableKey& key) { return mixWord(x ^ key.k0); }

// The slot of a table whose entries are ids alone.
struct IdSlot {
  static constexpr std::uint32_t kEmpty = UINT32_MAX;
  std::uint32_t id = kEmpty;
  bool empty() const { return id == kEmpty; }
};

// The slots of one table. Slot is an id or a small record around one: default-constructed it is
// empty, and empty() says so. What a slot holds is the owner's business; the owner passes in
// how to hash it wherever the table may have to place everything again:
//   rehash(Slot& s, const TableKey& from, const TableKey& to) -> std::optional<std::uint64_t>
// gives the hash under key `to` of what s holds (s sits under key `from`; the two are equal when
// only the size changes), and may update s (a slot that keeps its hash stores the new one); no
// value drops the entry (an owner whose entries go stale drops them this way).
// REQUIRES: distinct entries hash apart under a random key (a hash that ignores the key would
// redraw forever), and the owner keeps the table below full.
template <typename Slot, std::size_t kMaxProbe = 64>
class KeyedTable {
 public:
  static constexpr std::size_t kMinSlots = 16;

  // The smallest slot count that holds entries at most half full.
  static std::size_t slotsFor(std::size_t entries) {
    std::size_t slots = kMinSlots;
    while (slots < 2 * entries) slots *= 2;
    return slots;
  }

  // slots: 0, or a power of two; a table without slots gets kMinSlots at its first insertion.
  explicit KeyedTable(std::size_t slots = 0) : slots_(slots), mask_(slots == 0 ? 0 : slots - 1) {}

  const TableKey& key() const { return key_; }
  std::size_t capacity() const { return slots_.size(); }
  std::size_t count() const { return count_; }  // slots that are not empty

  // Walks the slots from h's home until visit(slot) returns true or an empty slot comes, and
  // returns that slot; nullptr when kMaxProbe slots went by first (or there are none). Every
  // entry lies within kMaxProbe slots of its home, so nullptr means the walk's entry is absent.
  template <typename Visit>
  Slot* probe(std::uint64_t h, Visit visit) {
    return walk(slots_, mask_, h, visit);
  }
  template <typename Visit>
  const Slot* probe(std::uint64_t h, Visit visit) const {
    return walk(slots_, mask_, h, visit);
  }

  // The slot that same(slot) accepts among those under hash h, or nullptr.
  template <typename Same>
  const Slot* find(std::uint64_t h, Same same) const {
    const Slot* s = probe(h, same);
    return s == nullptr || s->empty() ? nullptr : s;
  }

  // The slot that same(slot, h) accepts, or the empty slot where that entry belongs; h is the
  // hash under the current key, which hash(key) computes, and comes back beside the slot. A walk
  // that runs kMaxProbe slots draws a new key, places every entry again and looks again.
  // A caller that fills the empty slot calls filled() next.
  template <typename Hash, typename Same, typename Rehash>
  std::pair<Slot*, std::uint64_t> slotFor(Hash hash, Same same, Rehash rehash) {
    if (slots_.empty()) rebuild(kMinSlots, false, rehash);
    while (true) {
      const std::uint64_t h = hash(key_);
      Slot* s = probe(h, [&](const Slot& t) { return same(t, h); });
      if (s != nullptr) return {s, h};
      rebuild(slots_.size(), true, rehash);
    }
  }

  // Counts the slot that slotFor gave empty and the caller filled; past half full, the slots
  // double.
  template <typename Rehash>
  void filled(Rehash rehash) {
    if (2 * ++count_ > slots_.size()) rebuild(2 * slots_.size(), false, rehash);
  }
  // filled for an owner that lists its entries itself, as rebuild below does.
  template <typename EntryAt, typename Rehash>
  void filled(std::size_t entries, EntryAt entry_at, Rehash rehash) {
    if (2 * ++count_ > slots_.size()) rebuild(2 * slots_.size(), false, entries, entry_at, rehash);
  }

  // Puts s in the first empty slot from h's home, whatever the walk meets: for an owner that
  // keeps several entries under one hash and walks them with probe. A placement kMaxProbe slots
  // or more past home draws a new key first (rehash then gives s's new hash too). The owner
  // grows the table itself.
  template <typename Rehash>
  void insert(std::uint64_t h, Slot s, Rehash rehash) {
    if (slots_.empty()) rebuild(kMinSlots, false, rehash);
    while (true) {
      Slot* at = probe(h, [](const Slot&) { return false; });
      if (at != nullptr) {
        *at = s;
        ++count_;
        return;
      }
      const TableKey from = key_;
      rebuild(slots_.size(), true, rehash);
      const std::optional<std::uint64_t> again = rehash(s, from, key_);
      if (!again) return;
      h = *again;
    }
  }

  // Calls fn(slot) on every slot that is not empty, in slot order.
  template <typename Fn>
  void forEachSlot(Fn fn) {
    for (Slot& s : slots_) {
      if (!s.empty()) fn(s);
    }
  }

  // Places every entry again in `slots` slots (a power of two, at least twice what stays), under
  // a new key when new_key. While a placement lands kMaxProbe slots or more past its home,
  // another key is drawn and every entry placed again from the start.
  template <typename Rehash>
  void rebuild(std::size_t slots, bool new_key, Rehash rehash) {
    std::vector<Slot> old(slots);
    old.swap(slots_);
    mask_ = slots - 1;
    const auto old_slot = [&](std::size_t i) { return old[i]; };
    placeEntries(new_key, old.size(), old_slot, rehash);
  }
  // rebuild for an owner that lists its entries itself: entry_at(i) for i < entries is the slot
  // of each entry. Placing them in the owner's order reads what they stand for (the names of a
  // table of names) in order, where the order of the slots would read it at random.
  template <typename EntryAt, typename Rehash>
  void rebuild(std::size_t slots, bool new_key, std::size_t entries, EntryAt entry_at,
               Rehash rehash) {
    slots_ = std::vector<Slot>(slots);
    mask_ = slots - 1;
    placeEntries(new_key, entries, entry_at, rehash);
  }

 private:
  template <typename Slots, typename Visit>
  static auto* walk(Slots& slots, std::size_t mask, std::uint64_t h, Visit& visit) {
    using Pointer = decltype(slots.data());
    if (slots.empty()) return Pointer{nullptr};
    std::size_t i = h & mask;
    for (std::size_t step = 0; step < kMaxProbe; ++step, i = (i + 1) & mask) {
      if (slots[i].empty() || visit(slots[i])) return &slots[i];
    }
    return Pointer{nullptr};
  }

  // Places entry_at(i) for i < entries in the empty slots, under key_ or a new one when
  // new_key, drawing another key while a placement lands too far.
  template <typename EntryAt, typename Rehash>
  void placeEntries(bool new_key, std::size_t entries, EntryAt entry_at, Rehash& rehash) {
    const TableKey from = key_;
    if (new_key) redraw();
    while (!placeAll(entries, entry_at, from, rehash)) {
      redraw();
      std::fill(slots_.begin(), slots_.end(), Slot{});
    }
  }

  void redraw() {
    const std::uint32_t redraws = key_.redraws + 1;
    key_ = TableKey::draw();
    key_.redraws = redraws;
  }

  template <typename EntryAt, typename Rehash>
  bool placeAll(std::size_t entries, EntryAt& entry_at, const TableKey& from, Rehash& rehash) {
    count_ = 0;
    for (std::size_t i = 0; i < entries; ++i) {
      Slot s = entry_at(i);  // rehash may update it; the entry stays as it was for another key
      if (s.empty()) continue;
      const std::optional<std::uint64_t> h = rehash(s, from, key_);
      if (!h) continue;
      Slot* at = probe(*h, [](const Slot&) { return false; });
      if (at == nullptr) return false;
      *at = s;
      ++count_;
    }
    return true;
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
  TableKey key_ = TableKey::draw();
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_KEYED_TABLE_H_
