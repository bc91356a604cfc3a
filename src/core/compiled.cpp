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
void hozzaad(IdLists& listak, NameTable& tabla, const AttributumSetT& s) {
  for (const std::string& nev : s) listak.ids.push_back(tabla.intern(nev));
  listak.endList();
}

// Appends the ids of the names of s that the table already holds.
void hozzaadIsmert(IdLists& listak, NameTable& tabla, const AttributumSetT& s) {
  for (const std::string& nev : s) {
    if (const std::uint32_t id = tabla.find(nev); id != NameTable::kNone) listak.ids.push_back(id);
  }
  listak.endList();
}

void reserveLike(Compiled& K, size_t components, size_t dependencies, size_t bal_db,
                 size_t jobb_db) {
  K.bal.ids.reserve(bal_db);
  K.jobb.ids.reserve(jobb_db);
  K.bal.start.reserve(dependencies + 1);
  K.jobb.start.reserve(dependencies + 1);
  K.vagasok.start.reserve(components + 1);
}

// Sorts every list by id and builds attribute -> components. A set's names ascend by name,
// not by id; lists are short, apart from the odd very wide component, so sorting each costs
// far less than sorting the names themselves.
void finish(Compiled& K) {
  for (IdLists* listak : {&K.vagasok, &K.bal, &K.jobb}) {
    for (size_t i = 0; i < listak->size(); ++i) {
      std::sort(listak->ids.begin() + listak->start[i], listak->ids.begin() + listak->start[i + 1]);
    }
  }
  K.vagasai = invertLists(K.vagasok, K.nevek.size());
}

}  // namespace

Compiled compile(const VagasokT& vagasok, const FuggosegSetT& F) {
  Compiled K;
  size_t bal_db = 0;
  size_t jobb_db = 0;
  for (const FuggosegT& f : F) {
    bal_db += f.left.size();
    jobb_db += f.right.size();
  }
  reserveLike(K, vagasok.size(), F.size(), bal_db, jobb_db);
  NameTable tabla(NameTable::Storage::kView, bal_db + jobb_db);
  for (const FuggosegT& f : F) {
    hozzaad(K.bal, tabla, f.left);
    hozzaad(K.jobb, tabla, f.right);
  }
  for (const AttributumSetT& R : vagasok) hozzaadIsmert(K.vagasok, tabla, R);
  K.nevek = tabla.names();
  finish(K);
  return K;
}

Compiled compile(const CompactInput& in) {
  Compiled K;
  reserveLike(K, in.vagasok.size(), in.bal.size(), in.bal.ids.size(), in.jobb.ids.size());
  // The list's traversal order is the file's, backwards; ids follow first appearance in it,
  // as compile gives them on the sets.
  constexpr AttrId kNincs = NameTable::kNone;
  std::vector<AttrId> uj(in.nevek.size(), kNincs);
  const auto atvesz = [&](IdLists& listak, std::span<const AttrId> ids) {
    for (const AttrId a : ids) {
      if (uj[a] == kNincs) {
        uj[a] = static_cast<AttrId>(K.nevek.size());
        K.nevek.push_back(in.nevek[a]);
      }
      listak.ids.push_back(uj[a]);
    }
    listak.endList();
  };
  for (size_t d = in.bal.size(); d-- > 0;) {
    atvesz(K.bal, in.bal[d]);
    atvesz(K.jobb, in.jobb[d]);
  }
  for (size_t i = 0; i < in.vagasok.size(); ++i) {
    for (const AttrId a : in.vagasok[i]) {
      if (uj[a] != kNincs) K.vagasok.ids.push_back(uj[a]);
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
