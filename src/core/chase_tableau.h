// chase_tableau: the chase's tableau, sparse, with a union-find per column and the queue of
// steps; chase.cpp drives it through the steps it numbers.
//  - A cell exists only where a row's symbol is not its own: the component's own attributes
//    (all "a" in one class per column) and the cells that a step equated. A row without a cell
//    in a column agrees there with nobody, so it cannot match any left side naming that column.
//  - A row finds its cell in a column by a binary search of its component's columns and a hash
//    table of the cells that steps created, until it holds an eighth of the columns; from then
//    on in an array of its own by column (4 bytes a column, at most 32 a cell it holds).
//  - Each column is a union-find over its cells, the smaller class joining the larger; a class
//    knows its symbol ("a", or b of its smallest row) and lists its cells in a ring, so a
//    rename touches only the cells whose class changed.
//  - Rows that agree on X are found by key (chase_row_keys.h): a row's key changes only when its
//    cell in a column of X moved to another class, and only the cells of the smaller class
//    move; each such row is looked up again under the left sides it may hold (chase_sides.h)
//    and, if another row has the same key, the two are equated on the right sides of X.
//  - The steps wait in a queue: first the steps of rows that may still complete (candidates,
//    chase_candidates.h), then by how many "a" their rows already hold, most first, then by
//    their earlier row; the chase stops at the first row that becomes "a" in every schema
//    column. Growing the most complete row first finishes a lossless case such as a cycle of n
//    components in about n steps, where equating in input order would grow every row in step
//    (n^2 cells); the rows that may complete go first because the others can only help them (a
//    chain of n components that only its last row completes: n cells instead of n^2 / 2).
// The trap: the order of the steps is what an explanation prints, equation by equation, so
// everything that orders them (the queue's order, the sides found ascending, the holders in
// row order) is part of the output, while the tables' hashes and keys are not.
// Cost, for k rows, C cells, w the most cells of a row, d the most left sides naming a column:
// a cell changes class O(log k) times (its class at least doubles each time), each time finding
// the sides its row may hold in O(min(w, d)) probes and signature tests, and looking the row up
// (|X| cell lookups) under those the signature passes: O(C log k min(w, d) |X|) in all, plus the
// queue's O(log) per step. The worst case is the full tableau, C = k x n: an input can make
// every row equal to every other in every column; that is the structure the memory budget
// guards (a cell takes some 32 bytes with its table slots).
// Tested through tests/chase_test.cpp, against tests/reference/chase_reference.h.
#ifndef DEKOMPVIZ_CORE_CHASE_TABLEAU_H_
#define DEKOMPVIZ_CORE_CHASE_TABLEAU_H_

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/block_heap.h"
#include "core/chase_columns.h"
#include "core/chase_row_keys.h"
#include "core/chase_sides.h"
#include "core/word_table.h"

namespace dekompviz {

// Steps waiting in the queue: equate rows r and s on the right sides of a side, from position
// at of the right sides' pool to the end of that side's list, one column per step. The entry
// stands for the step of column at only, with the order that step was given; popping it queues
// the step of column at + 1 with the next order, so the queue pops exactly what one entry per
// column would, in the same order, and holds one entry per pair of rows and side instead of one
// per column: the queue is one of the chase's largest structures.
struct Step {
  std::uint64_t order;     // queue order among equal priorities and leads: older first
  std::uint32_t priority;  // the larger count of "a" of the two rows when the step was queued
  std::uint32_t at;
  std::uint32_t r;
  std::uint32_t s;
  // The earlier of the two rows: equally complete rows go in input order.
  std::uint32_t lead() const { return std::min(r, s); }
  bool operator<(const Step& o) const {
    if (priority != o.priority) return priority < o.priority;
    if (lead() != o.lead()) return lead() > o.lead();
    return order > o.order;
  }
};

// Told about every equation that joins two symbols, in the order they are made: applying
// dependency dep (its position in F's order), rows r and s agreed on its left side, and their
// symbols in column c became one.
using EquationLog =
    std::function<void(std::uint32_t dep, std::uint32_t r, std::uint32_t s, std::uint32_t c)>;

class ChaseTableau {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  // The component cells: all "a", one class per column. Gives back in's components. log, when
  // set, is told about every equation.
  ChaseTableau(ChaseColumns& in, EquationLog log);

  std::size_t rows() const { return k_; }
  std::size_t schema() const { return schema_; }
  // A row that is "a" in every schema column, the first found.
  std::optional<std::size_t> complete() const { return complete_; }

  // Before any step: how many components hold column c.
  std::uint32_t holders(std::uint32_t c) const;
  // Before any step: calls fn(r) for every row whose component holds column c.
  template <typename Fn>
  void forEachHolder(std::uint32_t c, Fn fn) const;
  // The columns of row r's component, ascending.
  std::span<const std::uint32_t> componentColumns(std::uint32_t r) const {
    return {column_.data() + row_start_[r], column_.data() + row_start_[r + 1]};
  }
  // Whether row r has a cell in every column of cols.
  bool holdsAll(std::uint32_t r, std::span<const std::uint32_t> cols) const;

  // The left sides (chase_sides.h), once grouped, and per row whether the components leave it
  // a chance to complete (chase_candidates.h): both order the steps.
  const LeftSides& sides() const { return sides_; }
  void setSides(LeftSides sides);
  void setCandidates(std::vector<char> candidate) { candidate_ = std::move(candidate); }

  // The rows whose component holds all of a side's X (its holders) are equated with the first
  // of them: at once in the columns of Y where the first lacks an "a" that another has, through
  // the queue in the rest.
  void equateHolders();
  // Every row agrees with every other on the empty set: equates them all on everyone.
  void equateEveryone();
  // Takes the queued steps, the most complete rows first, until none is left or a row is
  // complete.
  void run();

  // Gives back what only the steps use; the cells, their classes and symbols stay.
  void dropSteps();
  // Calls fn(r, c, symbol) for every cell whose symbol is not its row's own (0 "a", s > 0 "b"
  // of row s, numbered from 1), in the order the cells were made.
  template <typename Fn>
  void forEachForeignCell(Fn fn);

 private:
  // A link is the union-find parent, or at a root kRoot | the class size: a root has no parent
  // and only a root needs a size, so one array holds both.
  static constexpr std::uint32_t kRoot = std::uint32_t{1} << 31;

  std::size_t cells() const { return link_.size(); }
  static bool isRoot(std::uint32_t l) { return (l & kRoot) != 0; }
  std::uint32_t classSize(std::uint32_t root) const { return link_[root] & ~kRoot; }
  std::uint32_t find(std::uint32_t x);
  void join(std::uint32_t u, std::uint32_t v);

  std::uint32_t newCell(std::uint32_t r, std::uint32_t c, std::uint32_t sym);
  auto cellWord() const {
    return [this](std::uint32_t id) { return std::uint64_t{row_[id]} << 32 | column_[id]; };
  }
  std::uint32_t findCell(std::uint32_t r, std::uint32_t c) const;
  std::uint32_t cell(std::uint32_t r, std::uint32_t c);
  void fillByColumn(std::uint32_t r);
  bool isA(std::uint32_t r, std::uint32_t c);
  std::uint32_t aCount(std::uint32_t r) const {
    return static_cast<std::uint32_t>(schema_ - missing_[r]);
  }
  void becomesA(std::uint32_t r);

  void push(std::uint32_t g, std::uint32_t r, std::uint32_t s);
  bool classesOn(std::uint32_t g, std::uint32_t r, std::vector<std::uint32_t>& out);
  static std::uint64_t keyOf(std::uint32_t g, const std::vector<std::uint32_t>& classes,
                             const TableKey& key);
  std::optional<std::uint64_t> rekeyed(std::uint32_t s, std::uint32_t g, std::uint64_t h,
                                       const TableKey& from, const TableKey& to);
  void rekey(std::uint32_t g, std::uint32_t r);
  void equate(std::uint32_t c, std::uint32_t r, std::uint32_t s, std::uint32_t dep);
  void rekeyMoved(std::uint32_t m, std::uint32_t c);
  void sidesThrough(std::uint32_t m, std::uint32_t c, bool smallest_only);

  std::size_t k_ = 0;
  std::size_t schema_ = 0;
  EquationLog log_;
  std::optional<std::size_t> complete_;
  // The component cells: row r's are row_start_[r] .. row_start_[r + 1], ascending by column.
  std::vector<std::uint32_t> row_start_;
  // Per column: a cell of its "a" class as the components made it, or kNone.
  std::vector<std::uint32_t> a_class_;
  WordTable created_;  // cells created by a step, by (row << 32 | column)
  // Per row, once it holds an eighth of the columns: its cells by column (kNone where it has
  // none), instead of its component's columns and created_.
  // by_column_of_ is the row's array in by_column_, or kNone: 4 bytes a row that has none.
  std::vector<std::unique_ptr<std::uint32_t[]>> by_column_;
  std::vector<std::uint32_t> by_column_of_;
  std::uint32_t columns_ = 0;
  // Per cell: link, next cell of the class ring, row, column, and at roots the class symbol (0
  // "a", else the smallest row + 1).
  std::vector<std::uint32_t> link_, next_, row_, column_, symbol_;
  std::vector<std::uint32_t> missing_;  // per row: schema columns where it is not yet "a"
  std::vector<Signature> has_;          // per row: the columns where it has a cell
  std::vector<char> candidate_;         // per row: whether it may still complete
  // Per row: its cell count; the cells created by steps, linked from created_head_ through
  // created_next_ (per created cell: cell row_start_[k_] + i's at i), so that a row's columns
  // can be listed.
  std::vector<std::uint32_t> cell_count_, created_head_, created_next_;

  LeftSides sides_;
  // Key of (side, classes on X) -> rows with it. Stale entries (a class that is no longer a
  // root) are dropped when met; a root never becomes a non-root's key again, so they never match.
  RowKeys keys_;
  // In blocks: a vector's doubling would hold the old and the new array at once and up to twice
  // the entries in use. Step's order is total, so the pops are std::priority_queue's.
  BlockHeap<Step> queue_;
  std::uint64_t queued_ = 0;
  std::vector<std::uint32_t> key_buf_, other_buf_, moved_, found_;
};

template <typename Fn>
void ChaseTableau::forEachHolder(std::uint32_t c, Fn fn) const {
  const std::uint32_t first = a_class_[c];
  if (first == kNone) return;
  for (std::uint32_t x = first;;) {
    fn(row_[x]);
    if ((x = next_[x]) == first) break;
  }
}

template <typename Fn>
void ChaseTableau::forEachForeignCell(Fn fn) {
  for (std::uint32_t id = 0; id < cells(); ++id) {
    const std::uint32_t sym = symbol_[find(id)];
    if (sym != row_[id] + 1) fn(row_[id], column_[id], sym);
  }
}

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_CHASE_TABLEAU_H_
