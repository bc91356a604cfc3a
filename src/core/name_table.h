// name_table: attribute names interned to dense ids, 0 .. n-1 in order of first appearance.
// Open addressing over one slot array, at most half full, so a name costs a few words and no
// node of its own. The trap: the names are the file's, so under a fixed hash a crafted file
// could put them all in one cluster and make every lookup a walk over the earlier names. The
// hash is keyed (SipHash-1-3) with a key drawn per table, and a probe longer than kMaxProbe,
// far beyond what a random hash gives at half load, draws a new key and places every name again.
// Ids never depend on the key, so nothing the program prints does.
// Cost: expected O(length) per lookup whatever the names; growing doubles the slots, so
// interning n names costs O(n) amortised. Tested by tests/name_table_test.cpp.
#ifndef DEKOMPVIZ_CORE_NAME_TABLE_H_
#define DEKOMPVIZ_CORE_NAME_TABLE_H_

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace dekompviz {

class NameTable {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  static constexpr size_t kMaxProbe = 64;

  // How a new name is kept: copied into the table's own blocks, or as the caller's view (the
  // caller's bytes must then outlive the table and every view it hands out).
  enum class Storage : std::uint8_t { kCopy, kView };

  // expected: how many names to make room for before the first growth.
  explicit NameTable(Storage storage, size_t expected = 0);

  // The id of name; a new name gets the next id.
  std::uint32_t intern(std::string_view name);
  // The id of name, kNone when the table does not hold it. Every name sits within kMaxProbe
  // slots of where its hash points (a longer probe redraws the key), so a lookup never needs to
  // redraw and the table stays as it is.
  std::uint32_t find(std::string_view name) const;

  size_t size() const { return names_.size(); }
  std::string_view operator[](std::uint32_t id) const { return names_[id]; }
  // id -> name; the views stay valid as long as the table (kCopy) or the caller's bytes (kView).
  const std::vector<std::string_view>& names() const { return names_; }

  // Draws a new key and places every name again; what a too-long probe does, public so that
  // tests can force it.
  void rekey();

 private:
  // The slot of name: the one that holds it, or the empty slot where it belongs.
  std::uint32_t& slot(std::string_view name);
  void place(std::uint32_t id);
  std::string_view keep(std::string_view name);

  Storage storage_;
  std::vector<std::uint32_t> slots_;             // id + 1, 0 when empty
  std::vector<std::string_view> names_;          // id -> name
  std::vector<std::unique_ptr<char[]>> blocks_;  // kCopy: the bytes of the names
  size_t block_left_ = 0;
  char* block_at_ = nullptr;
  std::uint64_t k0_ = 0;
  std::uint64_t k1_ = 0;
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_NAME_TABLE_H_
