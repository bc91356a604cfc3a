// chase_sides: the sides are grouped by sorting the dependencies by their column lists, so the
// groups come in the lexicographic order of the lists and a group's dependencies in F's order;
// the indexes are then built from the groups by counting sort and one sort of the pairs.
#include "core/chase_sides.h"

#include <numeric>

namespace dekompviz {

namespace {

// The union of the right sides of the dependencies with one left side X, without X's columns,
// ascending: each column with the first of those dependencies (in F's order) that names it.
// X_sorted is scratch space.
void rightSides(std::span<const std::uint32_t> X,
                std::vector<std::pair<std::uint32_t, std::uint32_t>>& YD,
                std::vector<std::uint32_t>& X_sorted, std::vector<std::uint32_t>& Y,
                std::vector<std::uint32_t>& Y_dep) {
  // Sorted by column, then by position: the first pair of a column names its first dependency.
  std::sort(YD.begin(), YD.end());
  // Columns of X never need equating again: rows that agree on X agree there already. (X
  // follows the names' order and the uncovered columns follow the schema's: it need not be
  // sorted.)
  X_sorted.assign(X.begin(), X.end());
  std::sort(X_sorted.begin(), X_sorted.end());
  for (size_t i = 0; i < YD.size(); ++i) {
    if (i > 0 && YD[i].first == YD[i - 1].first) continue;
    if (std::binary_search(X_sorted.begin(), X_sorted.end(), YD[i].first)) continue;
    Y.push_back(YD[i].first);
    Y_dep.push_back(YD[i].second);
  }
}

// single_side, X_min and the pair index, from the sides' columns.
void indexPairs(LeftSides& sides, size_t n) {
  sides.single_side.assign(n, LeftSides::kNone);
  for (std::uint32_t g = 0; g < sides.size(); ++g) {
    const std::span<const std::uint32_t> X = sides.X[g];
    // The smallest other column of c is the smallest of X, or the second smallest for c itself.
    std::uint32_t least = LeftSides::kNone;
    std::uint32_t second = LeftSides::kNone;
    for (const std::uint32_t c : X) {
      if (c < least) {
        second = least;
        least = c;
      } else if (c < second) {
        second = c;
      }
    }
    sides.X_min.push_back(least);
    if (X.size() == 1) {
      sides.single_side[X[0]] = g;
      continue;
    }
    for (const std::uint32_t c : X) {
      sides.pair_sides.emplace_back(std::uint64_t{c} << 32 | (c == least ? second : least), g);
    }
  }
  std::sort(sides.pair_sides.begin(), sides.pair_sides.end());
  for (std::uint32_t i = 0; i < sides.pair_sides.size(); ++i) {
    if (i == 0 || sides.pair_sides[i].first != sides.pair_sides[i - 1].first) {
      sides.pair_first.insert(sides.pair_sides[i].first, i, sides.pairOf());
    }
  }
}

}  // namespace

LeftSides groupLeftSides(ChaseColumns& in, std::span<const std::uint32_t> holders) {
  const size_t n = in.names.size();
  const size_t dependencies = in.X.size();
  LeftSides sides;
  std::vector<std::uint32_t> by_left(dependencies);
  std::iota(by_left.begin(), by_left.end(), 0);
  std::stable_sort(by_left.begin(), by_left.end(), [&](std::uint32_t a, std::uint32_t b) {
    const auto Xa = in.X[a];
    const auto Xb = in.X[b];
    return std::lexicographical_compare(Xa.begin(), Xa.end(), Xb.begin(), Xb.end());
  });
  std::vector<std::pair<std::uint32_t, std::uint32_t>> column_sides;  // (column, side)
  std::vector<std::pair<std::uint32_t, std::uint32_t>> YD;            // (column, dependency)
  std::vector<std::uint32_t> X_sorted;
  std::vector<std::uint32_t> Y;
  std::vector<std::uint32_t> Y_dep;
  for (size_t first = 0, last = 0; first < by_left.size(); first = last) {
    const std::span<const std::uint32_t> X = in.X[by_left[first]];
    // std::equal, not std::ranges::equal: the page's libc++ lacks the ranges algorithms.
    const auto same_X = [&](std::uint32_t d) {
      const auto X_d = in.X[d];
      return std::equal(X_d.begin(), X_d.end(), X.begin(), X.end());
    };
    YD.clear();
    for (last = first; last < by_left.size() && same_X(by_left[last]); ++last) {
      const std::uint32_t d = by_left[last];
      for (const std::uint32_t y : in.Y[d]) YD.emplace_back(y, d);
    }
    Y.clear();
    Y_dep.clear();
    rightSides(X, YD, X_sorted, Y, Y_dep);
    if (Y.empty()) continue;
    if (X.empty()) {
      sides.everyone = Y;
      sides.everyone_dep = Y_dep;
      continue;
    }
    const auto g = static_cast<std::uint32_t>(sides.size());
    for (const std::uint32_t c : X) column_sides.emplace_back(c, g);
    // The column that the fewest components hold first: a row that lacks a cell in X most
    // likely lacks it there, and a key lookup stops at the first missing cell.
    const size_t at = sides.X.ids.size();
    sides.X.ids.insert(sides.X.ids.end(), X.begin(), X.end());
    std::stable_sort(sides.X.ids.begin() + static_cast<std::ptrdiff_t>(at), sides.X.ids.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return holders[a] < holders[b]; });
    sides.X.endList();
    sides.Y.ids.insert(sides.Y.ids.end(), Y.begin(), Y.end());
    sides.Y.endList();
    sides.Y_dep.insert(sides.Y_dep.end(), Y_dep.begin(), Y_dep.end());
    sides.Y_last.resize(sides.Y_dep.size());
    sides.Y_last.back() = true;
  }
  sides.by_column = groupByKey(n, column_sides);
  column_sides = {};
  by_left = {};
  // The dependencies' columns are in the sides now; the tableau grows from here.
  in.X = {};
  in.Y = {};
  indexPairs(sides, n);
  return sides;
}

}  // namespace dekompviz
