// compiled: the decomposition and the dependency list with every attribute name replaced by a
// dense integer id, the form the analysis runs on. Comparing and hashing ids costs one machine
// word where names cost a string comparison, and a set of ids is a plain ascending array.
// Invariants: ids are 0 .. n-1, in the order in which names first appear in the dependency
// list; every id list ascends by id (not by name: decoding sorts by name again).
// Cost: compile is one hash lookup per name, plus sorting each short list of ids.
// Tested through tests/preservation_test.cpp and tests/agreement_test.cpp.
#ifndef DEKOMPVIZ_COMPILED_H_
#define DEKOMPVIZ_COMPILED_H_

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "types.h"

using AttrId = std::uint32_t;

// Many short id lists in one block, so that tens of thousands of small sets cost two
// allocations instead of one each. List i is ids[start[i] .. start[i+1]).
struct IdLists {
  std::vector<std::uint32_t> start{0};
  std::vector<AttrId> ids;

  size_t size() const { return start.size() - 1; }
  std::span<const AttrId> operator[](size_t i) const {
    return {ids.data() + start[i], ids.data() + start[i + 1]};
  }
  // Ends the list made of the ids pushed since the last call.
  void endList() { start.push_back(static_cast<std::uint32_t>(ids.size())); }
};

// Only the names that some dependency mentions get an id; components keep just those.
struct Compiled {
  std::vector<std::string> nevek;  // id -> name
  IdLists vagasok;                 // component i: the ids of its names, ascending
  IdLists bal;                     // dependency d, in the list's traversal order: left side
  IdLists jobb;                    // dependency d: right side
  IdLists vagasai;                 // attribute a: the components that hold it, ascending
};

// The compiled form of a decomposition and a dependency list.
Compiled compile(const VagasokT& vagasok, const FuggosegSetT& F);

// The names of ids.
AttributumSetT decode(const Compiled& K, std::span<const AttrId> ids);

#endif  // DEKOMPVIZ_COMPILED_H_
