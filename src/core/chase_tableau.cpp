// chase_tableau: the cells live in five parallel arrays indexed by cell number, the component
// cells first (row by row, so a row finds its own by binary search) and the created cells after
// them, found through a keyed table by row and column.
#include "core/chase_tableau.h"

#include <algorithm>
#include <new>
#include <utility>

namespace dekompviz {

ChaseTableau::ChaseTableau(ChaseColumns& in, EquationLog log)
    : k_(in.components.size()), schema_(in.schema), log_(std::move(log)) {
  row_start_.reserve(k_ + 1);
  has_.resize(k_);
  cell_count_.assign(k_, 0);
  created_head_.assign(k_, kNone);
  missing_.reserve(k_);
  a_class_.assign(in.names.size(), kNone);
  columns_ = static_cast<std::uint32_t>(in.names.size());
  by_column_of_.assign(k_, kNone);
  for (std::uint32_t r = 0; r < k_; ++r) {
    row_start_.push_back(static_cast<std::uint32_t>(cells()));
    const std::span<const std::uint32_t> R = in.components[r];
    for (const std::uint32_t c : R) {
      const std::uint32_t id = newCell(r, c, 0);
      if (a_class_[c] == kNone) {
        a_class_[c] = id;
      } else {
        join(a_class_[c], id);
        std::swap(next_[id], next_[a_class_[c]]);
      }
    }
    missing_.push_back(static_cast<std::uint32_t>(schema_ - R.size()));
    if (missing_.back() == 0 && !complete_) complete_ = r;
  }
  row_start_.push_back(static_cast<std::uint32_t>(cells()));
  in.components = {};
}

std::uint32_t ChaseTableau::holders(std::uint32_t c) const {
  return a_class_[c] == kNone ? 0 : classSize(a_class_[c]);
}

bool ChaseTableau::holdsAll(std::uint32_t r, std::span<const std::uint32_t> cols) const {
  return std::all_of(cols.begin(), cols.end(),
                     [&](std::uint32_t c) { return findCell(r, c) != kNone; });
}

void ChaseTableau::setSides(LeftSides sides) { sides_ = std::move(sides); }

void ChaseTableau::dropSteps() {
  a_class_ = {};
  missing_ = {};
  has_ = {};
  candidate_ = {};
  sides_ = {};
  cell_count_ = {};
  created_head_ = {};
  created_next_ = {};
  created_ = {};
  by_column_of_ = {};
  by_column_ = decltype(by_column_)();
  keys_ = {};
  queue_ = {};
  key_buf_ = {};
  other_buf_ = {};
  moved_ = {};
  found_ = {};
}

// With path halving: each cell on the way links to its grandparent.
std::uint32_t ChaseTableau::find(std::uint32_t x) {
  while (!isRoot(link_[x])) {
    const std::uint32_t p = link_[x];
    if (isRoot(link_[p])) return p;
    link_[x] = link_[p];
    x = link_[p];
  }
  return x;
}

// Joins root v's class to root u's.
void ChaseTableau::join(std::uint32_t u, std::uint32_t v) {
  link_[u] += classSize(v);
  link_[v] = u;
}

std::uint32_t ChaseTableau::newCell(std::uint32_t r, std::uint32_t c, std::uint32_t sym) {
  // Cells are numbered in 31 bits, beside a link's root flag; the memory budget ends a run long
  // before.
  if (cells() >= kRoot) throw std::bad_alloc();
  const auto id = static_cast<std::uint32_t>(cells());
  link_.push_back(kRoot | 1);
  next_.push_back(id);
  row_.push_back(r);
  column_.push_back(c);
  symbol_.push_back(sym);
  has_[r].add(c);
  ++cell_count_[r];
  return id;
}

std::uint32_t ChaseTableau::findCell(std::uint32_t r, std::uint32_t c) const {
  if (by_column_of_[r] != kNone) return by_column_[by_column_of_[r]][c];
  const auto first = column_.begin() + row_start_[r];
  const auto last = column_.begin() + row_start_[r + 1];
  const auto it = std::lower_bound(first, last, c);
  if (it != last && *it == c) return static_cast<std::uint32_t>(it - column_.begin());
  return created_.find(std::uint64_t{r} << 32 | c, cellWord());
}

std::uint32_t ChaseTableau::cell(std::uint32_t r, std::uint32_t c) {
  const std::uint32_t found = findCell(r, c);
  if (found != kNone) return found;
  const std::uint32_t id = newCell(r, c, r + 1);
  if (by_column_of_[r] == kNone) {
    created_.insert(std::uint64_t{r} << 32 | c, id, cellWord());
  } else {
    by_column_[by_column_of_[r]][c] = id;
  }
  // Created cells follow the component cells, numbered in the order they are created.
  created_next_.push_back(created_head_[r]);
  created_head_[r] = id;
  if (by_column_of_[r] == kNone && cell_count_[r] >= columns_ / 8) {
    fillByColumn(r);
  }
  return id;
}

// A row with an eighth of the columns has its cells looked up by column from now on: 4 bytes a
// column cost at most 32 a cell, about what its slots in created_ cost, and a lookup no longer
// hashes or probes. Its entries in created_ stay behind, never looked up again.
void ChaseTableau::fillByColumn(std::uint32_t r) {
  by_column_of_[r] = static_cast<std::uint32_t>(by_column_.size());
  by_column_.push_back(std::make_unique<std::uint32_t[]>(columns_));
  std::uint32_t* cells = by_column_.back().get();
  std::fill(cells, cells + columns_, kNone);
  for (std::uint32_t id = row_start_[r]; id < row_start_[r + 1]; ++id) cells[column_[id]] = id;
  for (std::uint32_t id = created_head_[r]; id != kNone; id = created_next_[id - row_start_[k_]]) {
    cells[column_[id]] = id;
  }
}

bool ChaseTableau::isA(std::uint32_t r, std::uint32_t c) {
  const std::uint32_t id = findCell(r, c);
  return id != kNone && symbol_[find(id)] == 0;
}

void ChaseTableau::becomesA(std::uint32_t r) {
  if (--missing_[r] == 0 && !complete_) complete_ = r;
}

// Queues the steps equating rows r and s on the right sides of side g.
void ChaseTableau::push(std::uint32_t g, std::uint32_t r, std::uint32_t s) {
  // A step of a row that may complete goes before every other step.
  constexpr std::uint32_t kCandidateTier = std::uint32_t{1} << 31;
  const std::uint32_t tier = candidate_[r] || candidate_[s] ? kCandidateTier : 0;
  queue_.push(Step{queued_, tier | std::max(aCount(r), aCount(s)), sides_.Y.start[g], r, s});
  queued_ += sides_.Y[g].size();
}

// Fills out with the class roots of row r on side g's X; false when r lacks a cell there.
bool ChaseTableau::classesOn(std::uint32_t g, std::uint32_t r, std::vector<std::uint32_t>& out) {
  out.clear();
  for (const std::uint32_t x : sides_.X[g]) {
    const std::uint32_t id = findCell(r, x);
    if (id == kNone) return false;
    out.push_back(find(id));
  }
  return true;
}

std::uint64_t ChaseTableau::keyOf(std::uint32_t g, const std::vector<std::uint32_t>& classes,
                                  const TableKey& key) {
  std::uint64_t h = keyedMix(g + 1, key);
  for (const std::uint32_t id : classes) h = mixWord(h ^ id);
  return h;
}

// Whether row s still has the key of hash h on side g under key from, and if so its hash under
// key to; leaves its classes in other_buf_.
std::optional<std::uint64_t> ChaseTableau::rekeyed(std::uint32_t s, std::uint32_t g,
                                                   std::uint64_t h, const TableKey& from,
                                                   const TableKey& to) {
  if (!classesOn(g, s, other_buf_) || keyOf(g, other_buf_, from) != h) return std::nullopt;
  return from == to ? h : keyOf(g, other_buf_, to);
}

// Looks row r up under side g: a row with the same classes on X is equated with r on Y through
// the queue; otherwise r becomes the row of its key.
void ChaseTableau::rekey(std::uint32_t g, std::uint32_t r) {
  if (!classesOn(g, r, key_buf_)) return;
  const TableKey& key = keys_.key();
  const std::uint64_t h = keyOf(g, key_buf_, key);
  bool matched = false;
  keys_.forEach(h, [&](std::uint32_t s, std::uint32_t s_side) {
    if (s_side != g) return RowKeys::Next::kGo;  // another side's key, the same hash
    if (!rekeyed(s, g, h, key, key)) return RowKeys::Next::kErase;  // s has another key now
    if (other_buf_ != key_buf_) return RowKeys::Next::kGo;  // a different key, the same hash
    if (s != r) push(g, r, s);
    matched = true;
    return RowKeys::Next::kStop;
  });
  if (!matched) {
    keys_.insert(
        h, r, g,
        [&](std::uint32_t s, std::uint32_t s_side, std::uint64_t s_hash, const TableKey& from,
            const TableKey& to) { return rekeyed(s, s_side, s_hash, from, to); });
  }
}

// Equates the symbols of rows r and s in column c, for dependency dep.
void ChaseTableau::equate(std::uint32_t c, std::uint32_t r, std::uint32_t s, std::uint32_t dep) {
  const size_t before = cells();
  std::uint32_t u = find(cell(r, c));
  std::uint32_t v = find(cell(s, c));
  if (u == v) return;
  if (log_) log_(dep, r, s, c);
  if (classSize(u) < classSize(v)) std::swap(u, v);
  // A cell created just now is new to the key tables even when its class stays the root.
  const bool fresh_root = u >= before;
  // 1. "a" spreads to the cells of the other class.
  if (c < schema_ && (symbol_[u] == 0) != (symbol_[v] == 0)) {
    const std::uint32_t b = symbol_[u] == 0 ? v : u;
    for (std::uint32_t x = b;;) {
      becomesA(row_[x]);
      if ((x = next_[x]) == b) break;
    }
  }
  // 2. v's cells join u's class; only their rows have new keys.
  moved_.clear();
  if (fresh_root) moved_.push_back(row_[u]);
  for (std::uint32_t x = v;;) {
    moved_.push_back(row_[x]);
    if ((x = next_[x]) == v) break;
  }
  symbol_[u] = std::min(symbol_[u], symbol_[v]);
  join(u, v);
  std::swap(next_[u], next_[v]);
  for (const std::uint32_t m : moved_) rekeyMoved(m, c);
}

// Re-keys row m, whose cell in column c changed class, under each left side naming c that m
// holds, in ascending order of side.
void ChaseTableau::rekeyMoved(std::uint32_t m, std::uint32_t c) {
  sidesThrough(m, c, false);
  for (const std::uint32_t g : found_) rekey(g, m);
}

// Fills found_ with the sides through column c that row m may hold (LeftSides::through).
void ChaseTableau::sidesThrough(std::uint32_t m, std::uint32_t c, bool smallest_only) {
  sides_.through(
      c, has_[m], cell_count_[m], smallest_only,
      [&](auto fn) {
        for (std::uint32_t id = row_start_[m]; id < row_start_[m + 1]; ++id) fn(column_[id]);
        for (std::uint32_t id = created_head_[m]; id != kNone;
             id = created_next_[id - row_start_[k_]]) {
          fn(column_[id]);
        }
      },
      found_);
}

void ChaseTableau::equateHolders() {
  // The first holder, the key's row, takes over at once each "a" that another holder has on Y
  // (a step per column at most), so a row that meets the key later takes over every "a" of the
  // holders on Y in one step instead of waiting behind the queue. The steps equating the other
  // holders with it on Y are queued like any other: equating every holder at once would cost
  // holders x |Y| steps per side before the first queued step, most of them for rows that never
  // complete.
  // Each row finds the sides it holds from its own columns, each side once, from its smallest
  // column (sidesThrough): O(cells x min(cells of the row, sides of the column)), rather than
  // a scan of every side's holders through one column's class, sides x components.
  IdLists holders;  // per side, ascending
  {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> side_rows;  // (side, row), rows ascending
    for (std::uint32_t r = 0; r < k_; ++r) {
      for (std::uint32_t id = row_start_[r]; id < row_start_[r + 1]; ++id) {
        sidesThrough(r, column_[id], true);
        for (const std::uint32_t g : found_) {
          if (holdsAll(r, sides_.X[g])) side_rows.emplace_back(g, r);
        }
      }
    }
    holders = groupByKey(sides_.size(), side_rows);
  }
  // The first holder is the key's row before anything moves, so a later row meets the holder
  // that collects their "a" on Y.
  for (std::uint32_t g = 0; g < sides_.size(); ++g) {
    if (!holders[g].empty()) rekey(g, holders[g][0]);
  }
  for (std::uint32_t g = 0; g < sides_.size() && !complete_; ++g) {
    const std::span<const std::uint32_t> Y = sides_.Y[g];
    const std::span<const std::uint32_t> h = holders[g];
    if (h.size() < 2) continue;
    for (size_t j = 0; j < Y.size() && !complete_; ++j) {
      const std::uint32_t y = Y[j];
      if (y >= schema_ || isA(h[0], y)) continue;
      for (size_t i = 1; i < h.size(); ++i) {
        if (isA(h[i], y)) {
          equate(y, h[0], h[i], sides_.dep(g, j));
          break;
        }
      }
    }
    for (size_t i = 1; i < h.size(); ++i) push(g, h[0], h[i]);
  }
}

void ChaseTableau::equateEveryone() {
  for (size_t j = 0; j < sides_.everyone.size(); ++j) {
    for (std::uint32_t r = 1; r < k_ && !complete_; ++r) {
      equate(sides_.everyone[j], 0, r, sides_.everyone_dep[j]);
    }
  }
}

void ChaseTableau::run() {
  while (!queue_.empty() && !complete_) {
    Step s = queue_.top();
    queue_.pop();
    // The step of the next column comes right after this one unless the equation queued a step
    // that goes before it: it is then taken at once instead of through the queue.
    for (;;) {
      equate(sides_.Y.ids[s.at], s.r, s.s, sides_.Y_dep[s.at]);
      if (sides_.Y_last[s.at]) break;
      const Step next{s.order + 1, s.priority, s.at + 1, s.r, s.s};
      if (complete_ || (!queue_.empty() && next < queue_.top())) {
        queue_.push(next);
        break;
      }
      s = next;
    }
  }
}

}  // namespace dekompviz
