// name_table: attribute names interned to dense ids, 0 .. n-1 in order of first appearance.
// The slots are a keyed table of ids (keyed_table.h), at most half full, so a name costs a few
// words and no node of its own. The trap: the names are the file's, so a name is hashed under
// a key drawn per table, and a probe longer than kMaxProbe draws a new key and places every
// name again (keyed_table.h says why that bounds every lookup). Ids never depend on the key, so
// nothing the program prints does.
//
// The hash is fastHash (hash.h), about a fifth of SipHash-1-3's work on a name, for the table's
// first kFastKeys keys, and SipHash-1-3 after them (keyedTableHash). What an attacker can do
// against it: fastHash is keyed, not a pseudo-random function, so someone who sees hash values,
// or times many lookups of their choosing against one table, could learn enough of the key to
// make names collide under it. A file cannot: the key is 128 bits of a stream (drawKey, hash.h)
// that starts from 128 bits of the system's randomness, nothing about it leaves the process, and
// the file is read once, with no answer coming back before the last name is in. Someone who did
// learn a key could follow the stream to the keys of later tables and redraws, which is why no
// key, hash value or slot order is ever printed. No collision of this construction is known
// that holds whatever the key. Should a file have one anyway, each run past kMaxProbe draws a
// new key, and after kFastKeys keys the table hashes with SipHash-1-3, which no file can aim at
// without the key. So a lookup never walks more than kMaxProbe slots
// and a crafted file costs at most kFastKeys extra placements of every name: linear, whatever
// the names.
// Cost: expected O(length) per lookup whatever the names; growing doubles the slots, so
// interning n names costs O(n) amortised. Tested by tests/name_table_test.cpp.
#ifndef DEKOMPVIZ_CORE_NAME_TABLE_H_
#define DEKOMPVIZ_CORE_NAME_TABLE_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/keyed_table.h"

namespace dekompviz {

class NameTable {
 public:
  static constexpr std::uint32_t kNone = IdSlot::kEmpty;

  // How a new name is kept: copied into the table's own blocks, or as the caller's view (the
  // caller's bytes must then outlive the table and every view it hands out).
  enum class Storage : std::uint8_t { kCopy, kView };

  // expected: how many names to make room for before the first growth.
  explicit NameTable(Storage storage, size_t expected = 0);

  // The id of name; a new name gets the next id.
  std::uint32_t intern(std::string_view name);
  // The id of name, kNone when the table does not hold it. A lookup never redraws the key: the
  // table stays as it is.
  std::uint32_t find(std::string_view name) const;

  size_t size() const { return names_.size(); }
  std::string_view operator[](std::uint32_t id) const { return names_[id]; }
  // id -> name; the views stay valid as long as the table (kCopy) or the caller's bytes (kView).
  const std::vector<std::string_view>& names() const { return names_; }

  // Draws a new key and places every name again; what a too-long probe does, public so that
  // tests can force it.
  void rekey();

 private:
  // The names for placing them anew: in the order of their ids, which is the order of their
  // bytes.
  static auto idSlot() {
    return [](size_t id) { return IdSlot{static_cast<std::uint32_t>(id)}; };
  }
  // How the table hashes a name again when it places every name anew.
  auto rehash() const {
    return [this](const IdSlot& s, const TableKey&, const TableKey& to) {
      return std::optional<std::uint64_t>(keyedTableHash(to, names_[s.id]));
    };
  }
  std::string_view keep(std::string_view name);

  Storage storage_;
  KeyedTable<IdSlot> slots_;
  std::vector<std::string_view> names_;          // id -> name
  std::vector<std::unique_ptr<char[]>> blocks_;  // kCopy: the bytes of the names
  size_t block_left_ = 0;
  char* block_at_ = nullptr;
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_NAME_TABLE_H_
