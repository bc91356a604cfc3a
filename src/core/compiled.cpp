// compiled: sets are interned through a name table of views into the caller's sets, which stay
// alive and unchanged for the whole call, so no name is copied. The compact input is in ids
// already: it is only renumbered. Only the names of dependencies get ids: a name that no
// dependency mentions is never in a closure and never on a side, so it cannot change Z or the
// verdict, and a wide component line costs one lookup per name instead of a table entry.
#include "core/compiled.h"

#include <algorithm>
#include <string>

#include "core/name_table.h"

namespace dekompviz {

namespace {

// Appends the ids of the names of s as one list, giving new names the next ids.
void appendIds(IdLists& lists, NameTable& table, const AttributumSetT& s) {
  for (const std::string& name : s) lists.ids.push_back(table.intern(name));
  lists.endList();
}

// Appends the ids of the names of s that the table already holds.
void appendKnownIds(IdLists& lists, const NameTable& table, const AttributumSetT& s) {
  for (const std::string& name : s) {
    if (const std::uint32_t id = table.find(name); id != NameTable::kNone) lists.ids.push_back(id);
  }
  lists.endList();
}

void reserveLike(Compiled& K, size_t components, size_t dependencies, size_t left_ids,
                 size_t right_ids) {
  K.bal.ids.reserve(left_ids);
  K.jobb.ids.reserve(right_ids);
  K.bal.start.reserve(dependencies + 1);
  K.jobb.start.reserve(dependencies + 1);
  K.vagasok.start.reserve(components + 1);
}

// Sorts every list by id and builds attribute -> components. A set's names ascend by name,
// not by id; lists are short, apart from the odd very wide component, so sorting each costs
// far less than sorting the names themselves.
void finish(Compiled& K) {
  for (IdLists* lists : {&K.vagasok, &K.bal, &K.jobb}) {
    for (size_t i = 0; i < lists->size(); ++i) {
      sortIds(std::span<AttrId>(lists->ids.data() + lists->start[i],
                                lists->ids.data() + lists->start[i + 1]));
    }
  }
  K.holders = invertLists(K.vagasok, K.nevek.size());
}

}  // namespace

Compiled compile(const VagasokT& vagasok, const FuggosegSetT& F) {
  Compiled K;
  size_t left_ids = 0;
  size_t right_ids = 0;
  for (const FuggosegT& f : F) {
    left_ids += f.left.size();
    right_ids += f.right.size();
  }
  reserveLike(K, vagasok.size(), F.size(), left_ids, right_ids);
  NameTable table(NameTable::Storage::kView, left_ids + right_ids);
  for (const FuggosegT& f : F) {
    appendIds(K.bal, table, f.left);
    appendIds(K.jobb, table, f.right);
  }
  for (const AttributumSetT& R : vagasok) appendKnownIds(K.vagasok, table, R);
  K.nevek = table.names();
  finish(K);
  return K;
}

Compiled compile(const CompactInput& in) {
  Compiled K;
  reserveLike(K, in.vagasok.size(), in.bal.size(), in.bal.ids.size(), in.jobb.ids.size());
  // The list's traversal order is the file's, backwards; ids follow first appearance in it,
  // as compile gives them on the sets.
  constexpr AttrId kNone = NameTable::kNone;
  std::vector<AttrId> renumbered(in.nevek.size(), kNone);
  const auto take = [&](IdLists& lists, std::span<const AttrId> ids) {
    for (const AttrId a : ids) {
      if (renumbered[a] == kNone) {
        renumbered[a] = static_cast<AttrId>(K.nevek.size());
        K.nevek.push_back(in.nevek[a]);
      }
      lists.ids.push_back(renumbered[a]);
    }
    lists.endList();
  };
  for (size_t d = in.bal.size(); d-- > 0;) {
    take(K.bal, in.bal[d]);
    take(K.jobb, in.jobb[d]);
  }
  for (size_t i = 0; i < in.vagasok.size(); ++i) {
    for (const AttrId a : in.vagasok[i]) {
      if (renumbered[a] != kNone) K.vagasok.ids.push_back(renumbered[a]);
    }
    K.vagasok.endList();
  }
  finish(K);
  return K;
}

AttributumSetT decode(const Compiled& K, std::span<const AttrId> ids) {
  AttributumSetT s;
  for (const AttrId a : ids) s.emplace(K.nevek[a]);
  return s;
}

}  // namespace dekompviz
