// name_table: names are copied into blocks of 64 KiB (a longer name gets a block of its own),
// so a view handed out never moves and a name costs its bytes, not an allocation.
#include "core/name_table.h"

#include <algorithm>
#include <cstring>

#include "core/hash.h"

namespace dekompviz {

namespace {

constexpr size_t kBlockBytes = size_t{64} << 10;

}  // namespace

NameTable::NameTable(Storage storage, size_t expected)
    : storage_(storage), k0_(drawKey()), k1_(drawKey()) {
  size_t slots = 16;
  while (slots < 2 * expected) slots *= 2;
  slots_.assign(slots, 0);
  names_.reserve(expected);
}

std::uint32_t& NameTable::slot(std::string_view name) {
  while (true) {
    const size_t mask = slots_.size() - 1;
    size_t i = sipHash13(k0_, k1_, name) & mask;
    for (size_t probe = 0; probe < kMaxProbe; ++probe, i = (i + 1) & mask) {
      if (slots_[i] == 0 || names_[slots_[i] - 1] == name) return slots_[i];
    }
    rekey();
  }
}

void NameTable::place(std::uint32_t id) { slot(names_[id]) = id + 1; }

void NameTable::rekey() {
  k0_ = drawKey();
  k1_ = drawKey();
  std::fill(slots_.begin(), slots_.end(), 0);
  for (std::uint32_t id = 0; id < names_.size(); ++id) place(id);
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
  std::uint32_t& s = slot(name);
  if (s != 0) return s - 1;
  const auto id = static_cast<std::uint32_t>(names_.size());
  names_.push_back(keep(name));
  s = id + 1;
  if (2 * names_.size() > slots_.size()) {
    slots_.assign(2 * slots_.size(), 0);
    for (std::uint32_t i = 0; i < names_.size(); ++i) place(i);
  }
  return id;
}

std::uint32_t NameTable::find(std::string_view name) const {
  const size_t mask = slots_.size() - 1;
  size_t i = sipHash13(k0_, k1_, name) & mask;
  for (size_t probe = 0; probe < kMaxProbe; ++probe, i = (i + 1) & mask) {
    if (slots_[i] == 0) return kNone;
    if (names_[slots_[i] - 1] == name) return slots_[i] - 1;
  }
  return kNone;
}

}  // namespace dekompviz
