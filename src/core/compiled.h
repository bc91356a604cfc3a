// compiled: the decomposition and the dependency list with every attribute name replaced by a
// dense integer id, the form the analysis runs on. It is compiled from the sets of types.h or
// from the tool's compact input (compact_input.h), which is already in ids. Comparing and hashing
// ids costs one machine word where names cost a string comparison, and a set of ids is a plain
// ascending array. Invariants: ids are 0 .. n-1, in the order in which names first appear in the
// dependency list; every id list ascends by id (not by name: decoding sorts by name again). Cost:
// compiling sets is one hash lookup per name, compiling the compact input one array lookup per id;
// both then sort each short list of ids. Tested through tests/preservation_test.cpp and
// tests/agreement_test.cpp.
#ifndef DEKOMPVIZ_CORE_COMPILED_H_
#define DEKOMPVIZ_CORE_COMPILED_H_

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/compact_input.h"
#include "core/id_lists.h"
#include "core/types.h"

namespace dekompviz {

// Only the names that some dependency mentions get an id; components keep just those.
// The names are views into what it was compiled from, which must outlive it.
struct Compiled {
  std::vector<std::string_view> nevek;  // id -> name
  IdLists vagasok;                      // component i: the ids of its names, ascending
  IdLists bal;                          // dependency d, in the list's traversal order: left side
  IdLists jobb;                         // dependency d: right side
  IdLists holders;                      // attribute a: the components that hold it, ascending
};

// The compiled form of a decomposition and a dependency list.
Compiled compile(const VagasokT& vagasok, const FuggosegSetT& F);

// The compiled form of what in stands for. Ids follow first appearance in the traversal order
// here too, but within a side in the line's order where compile on sets goes by name, so the
// ids may differ from those of compile on the same file's sets; nothing that is decided does.
// The names are views into in.nevek.
Compiled compile(const CompactInput& in);

// The names of ids.
AttributumSetT decode(const Compiled& K, std::span<const AttrId> ids);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_COMPILED_H_
