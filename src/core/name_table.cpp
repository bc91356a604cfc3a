// name_table: names are copied into blocks of 64 KiB (a longer name gets a block of its own),
// so a view handed out never moves and a name costs its bytes, not an allocation.
#include "core/name_table.h"

#include <algorithm>
#include <cstring>

#include "core/hash.h"

namespace dekompviz {

namespace {

constexpr size_t kBlockBytes = size_t{64} << 10;

// Whether a and b hold the same bytes. Every occurrence of a name meets its entry here once, and
// most names are 4 to 16 bytes: two overlapping words (or half words) compare those without a
// call to memcmp.
bool sameBytes(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  if (n >= 8 && n <= 16) {
    return ((readWord(a.data()) ^ readWord(b.data())) |
            (readWord(a.data() + n - 8) ^ readWord(b.data() + n - 8))) == 0;
  }
  if (n >= 4 && n < 8) {
    return ((readHalf(a.data()) ^ readHalf(b.data())) |
            (readHalf(a.data() + n - 4) ^ readHalf(b.data() + n - 4))) == 0;
  }
  return a == b;
}

}  // namespace

NameTable::NameTable(Storage storage, size_t expected)
    : storage_(storage), slots_(KeyedTable<IdSlot>::slotsFor(expected)) {
  names_.reserve(expected);
}

void NameTable::rekey() {
  slots_.rebuild(slots_.capacity(), true, names_.size(), idSlot(), rehash());
}

std::string_view NameTable::keep(std::string_view name) {
  if (storage_ == Storage::kView || name.empty()) return name;
  if (name.size() > block_left_) {
    const size_t bytes = std::max(kBlockBytes, name.size());
    // Uninitialised: every byte is written before it is read. (The page's libc++ lacks
    // make_unique_for_overwrite.)
    blocks_.push_back(std::unique_ptr<char[]>(new char[bytes]));
    block_at_ = blocks_.back().get();
    block_left_ = bytes;
  }
  std::memcpy(block_at_, name.data(), name.size());
  const std::string_view kept(block_at_, name.size());
  block_at_ += name.size();
  block_left_ -= name.size();
  return kept;
}

std::uint32_t NameTable::intern(std::string_view name) {
  const auto [slot, h] = slots_.slotFor(
      [&](const TableKey& key) { return keyedTableHash(key, name); },
      [&](const IdSlot& s, std::uint64_t) { return sameBytes(names_[s.id], name); }, rehash());
  if (!slot->empty()) return slot->id;
  const auto id = static_cast<std::uint32_t>(names_.size());
  names_.push_back(keep(name));
  slot->id = id;
  slots_.filled(names_.size(), idSlot(), rehash());
  return id;
}

std::uint32_t NameTable::find(std::string_view name) const {
  const IdSlot* s = slots_.find(keyedTableHash(slots_.key(), name),
                                [&](const IdSlot& t) { return sameBytes(names_[t.id], name); });
  return s == nullptr ? kNone : s->id;
}

}  // namespace dekompviz
