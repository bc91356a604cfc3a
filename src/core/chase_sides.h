// chase_sides: the distinct left sides of the chase's dependencies, each with the union of its
// right sides, and the two ways a row finds the sides it may hold when its cell in a column
// changes class. Rows that agree on a side X are equated on the side's right sides, so the
// chase looks a row up under every side it holds that names the moved column:
//  - a row with at least as many cells as the column has sides tests each side of the column
//    against a signature of the row's columns (Signature), 64 bits: most left sides naming a
//    column are ones the row does not hold, and the signature answers for them without reading
//    the row's cells;
//  - a narrower row pairs the column with each of its own columns and looks the pair up in an
//    index of the sides (a side of X = {c1 < c2 < ...} is filed under (c, the smallest other
//    column) for each c in X), so a column named by thousands of left sides costs a narrow row
//    a few probes.
// Both give a superset of the sides the row holds, ascending: the caller reads the row's cells
// to decide, and the ascending order is the order in which the chase queues its steps.
// The trap: a side's X keeps the column that the fewest components hold first, not ascending:
// a row that lacks a cell of X most likely lacks it there, and a lookup stops at the first
// missing cell. The signature is unkeyed: a file can choose columns whose bits fill a row's
// signature, which makes the test pass where a lookup then fails, at most one failed lookup per
// side the signature would have rejected, the cost that the choice between the two ways bounds.
// Cost: grouping is O(L log L) for L column occurrences of the dependencies (a sort of the
// dependencies by left side); finding a row's sides through column c costs O(min(w, d)) probes
// and signature tests for a row of w cells and d sides naming c.
// Tested through tests/chase_test.cpp.
#ifndef DEKOMPVIZ_CORE_CHASE_SIDES_H_
#define DEKOMPVIZ_CORE_CHASE_SIDES_H_

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/chase_columns.h"
#include "core/hash.h"
#include "core/id_lists.h"
#include "core/word_table.h"

namespace dekompviz {

// A set of columns folded into 64 bits: a row whose signature lacks the bit of a left side's
// column lacks that column, and a key lookup for it would fail. 64 bits and not more: most rows
// hold a few cells, and a wide row scans the sides of a column only when it has more cells than
// the column has sides, so a filled signature costs at most one failed lookup per side it would
// have rejected. A side's columns are tested one by one, rarest first, rather than folded into a
// signature of their own: the test rarely reads past the first column.
struct Signature {
  std::uint64_t w = 0;

  static std::uint64_t bit(std::uint32_t c) { return std::uint64_t{1} << (mixWord(c) & 63); }
  void add(std::uint32_t c) { w |= bit(c); }
  bool mayHold(std::span<const std::uint32_t> X) const {
    return std::all_of(X.begin(), X.end(), [&](std::uint32_t c) { return (w & bit(c)) != 0; });
  }
};

// The distinct left sides: side g's columns X[g] and the union Y[g] of the right sides of its
// dependencies without the columns of X, each a list in one shared pool. Y_dep runs beside Y's
// pool: Y_dep[Y.start[g] + j] is the first dependency (in F's order) with this left side and
// Y[g][j] on its right, the one an explanation names for an equation in that column; Y_last[p]
// tells whether position p of Y's pool ends its list, so that a queued step can name its column
// by that position alone. The empty left side is not among them: every row agrees on it, and
// its right sides are everyone (with everyone_dep beside them).
struct LeftSides {
  static constexpr std::uint32_t kNone = UINT32_MAX;

  IdLists X;
  IdLists Y;
  std::vector<std::uint32_t> Y_dep;
  std::vector<bool> Y_last;
  std::vector<std::uint32_t> everyone;
  std::vector<std::uint32_t> everyone_dep;

  IdLists by_column;  // per column: the sides naming it, ascending
  // The same sides found from a pair of columns, for rows with fewer cells than a column has
  // sides: the side of X = {c} (single_side[c]), and each side with two or more columns under
  // (c, the smallest other column of X) for every c in X, in pair_sides sorted by that pair,
  // pair_first giving the first entry of a pair.
  std::vector<std::uint32_t> single_side;
  std::vector<std::uint32_t> X_min;  // per side: its smallest column
  std::vector<std::pair<std::uint64_t, std::uint32_t>> pair_sides;
  WordTable pair_first;

  std::size_t size() const { return X.size(); }
  // The first dependency with side g's left side and its j-th right column on its right side.
  std::uint32_t dep(std::uint32_t g, std::size_t j) const { return Y_dep[Y.start[g] + j]; }

  // Fills found, ascending, with the sides naming column c whose columns all fall within a
  // row's signature has (a superset of the sides the row holds); with smallest_only, only those
  // whose smallest column is c. cells is the row's number of cells; for_each_column(fn) calls fn
  // on each of its columns. REQUIRES: the row has a cell in column c.
  template <typename ForEachColumn>
  void through(std::uint32_t c, Signature has, std::size_t cells, bool smallest_only,
               ForEachColumn for_each_column, std::vector<std::uint32_t>& found) const;

  // The pair under which entry i of pair_sides is filed: pair_first's word.
  auto pairOf() const {
    return [this](std::uint32_t i) { return pair_sides[i].first; };
  }
};

// The left sides of in's dependencies, numbered in the lexicographic order of their column
// lists (in.X), and their indexes. holders[c] is the number of components that hold column c.
// Gives back in.X and in.Y, which the sides replace.
LeftSides groupLeftSides(ChaseColumns& in, std::span<const std::uint32_t> holders);

template <typename ForEachColumn>
void LeftSides::through(std::uint32_t c, Signature has, std::size_t cells, bool smallest_only,
                        ForEachColumn for_each_column, std::vector<std::uint32_t>& found) const {
  found.clear();
  const std::span<const std::uint32_t> all = by_column[c];
  if (cells >= all.size()) {
    for (const std::uint32_t g : all) {
      if ((!smallest_only || X_min[g] == c) && has.mayHold(X[g])) found.push_back(g);
    }
    return;
  }
  if (single_side[c] != kNone) found.push_back(single_side[c]);
  for_each_column([&](std::uint32_t other) {
    // A side whose smallest column is c is filed under c and a larger column.
    if (other == c || (smallest_only && other < c)) return;
    const std::uint64_t key = std::uint64_t{c} << 32 | other;
    std::uint32_t i = pair_first.find(key, pairOf());
    if (i == WordTable::kNone) return;
    for (; i < pair_sides.size() && pair_sides[i].first == key; ++i) {
      if (has.mayHold(X[pair_sides[i].second])) found.push_back(pair_sides[i].second);
    }
  });
  // The order of the scan above, which decides the order of the steps queued.
  std::sort(found.begin(), found.end());
}

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_CHASE_SIDES_H_
