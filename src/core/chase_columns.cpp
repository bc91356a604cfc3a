// chase_columns: both front ends first find the names in use and which of them the components
// hold, then number the columns once (numberColumns) and translate every list through that
// numbering: one lookup per name occurrence.
#include "core/chase_columns.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>

#include "core/compact_input.h"
#include "core/name_table.h"

namespace dekompviz {

namespace {

constexpr std::uint32_t kNoColumn = UINT32_MAX;

// The columns from the distinct names, of which the first schema are the components': those,
// then the others, each part sorted by name. Returns each name's column.
// Cost: O(n log n) comparisons of names.
std::vector<std::uint32_t> numberColumns(std::span<const std::string_view> names, size_t schema,
                                         ChaseColumns& in) {
  const size_t n = names.size();
  in.schema = schema;
  std::vector<std::uint32_t> by_name(n);
  std::iota(by_name.begin(), by_name.end(), 0);
  const auto name_less = [&](std::uint32_t a, std::uint32_t b) { return names[a] < names[b]; };
  std::sort(by_name.begin(), by_name.begin() + static_cast<std::ptrdiff_t>(schema), name_less);
  std::sort(by_name.begin() + static_cast<std::ptrdiff_t>(schema), by_name.end(), name_less);
  std::vector<std::uint32_t> column_of_name(n);
  in.names.resize(n);
  for (std::uint32_t j = 0; j < n; ++j) {
    column_of_name[by_name[j]] = j;
    in.names[j] = names[by_name[j]];
  }
  return column_of_name;
}

}  // namespace

ChaseColumns chaseColumns(const VagasokT& szetvagas, const FuggosegSetT& F) {
  // Names are interned (views of the caller's strings) and only the distinct ones sorted:
  // O(L + n log n) string work instead of a binary search over the names per occurrence. Each
  // occurrence's name id is kept in input order (components, then each dependency's left and
  // right side) and mapped to its column once the columns are known. A component's names
  // ascend, and so do their columns.
  ChaseColumns in;
  NameTable names(NameTable::Storage::kView);
  for (const AttributumSetT& R : szetvagas) {
    for (const std::string& a : R) in.components.ids.push_back(names.intern(a));
    in.components.endList();
  }
  const size_t schema = names.size();
  for (const FuggosegT& f : F) {
    for (const std::string& a : f.left) in.X.ids.push_back(names.intern(a));
    for (const std::string& a : f.right) in.Y.ids.push_back(names.intern(a));
    in.X.endList();
    in.Y.endList();
  }
  const std::vector<std::uint32_t> column_of_name = numberColumns(names.names(), schema, in);
  for (IdLists* lists : {&in.components, &in.X, &in.Y}) {
    for (std::uint32_t& id : lists->ids) id = column_of_name[id];
  }
  return in;
}

ChaseColumns chaseColumns(const CompactInput& input) {
  // A list of the compact input holds its names in the line's order: each is sorted by name
  // here, so that every side reads as it does from the sets (two lines naming one left side in
  // different orders name one side).
  ChaseColumns in;
  const size_t ids = input.nevek.size();
  // Per id: 1 in a component, 2 only in dependencies; the ids of the names in use, schema first.
  std::vector<std::uint8_t> kind(ids, 0);
  for (const AttrId a : input.vagasok.ids) kind[a] = 1;
  for (const IdLists* lists : {&input.bal, &input.jobb}) {
    for (const AttrId a : lists->ids) kind[a] = kind[a] == 0 ? 2 : kind[a];
  }
  std::vector<AttrId> used;
  for (std::uint8_t want = 1; want <= 2; ++want) {
    for (AttrId a = 0; a < ids; ++a) {
      if (kind[a] == want) used.push_back(a);
    }
  }
  const auto schema = static_cast<size_t>(std::count(kind.begin(), kind.end(), 1));
  kind = {};
  std::vector<std::string_view> names(used.size());
  for (size_t i = 0; i < used.size(); ++i) names[i] = input.nevek[used[i]];
  std::vector<std::uint32_t> column_of_id(ids, kNoColumn);
  {
    const std::vector<std::uint32_t> column_of_name = numberColumns(names, schema, in);
    for (size_t i = 0; i < used.size(); ++i) column_of_id[used[i]] = column_of_name[i];
  }
  // A side's columns in the order of their names: by name rank, the order of all columns'
  // names merged (the schema's and the others' are each sorted already).
  std::vector<std::uint32_t> rank_of_column(in.names.size());
  {
    const auto schema_end = static_cast<std::uint32_t>(in.schema);
    std::uint32_t a = 0;
    std::uint32_t b = schema_end;
    for (std::uint32_t rank = 0; rank < rank_of_column.size(); ++rank) {
      const bool from_schema =
          b == rank_of_column.size() || (a < schema_end && in.names[a] < in.names[b]);
      rank_of_column[from_schema ? a++ : b++] = rank;
    }
  }
  const auto by_name = [&](std::uint32_t x, std::uint32_t y) {
    return rank_of_column[x] < rank_of_column[y];
  };
  for (size_t i = 0; i < input.vagasok.size(); ++i) {
    const size_t first = in.components.ids.size();
    for (const AttrId a : input.vagasok[i]) in.components.ids.push_back(column_of_id[a]);
    std::sort(in.components.ids.begin() + static_cast<std::ptrdiff_t>(first),
              in.components.ids.end());
    in.components.endList();
  }
  const auto side = [&](std::span<const AttrId> list, IdLists& out) {
    const size_t first = out.ids.size();
    for (const AttrId a : list) out.ids.push_back(column_of_id[a]);
    std::sort(out.ids.begin() + static_cast<std::ptrdiff_t>(first), out.ids.end(), by_name);
    out.endList();
  };
  // F's order is the file's, backwards.
  for (size_t d = input.bal.size(); d-- > 0;) {
    side(input.bal[d], in.X);
    side(input.jobb[d], in.Y);
  }
  return in;
}

}  // namespace dekompviz
