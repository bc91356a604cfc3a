// word_table: ids found by a 64-bit word that their owner reads back from an id (a cell's row
// and column, an index entry's pair of columns), on the keyed table (keyed_table.h). A slot holds
// the id alone, 4 bytes, and a probe reads the word back through the owner's word_of: the chase
// looks these tables up on every key it computes and keeps them through its largest phase.
// The trap: the words are numbers that the file's shape chooses (how many rows, which columns),
// so they are mixed under the table's key before they pick a slot, and a run past kMaxProbe
// redraws the key: a file can make the table large, not its runs long.
// Cost: expected O(1) per operation; growth doubles. Tested through tests/chase_test.cpp; the
// table under it by tests/keyed_table_test.cpp.
#ifndef DEKOMPVIZ_CORE_WORD_TABLE_H_
#define DEKOMPVIZ_CORE_WORD_TABLE_H_

#include <cstdint>
#include <optional>

#include "core/keyed_table.h"

namespace dekompviz {

class WordTable {
 public:
  static constexpr std::uint32_t kNone = IdSlot::kEmpty;

  // The id whose word is word, or kNone. word_of(id) gives an id's word.
  template <typename WordOf>
  std::uint32_t find(std::uint64_t word, WordOf word_of) const {
    const IdSlot* s = slots_.find(keyedMix(word, slots_.key()),
                                  [&](const IdSlot& t) { return word_of(t.id) == word; });
    return s == nullptr ? kNone : s->id;
  }

  // REQUIRES: word_of(id) == word, and no id with that word is in the table.
  template <typename WordOf>
  void insert(std::uint64_t word, std::uint32_t id, WordOf word_of) {
    const auto rehash = [&](const IdSlot& s, const TableKey&, const TableKey& to) {
      return std::optional<std::uint64_t>(keyedMix(word_of(s.id), to));
    };
    IdSlot* at = slots_
                     .slotFor([&](const TableKey& key) { return keyedMix(word, key); },
                              [](const IdSlot&, std::uint64_t) { return false; }, rehash)
                     .first;
    at->id = id;
    slots_.filled(rehash);
  }

 private:
  KeyedTable<IdSlot> slots_;
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_WORD_TABLE_H_
