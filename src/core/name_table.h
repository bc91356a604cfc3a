// name_table: attribute names interned to dense ids, 0 .. n-1 in order of first appearance.
// The slots are a keyed table of ids (keyed_table.h), at most half full, so a name costs a few
// words and no node of its own. The trap: the names are the file's, so the hash is SipHash-1-3
// under a key drawn per table, and a probe longer than kMaxProbe draws a new key and places
// every name again (keyed_table.h says why that bounds every lookup). Ids never depend on the
// key, so nothing the program prints does.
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
      return std::optional<std::uint64_t>(sipHash13(to.k0, to.k1, names_[s.id]));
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
