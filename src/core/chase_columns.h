// chase_columns: the chase's input in columns, from either form the input takes: the sets of
// types.h, whose names it interns, and the compact input that the tool reads into
// (compact_input.h), whose names are interned already. The columns are the schema (every name
// of some component) in ascending order of name, then the names that only dependencies name,
// likewise: the order of ChaseT::oszlopok. Both front ends give the same columns for the same
// file, so the chase meets the same input either way.
// The trap: a side of a dependency keeps its columns in the order of their names, not of the
// columns (the uncovered columns follow the schema's whatever their names), because the chase
// groups and orders the left sides by those lists, and the order of its steps follows theirs.
// A component's columns ascend by column.
// Cost: O(L + n log n) for L name occurrences and n distinct names: each name is interned (or
// its id read) once, only the distinct names are sorted, and each list is sorted on its own.
// Tested by tests/chase_test.cpp, which runs the chase from both forms of the same inputs.
#ifndef DEKOMPVIZ_CORE_CHASE_COLUMNS_H_
#define DEKOMPVIZ_CORE_CHASE_COLUMNS_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/id_lists.h"
#include "core/types.h"

namespace dekompviz {

struct CompactInput;

// Column j's name is names[j], a view of the caller's input, which must outlive the columns.
struct ChaseColumns {
  std::vector<std::string_view> names;
  std::size_t schema = 0;  // the first schema columns are the components' names
  IdLists components;      // row r: its component's columns, ascending
  IdLists X;               // dependency d, in F's order: its left side's columns, by name
  IdLists Y;               // dependency d: its right side's columns, by name
};

// The columns of szetvagas and F; F's order is its traversal order.
ChaseColumns chaseColumns(const VagasokT& szetvagas, const FuggosegSetT& F);

// The columns of the sets that input stands for (toSets): F's order is the file's, backwards.
ChaseColumns chaseColumns(const CompactInput& input);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_CHASE_COLUMNS_H_
