// chase_candidates: the sides are already merged by left side and their right sides hold no
// column of their own left side, so they go to the closure engine as they are (kAsGiven), with
// each left side sorted; the empty left side's right sides join every start set instead.
#include "core/chase_candidates.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "core/closure.h"
#include "core/round_stamps.h"

namespace dekompviz {

namespace {

constexpr size_t kClosureTries = 8;

bool someRowHolds(const ChaseTableau& T, std::span<const std::uint32_t> cols) {
  for (std::uint32_t r = 0; r < T.rows(); ++r) {
    if (T.holdsAll(r, cols)) return true;
  }
  return false;
}

// The closures of the holders' components under the sides, one column's holders at a time.
class HolderClosure {
 public:
  HolderClosure(const ChaseTableau& T, std::uint32_t n) : T_(T), L_(dependencies(T.sides(), n)) {
    in_start_.reset(n);
  }

  // Computes the closure of the union of y's holders' components, with what the empty left
  // side reaches.
  void compute(std::uint32_t y) {
    in_start_.nextRound();
    start_.clear();
    const auto add = [&](std::uint32_t c) {
      if (in_start_.mark(c)) start_.push_back(c);
    };
    for (const std::uint32_t c : T_.sides().everyone) add(c);
    T_.forEachHolder(y, [&](std::uint32_t r) {
      for (const std::uint32_t c : T_.componentColumns(r)) add(c);
    });
    counterClosure(L_, work_, start_);
  }

  // Whether y's "a" can leave its holders: some side X -> y, or the empty left side -> y, with
  // X within the closure.
  bool leaves(std::uint32_t y) const {
    const LeftSides& sides = T_.sides();
    if (std::find(sides.everyone.begin(), sides.everyone.end(), y) != sides.everyone.end()) {
      return true;
    }
    for (size_t g = 0; g < sides.size(); ++g) {
      const std::span<const std::uint32_t> Y = sides.Y[g];
      const std::span<const std::uint32_t> X = sides.X[g];
      if (std::binary_search(Y.begin(), Y.end(), y) &&
          std::all_of(X.begin(), X.end(), [&](std::uint32_t c) { return holds(c); })) {
        return true;
      }
    }
    return false;
  }

  // Whether the closure holds every schema column.
  bool coversSchema() const {
    for (std::uint32_t c = 0; c < T_.schema(); ++c) {
      if (!holds(c)) return false;
    }
    return true;
  }

 private:
  bool holds(std::uint32_t c) const { return work_.joined.marked(c); }

  // The sides as a dependency list over the columns, each left side sorted.
  static ClosureDeps dependencies(const LeftSides& sides, std::uint32_t n) {
    IdLists X_sorted;
    X_sorted.ids.reserve(sides.X.ids.size());
    X_sorted.start.reserve(sides.size() + 1);
    for (size_t g = 0; g < sides.size(); ++g) {
      const std::span<const std::uint32_t> X = sides.X[g];
      X_sorted.ids.insert(X_sorted.ids.end(), X.begin(), X.end());
      std::sort(X_sorted.ids.end() - static_cast<std::ptrdiff_t>(X.size()), X_sorted.ids.end());
      X_sorted.endList();
    }
    return prepareClosure(X_sorted, sides.Y, n, ClosureList::kAsGiven);
  }

  const ChaseTableau& T_;
  const ClosureDeps L_;
  ClosureWork work_;
  RoundStamps in_start_;  // the columns already in start_
  std::vector<AttrId> start_;
};

// The schema columns that some right side names (on_right[c] counts those sides), at most
// kClosureTries of them, in the order they are tried: the fewest ways in first, then the fewest
// holders.
std::vector<std::uint32_t> columnsToTry(const ChaseTableau& T,
                                        const std::vector<std::uint32_t>& on_right) {
  std::vector<std::uint32_t> tries;
  for (std::uint32_t c = 0; c < T.schema(); ++c) {
    if (on_right[c] != 0) tries.push_back(c);
  }
  const size_t count = std::min(tries.size(), kClosureTries);
  std::partial_sort(tries.begin(), tries.begin() + static_cast<std::ptrdiff_t>(count), tries.end(),
                    [&](std::uint32_t a, std::uint32_t b) {
                      if (on_right[a] != on_right[b]) return on_right[a] < on_right[b];
                      return T.holders(a) != T.holders(b) ? T.holders(a) < T.holders(b) : a < b;
                    });
  tries.resize(count);
  return tries;
}

}  // namespace

bool markCandidates(const ChaseTableau& T, std::vector<char>& candidate) {
  const LeftSides& sides = T.sides();
  const auto n = static_cast<std::uint32_t>(sides.by_column.size());
  std::vector<std::uint32_t> on_right(n, 0);  // per column: the left sides that determine it
  for (const std::uint32_t y : sides.Y.ids) ++on_right[y];
  for (const std::uint32_t y : sides.everyone) ++on_right[y];
  // The sources are closed without a closure.
  std::vector<std::uint32_t> closed;
  for (std::uint32_t c = 0; c < T.schema(); ++c) {
    if (on_right[c] == 0) closed.push_back(c);
  }
  if (!someRowHolds(T, closed)) return false;
  const std::vector<std::uint32_t> tries = columnsToTry(T, on_right);
  std::optional<HolderClosure> closure;
  for (const std::uint32_t y : tries) {
    if (!closure) closure.emplace(T, n);
    closure->compute(y);
    if (closure->leaves(y)) continue;
    if (!closure->coversSchema()) return false;
    closed.push_back(y);
    if (!someRowHolds(T, closed)) return false;
  }
  for (std::uint32_t r = 0; r < T.rows(); ++r) candidate[r] = T.holdsAll(r, closed) ? 1 : 0;
  return true;
}

}  // namespace dekompviz
