// The keyed table: entries found whatever the hash does to them, every entry within kMaxProbe
// slots of its home (a longer placement redraws the key), and entries dropped by rehash gone
// after a rebuild. Checked against std::unordered_map with fixed values.
#include "core/keyed_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace dekompviz {

namespace {

using Table = KeyedTable<IdSlot>;

// A table of numbers owned beside it, as the engine's owners keep names or cells: ids index
// values. hash decides where a value goes under a key; the tests make it collide on purpose.
struct Numbers {
  std::vector<std::uint64_t> values;
  Table table;
  std::uint64_t (*hash)(std::uint64_t, const TableKey&);
  bool owner_order = false;  // growth takes the entries in id order, not from the slots

  auto rehash() const {
    return [this](const IdSlot& s, const TableKey&, const TableKey& to) {
      return std::optional<std::uint64_t>(hash(values[s.id], to));
    };
  }
  // The id of v, added when new.
  std::uint32_t add(std::uint64_t v) {
    const auto [slot, h] =
        table.slotFor([&](const TableKey& key) { return hash(v, key); },
                      [&](const IdSlot& s, std::uint64_t) { return values[s.id] == v; }, rehash());
    if (!slot->empty()) return slot->id;
    const auto id = static_cast<std::uint32_t>(values.size());
    values.push_back(v);
    slot->id = id;
    // filled may move every slot: slot is not used after it.
    if (owner_order) {
      table.filled(
          values.size(), [](size_t i) { return IdSlot{static_cast<std::uint32_t>(i)}; }, rehash());
    } else {
      table.filled(rehash());
    }
    return id;
  }
  std::optional<std::uint32_t> find(std::uint64_t v) const {
    const IdSlot* s =
        table.find(hash(v, table.key()), [&](const IdSlot& t) { return values[t.id] == v; });
    if (s == nullptr) return std::nullopt;
    return s->id;
  }
};

std::uint64_t mixed(std::uint64_t v, const TableKey& key) { return keyedMix(v, key); }
// Every value has the same home under every key: only the bound on the walk saves the table.
std::uint64_t sameHome(std::uint64_t, const TableKey&) { return 5; }
// Every value shares one home under the key drawn first, and spreads under any other.
TableKey poisoned;
std::uint64_t poisonedKey(std::uint64_t v, const TableKey& key) {
  return key == poisoned ? 5 : keyedMix(v, key);
}

TEST(KeyedTable, FindsEveryEntryAndNoOtherThroughGrowth) {
  const struct {
    const char* name;
    size_t entries;
    std::uint64_t step;  // the values are multiples of step: some inputs are strided
    bool owner_order;
  } kCases[] = {{"none", 0, 1, false},
                {"one", 1, 1, false},
                {"below the first growth", 8, 1, false},
                {"many growths", 5000, 1, false},
                {"many growths, in the owner's order", 5000, 1, true},
                {"a stride of 2^32", 5000, std::uint64_t{1} << 32, false},
                {"a stride of the slot count", 5000, 8192, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Numbers n{{}, Table(), mixed, c.owner_order};
    std::unordered_map<std::uint64_t, std::uint32_t> want;
    for (size_t i = 0; i < c.entries; ++i) {
      const std::uint64_t v = (i * 7919 % c.entries) * c.step;
      const std::uint32_t id = n.add(v);
      EXPECT_EQ(id, want.emplace(v, id).first->second);
    }
    for (size_t i = 0; i < c.entries; ++i) {
      EXPECT_EQ(want.at(i * c.step), n.find(i * c.step));
      EXPECT_EQ(want.at(i * c.step), n.add(i * c.step)) << "a second add finds the first";
    }
    EXPECT_EQ(std::nullopt, n.find(c.entries * c.step + 1));
    EXPECT_EQ(want.size(), n.table.count());
    EXPECT_LE(2 * n.table.count(), n.table.capacity()) << "at most half full";
  }
}

TEST(KeyedTable, LongPlacementRedrawsTheKeyAndKeepsEveryEntry) {
  Numbers n{{}, Table(), poisonedKey};
  poisoned = n.table.key();
  // 64 values (kMaxProbe) fit in one run from their shared home; the next would land past it.
  for (std::uint64_t v = 0; v < 64; ++v) n.add(v * 3);
  ASSERT_EQ(poisoned, n.table.key()) << "a run within kMaxProbe needs no new key";
  n.add(std::uint64_t{64} * 3);
  EXPECT_NE(poisoned, n.table.key());
  for (std::uint64_t v = 0; v <= 64; ++v) {
    SCOPED_TRACE(v);
    ASSERT_TRUE(n.find(v * 3).has_value());
    EXPECT_EQ(v, *n.find(v * 3));
  }
}

TEST(KeyedTable, LookupWalksAtMostMaxProbeSlots) {
  // Values that share their home under every key fill a run up to the bound; a lookup of an
  // absent value in that run stops at the bound instead of walking the whole table.
  Numbers n{{}, Table(), sameHome};
  for (std::uint64_t v = 0; v < 64; ++v) n.add(v);
  EXPECT_EQ(std::nullopt, n.find(1000));
  int visited = 0;
  EXPECT_EQ(nullptr, n.table.probe(5, [&](const IdSlot&) {
    ++visited;
    return false;
  }));
  EXPECT_EQ(64, visited);
}

// A table that keeps several entries under one hash, as the chase's row keys do: each slot
// carries its hash and its entry may go stale.
struct Entry {
  std::uint64_t hash = 0;
  std::uint32_t id = IdSlot::kEmpty;
  bool empty() const { return id == IdSlot::kEmpty; }
};

TEST(KeyedTable, RebuildDropsTheEntriesThatRehashDeclines) {
  const struct {
    const char* name;
    bool new_key;
  } kCases[] = {{"same key, larger", false}, {"new key", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    KeyedTable<Entry> table(128);       // insert does not grow: its owner does
    std::vector<std::uint64_t> values;  // id -> value; odd ids go stale
    const auto hashOf = [&](std::uint32_t id, const TableKey& key) {
      return keyedMix(values[id] / 2, key);  // values 2v and 2v + 1 share a hash
    };
    const auto rehash = [&](Entry& e, const TableKey& from, const TableKey& to) {
      EXPECT_EQ(hashOf(e.id, from), e.hash);
      if (e.id % 2 == 1) return std::optional<std::uint64_t>();
      e.hash = hashOf(e.id, to);
      return std::optional<std::uint64_t>(e.hash);
    };
    for (std::uint32_t id = 0; id < 40; ++id) {
      values.push_back(id);
      const std::uint64_t h = hashOf(id, table.key());
      table.insert(h, Entry{h, id}, rehash);
    }
    EXPECT_EQ(40u, table.count());
    table.rebuild(2 * table.capacity(), c.new_key, rehash);
    EXPECT_EQ(20u, table.count());
    for (std::uint32_t id = 0; id < 40; ++id) {
      std::vector<std::uint32_t> under;  // the ids that the walk meets under id's hash
      const std::uint64_t h = hashOf(id, table.key());
      table.probe(h, [&](const Entry& e) {
        if (e.hash == h) under.push_back(e.id);
        return false;
      });
      EXPECT_EQ(std::vector<std::uint32_t>{id / 2 * 2}, under) << id;
    }
  }
}

}  // namespace

}  // namespace dekompviz
