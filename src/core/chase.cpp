// chase: the textbook chase (tests/reference/chase_reference.cpp) writes the whole tableau and
// sweeps it:
//
//   T[r][c] = "a" if c in R_r, else b_r
//   repeat until a sweep changes nothing:
//     for each X -> Y, for each pair of rows r, s with T[r][X] == T[s][X]:
//       for each c in Y: rename T[s][c] and T[r][c] to one symbol everywhere in column c
//
// That costs components x attributes in memory before the first step, and a sweep over every
// pair of rows per dependency. Here instead:
//  - a cell exists only where a row's symbol is not its own: the component's own attributes
//    (all "a" in one class per column) and the cells that a step equated. A row without a cell
//    in a column agrees there with nobody, so it cannot match any left side naming that column;
//  - each column is a union-find over its cells, the smaller class joining the larger; a class
//    knows its symbol ("a", or b of its smallest row) and lists its cells in a ring, so a
//    rename touches only the cells whose class changed;
//  - rows that agree on X are found by key, not by sorting rows: for each distinct left side X,
//    a table maps the classes a row has on X to one row having them (congruence closure). A
//    row's key changes only when its cell in a column of X moved to another class, and only the
//    cells of the smaller class move; each such row is looked up again and, if another row has
//    the same key, the two are equated on the union of the right sides of X;
//  - a cell move re-keys its row only for the left sides whose columns all fall within a
//    64-bit signature of the row's columns: most left sides naming a column are ones the row
//    does not hold, and the signature answers for them without a lookup. A row with fewer
//    cells than its column has left sides does not scan them: it pairs the column with each of
//    its own columns and looks the pair up in an index of the sides (a side of X = {c1 < c2 <
//    ...} is filed under (c, the smallest other column) for each c in X), so a column named by
//    thousands of left sides costs a narrow row a few probes;
//  - the steps wait in a queue: first the steps of rows that may still complete (the rows
//    whose component holds every column that markCandidates shows a complete row must hold),
//    then by how many "a" their rows already hold, most first, then by their earlier row; the
//    chase stops at the first row that becomes "a" in every schema column. Growing the most
//    complete row first finishes a lossless case such as a cycle of n components in about n
//    steps, where equating in input order would grow every row in step (n^2 cells); the rows
//    that may complete go first because the others can only help them (a chain of n
//    components that only its last row completes: n cells instead of n^2 / 2);
//  - without a full table, a join that the components alone show lossy (markCandidates) takes
//    no step at all: a lossy chase to its end can fill most of the tableau.
//
// Two front ends give the chase its columns, with the same result: from the sets of types.h,
// whose names it interns, and from the compact input that the tool reads into (compact_input.h),
// whose names are interned already and whose lists it sorts by name.
//
// Cost. L is the input's attribute occurrences, k the components, n the columns, C the cells
// the steps create (at most k x n), d the most distinct left sides that name one column, w the
// most cells of one row. Building is O(L log L) (names are interned in O(L) expected and only
// the n distinct ones sorted); markCandidates is at most kClosureTries + 1 passes of
// O(n + L log L). Finding the rows that hold each left side (step 4) is O(L min(w, d)) probes.
// A cell changes class O(log k) times (its class at least doubles each time), each time
// finding the left sides its row may hold in O(min(w, d)) probes and signature tests (a test
// reads X's columns until one is missing), and looking the row up (|X| lookups) under those
// the signature passes: O(C log k min(w, d) |X|) in all, plus the queue's O(log) per step. A
// dependency with an empty left side equates all k rows at once.
// The worst case is the full tableau, C = k x n: an input can make every row equal to every
// other in every column (a lossy decomposition whose lossiness the components do not show, or
// a lossless one whose complete row the queue reaches last); that is the structure the memory
// budget guards (a cell takes some 32 bytes with its table slots). Which order the queue
// meets the rows in still decides a lossless chase's cost; in every family of the benchmark C
// stays within a small multiple of L (bench/gen.py's chain0, a chain of n components
// {Ai, Ai+1} with Ai -> Ai+1 and Ai -> Ai+2 whose names sort against the chain, cost n^2 / 2
// cells while step 4 equated every holder at once; it costs 4n now).
#include "core/chase.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <limits>
#include <new>
#include <numeric>
#include <queue>
#include <span>
#include <string_view>

#include "core/compact_input.h"
#include "core/compiled.h"
#include "core/hash.h"
#include "core/name_table.h"

namespace dekompviz {

namespace {

constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

// A strong mix of a 64-bit word (splitmix64's finalizer): keys are our own cell and row
// numbers, but the tables must not cluster whatever shape the input gives them.
uint64_t mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// Ids found by a 64-bit key that the caller can read back from an id (a cell's row and column,
// a pair's entry): open addressing with linear probing in one flat array of ids, kept at most
// half full. A slot holds the id only, 4 bytes where (key, id) took 16, and a probe reads the
// key back through key_of. It is looked up on every key computation, where a node-based map's
// pointer chase per lookup was most of the chase's time.
class IdTable {
 public:
  template <typename KeyOf>
  uint32_t find(uint64_t key, KeyOf key_of) const {
    if (slots_.empty()) return kNone;
    for (size_t i = mix(key) & mask_;; i = (i + 1) & mask_) {
      if (slots_[i] == kNone) return kNone;
      if (key_of(slots_[i]) == key) return slots_[i];
    }
  }
  // REQUIRES: key_of(id) == key, and no id with that key is in the table.
  template <typename KeyOf>
  void insert(uint64_t key, uint32_t id, KeyOf key_of) {
    if (2 * (used_ + 1) > slots_.size()) grow(key_of);
    place(key, id);
    ++used_;
  }

 private:
  void place(uint64_t key, uint32_t id) {
    size_t i = mix(key) & mask_;
    while (slots_[i] != kNone) i = (i + 1) & mask_;
    slots_[i] = id;
  }
  template <typename KeyOf>
  void grow(KeyOf key_of) {
    std::vector<uint32_t> old(std::max<size_t>(16, 2 * slots_.size()), kNone);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    for (const uint32_t id : old) {
      if (id != kNone) place(key_of(id), id);
    }
  }
  std::vector<uint32_t> slots_;
  size_t mask_ = 0;
  size_t used_ = 0;
};

// Row keys: (hash of a side and a row's classes on its X) -> (row, side), open addressing with
// linear probing in one flat array, at most three quarters full counting the slots of erased
// entries, and half full after a rebuild: a third full after a rebuild cost a 34 MB table
// more on a cycle of 10^6 components, for probes about twice as short.
// Several entries may sit under one hash (a stale row, or a different key with the same hash):
// the caller walks them with forEach and decides. A row's entry goes stale when its classes on
// X change, and most stale entries are never met again, so a rebuild keeps only the entries
// that current(row, side, hash) confirms: the table holds about one entry per row and side it
// is keyed under, not one per re-keying (on a cycle, where rows are re-keyed several times
// each, the stale entries were most of the chase's memory).
class KeyTable {
 public:
  // Calls visit(row, side) for each entry under hash h until it returns kStop; kErase drops
  // that entry.
  enum class Next : uint8_t { kGo, kErase, kStop };
  template <typename Visit>
  void forEach(uint64_t h, Visit visit) {
    if (slots_.empty()) return;
    for (size_t i = h & mask_; slots_[i].row != kNone; i = (i + 1) & mask_) {
      if (slots_[i].row == kErased || slots_[i].hash != h) continue;
      const Next next = visit(slots_[i].row, slots_[i].side);
      if (next == Next::kStop) return;
      if (next == Next::kErase) {
        slots_[i].row = kErased;
        --live_;
      }
    }
  }
  template <typename Current>
  void insert(uint64_t h, uint32_t r, uint32_t g, Current current) {
    if (4 * (used_ + 1) > 3 * slots_.size()) rebuild(current);
    size_t i = h & mask_;
    while (slots_[i].row != kNone) i = (i + 1) & mask_;
    slots_[i] = Slot{h, r, g};
    ++used_;
    ++live_;
  }

 private:
  // Rows are numbered below the cells, and cells below kRoot.
  static constexpr uint32_t kErased = kNone - 1;
  struct Slot {
    uint64_t hash = 0;
    uint32_t row = kNone;
    uint32_t side = 0;
  };
  template <typename Current>
  void rebuild(Current current) {
    // The stale entries go first; then at most half full, so that the next rebuild waits for
    // at least half as many inserts as there are entries: O(1) amortized re-checks each.
    live_ = 0;
    for (Slot& e : slots_) {
      if (e.row == kNone || e.row == kErased) continue;
      if (current(e.row, e.side, e.hash)) {
        ++live_;
      } else {
        e.row = kErased;
      }
    }
    size_t want = 16;
    while (want < 2 * (live_ + 1)) want *= 2;
    std::vector<Slot> old(want);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    used_ = 0;
    for (const Slot& e : old) {
      if (e.row == kNone || e.row == kErased) continue;
      size_t i = e.hash & mask_;
      while (slots_[i].row != kNone) i = (i + 1) & mask_;
      slots_[i] = e;
      ++used_;
    }
  }
  std::vector<Slot> slots_;
  size_t mask_ = 0;
  size_t used_ = 0;  // live entries and erased slots
  size_t live_ = 0;
};

// A set of columns folded into 64 bits: a row whose signature lacks the bit of a left side's
// column lacks that column, and a key lookup for it would fail. Most lookups that a moved cell
// triggers are for left sides that the row does not hold; this answers them without touching
// the row's cells. 64 bits and not more: most rows hold a few cells, and a wide row scans the
// sides of a column only when it has more cells than the column has sides (sidesThrough), so a
// filled signature costs at most one failed lookup per side it would have rejected. 256 bits
// cost 24 bytes more a row and saved no measurable time on any family of the benchmark, wide
// included. A side's columns are tested one by one, rarest first, rather than folded into a
// signature of their own: that cost 32 bytes a side, and the test rarely reads past the first
// column.
struct Signature {
  uint64_t w = 0;
  static uint64_t bit(uint32_t c) { return uint64_t{1} << (mix(c) & 63); }
  void add(uint32_t c) { w |= bit(c); }
  bool mayHold(std::span<const uint32_t> X) const {
    return std::all_of(X.begin(), X.end(), [&](uint32_t c) { return (w & bit(c)) != 0; });
  }
};

// The distinct left sides: side g's columns X[g] and the union Y[g] of the right sides of its
// dependencies, each a list in one shared pool (a side in a vector of its own cost three heap
// blocks, about 170 bytes for a one-column side, most of a cycle's chase). Y_dep runs beside
// Y's pool: Y_dep[Y.start[g] + j] is the first dependency (in F's order) with this left side
// and Y[g][j] on its right, the one an explanation names for an equation in that column;
// Y_last[p] tells whether position p of Y's pool ends its list, so that a queued step can name
// its column by that position alone.
struct LeftSides {
  IdLists X;
  IdLists Y;
  std::vector<uint32_t> Y_dep;
  std::vector<bool> Y_last;

  size_t size() const { return X.size(); }
  uint32_t dep(uint32_t g, size_t j) const { return Y_dep[Y.start[g] + j]; }
};

// Steps waiting in the queue: equate rows r and s on the right sides of a side, from position
// at of the right sides' pool to the end of that side's list, one column per step. The entry
// stands for the step of column at only, with the order that step was given; popping it queues
// the step of column at + 1 with the next order, so the queue pops exactly what one entry per
// column would, in the same order, and holds one entry per pair of rows and side instead of one
// per column. 24 bytes: the queue is one of the chase's largest structures.
struct Step {
  uint64_t order;     // queue order among equal priorities and leads: older first
  uint32_t priority;  // the larger count of "a" of the two rows when the step was queued
  uint32_t at;
  uint32_t r;
  uint32_t s;
  // The earlier of the two rows: equally complete rows go in input order.
  uint32_t lead() const { return std::min(r, s); }
  bool operator<(const Step& o) const {
    if (priority != o.priority) return priority < o.priority;
    if (lead() != o.lead()) return lead() > o.lead();
    return order > o.order;
  }
};

struct Chaser {
  size_t k = 0;
  size_t schema = 0;
  // The component cells: row r's are nodes row_start[r] .. row_start[r + 1], ascending by column.
  std::vector<uint32_t> row_start;
  IdTable created;  // cells created by a step, by (row << 32 | column)
  // Per cell: link, next cell of the class ring, row, column, and at roots the class symbol (0
  // "a", else the smallest row + 1). A link is the union-find parent, or at a root kRoot | the
  // class size: a root has no parent and only a root needs a size, so one array holds both.
  static constexpr uint32_t kRoot = uint32_t{1} << 31;
  std::vector<uint32_t> link, next, row, column, symbol;
  std::vector<uint32_t> missing;  // per row: schema columns where it is not yet "a"
  std::vector<Signature> has;     // per row: the columns where it has a cell
  std::vector<char> candidate;    // per row: whether the components leave it a chance to complete
  ChaseNaploT* naplo = nullptr;
  std::optional<size_t> complete;

  LeftSides sides;
  IdLists sides_by_column;  // per column: the nonempty left sides naming it, ascending
  // The same sides found from a pair of columns, for rows with fewer cells than a column has
  // sides: the side of X = {c} (single_side[c]), and each side with two or more columns under
  // (c, the smallest other column of X) for every c in X, in pair_sides sorted by that pair,
  // pair_first giving the first entry of a pair.
  std::vector<uint32_t> single_side;
  std::vector<uint32_t> X_min;  // per side: its smallest column
  std::vector<std::pair<uint64_t, uint32_t>> pair_sides;
  IdTable pair_first;
  // Per row: its cell count; the cells created by steps, linked from created_head through
  // created_next (per created cell: cell row_start[k] + i's at i), so that a row's columns can
  // be listed.
  std::vector<uint32_t> cell_count, created_head, created_next;
  // Key of (side, classes on X) -> rows with it. Stale entries (a class that is no longer a
  // root) are dropped when met; a root never becomes a non-root's key again, so they never match.
  KeyTable keys;
  // On a deque: the queue grows by blocks, where a vector's doubling held the old and the new
  // array at once and up to twice the entries in use (synthesized 250,000: 100 MB at the peak
  // with a vector, 69 MB with a deque).
  std::priority_queue<Step, std::deque<Step>> queue;
  uint64_t queued = 0;
  std::vector<uint32_t> key_buf, other_buf, moved, found;

  size_t cells() const { return link.size(); }
  static bool isRoot(uint32_t l) { return (l & kRoot) != 0; }
  uint32_t classSize(uint32_t root) const { return link[root] & ~kRoot; }

  // Gives back what only the steps use; the cells, their classes and symbols stay.
  void dropSteps() {
    missing = {};
    has = {};
    candidate = {};
    sides = {};
    sides_by_column = {};
    single_side = {};
    X_min = {};
    pair_sides = {};
    pair_first = {};
    cell_count = {};
    created_head = {};
    created_next = {};
    created = {};
    keys = {};
    queue = {};
    key_buf = {};
    other_buf = {};
    moved = {};
    found = {};
  }

  // With path halving: each cell on the way links to its grandparent.
  uint32_t find(uint32_t x) {
    while (!isRoot(link[x])) {
      const uint32_t p = link[x];
      if (isRoot(link[p])) return p;
      link[x] = link[p];
      x = link[p];
    }
    return x;
  }

  // Joins root v's class to root u's.
  void join(uint32_t u, uint32_t v) {
    link[u] += classSize(v);
    link[v] = u;
  }

  uint32_t newCell(uint32_t r, uint32_t c, uint32_t sym) {
    // Cells are numbered in 31 bits, beside a link's root flag; the memory budget ends a run
    // long before.
    if (cells() >= kRoot) throw std::bad_alloc();
    const auto id = static_cast<uint32_t>(cells());
    link.push_back(kRoot | 1);
    next.push_back(id);
    row.push_back(r);
    column.push_back(c);
    symbol.push_back(sym);
    has[r].add(c);
    ++cell_count[r];
    return id;
  }

  auto cellKey() const {
    return [this](uint32_t id) { return uint64_t{row[id]} << 32 | column[id]; };
  }
  auto pairKey() const {
    return [this](uint32_t i) { return pair_sides[i].first; };
  }

  uint32_t findCell(uint32_t r, uint32_t c) const {
    const auto first = column.begin() + row_start[r];
    const auto last = column.begin() + row_start[r + 1];
    const auto it = std::lower_bound(first, last, c);
    if (it != last && *it == c) return static_cast<uint32_t>(it - column.begin());
    return created.find(uint64_t{r} << 32 | c, cellKey());
  }

  uint32_t cell(uint32_t r, uint32_t c) {
    const uint32_t found = findCell(r, c);
    if (found != kNone) return found;
    const uint32_t id = newCell(r, c, r + 1);
    created.insert(uint64_t{r} << 32 | c, id, cellKey());
    // Created cells follow the component cells, numbered in the order they are created.
    created_next.push_back(created_head[r]);
    created_head[r] = id;
    return id;
  }

  // Whether some row's component holds every column of cols.
  bool holdsAll(uint32_t r, std::span<const uint32_t> cols) const {
    return std::all_of(cols.begin(), cols.end(),
                       [&](uint32_t c) { return findCell(r, c) != kNone; });
  }
  bool someRowHolds(std::span<const uint32_t> cols) const {
    for (uint32_t r = 0; r < k; ++r) {
      if (holdsAll(r, cols)) return true;
    }
    return false;
  }

  bool isA(uint32_t r, uint32_t c) {
    const uint32_t id = findCell(r, c);
    return id != kNone && symbol[find(id)] == 0;
  }

  uint32_t aCount(uint32_t r) const { return static_cast<uint32_t>(schema - missing[r]); }

  // Queues the steps equating rows r and s on the right sides of side g.
  void push(uint32_t g, uint32_t r, uint32_t s) {
    // A step of a row that may complete goes before every other step.
    const uint32_t tier = candidate[r] || candidate[s] ? uint32_t{1} << 31 : 0;
    queue.push(Step{queued, tier | std::max(aCount(r), aCount(s)), sides.Y.start[g], r, s});
    queued += sides.Y[g].size();
  }

  // Fills out with the class roots of row r on side g's X; false when r lacks a cell there.
  bool classesOn(uint32_t g, uint32_t r, std::vector<uint32_t>& out) {
    out.clear();
    for (const uint32_t x : sides.X[g]) {
      const uint32_t id = findCell(r, x);
      if (id == kNone) return false;
      out.push_back(find(id));
    }
    return true;
  }

  uint64_t keyOf(uint32_t g, const std::vector<uint32_t>& classes) const {
    // From the process's key: the classes follow the input's shape, and the table must not
    // cluster whatever that shape is.
    uint64_t h = mix(kWordsKey ^ (g + 1));
    for (const uint32_t id : classes) h = mix(h ^ id);
    return h;
  }

  // Looks row r up under side g: a row with the same classes on X is equated with r on Y
  // through the queue; otherwise r becomes the row of its key.
  void rekey(uint32_t g, uint32_t r) {
    if (!classesOn(g, r, key_buf)) return;
    const uint64_t h = keyOf(g, key_buf);
    bool matched = false;
    keys.forEach(h, [&](uint32_t s, uint32_t s_side) {
      if (s_side != g) return KeyTable::Next::kGo;           // another side's key, the same hash
      if (!current(s, g, h)) return KeyTable::Next::kErase;  // stale: s has another key now
      if (other_buf != key_buf) return KeyTable::Next::kGo;  // a different key, the same hash
      if (s != r) {
        push(g, r, s);
      }
      matched = true;
      return KeyTable::Next::kStop;
    });
    if (!matched) {
      keys.insert(h, r, g, [&](uint32_t s, uint32_t s_side, uint64_t s_hash) {
        return current(s, s_side, s_hash);
      });
    }
  }

  // Whether row s still has the key of hash h on side g; leaves its classes in other_buf.
  bool current(uint32_t s, uint32_t g, uint64_t h) {
    return classesOn(g, s, other_buf) && keyOf(g, other_buf) == h;
  }

  void becomesA(uint32_t r) {
    if (--missing[r] == 0 && !complete) complete = r;
  }

  // Equates the symbols of rows r and s in column c, for dependency dep.
  void equate(uint32_t c, uint32_t r, uint32_t s, uint32_t dep) {
    const size_t before = cells();
    uint32_t u = find(cell(r, c));
    uint32_t v = find(cell(s, c));
    if (u == v) return;
    if (naplo != nullptr) naplo->feljegyez(ChaseLepesT{dep, r, s, c});
    if (classSize(u) < classSize(v)) std::swap(u, v);
    // A cell created just now is new to the key tables even when its class stays the root.
    const bool fresh_root = u >= before;
    // 1. "a" spreads to the cells of the other class.
    if (c < schema && (symbol[u] == 0) != (symbol[v] == 0)) {
      const uint32_t b = symbol[u] == 0 ? v : u;
      for (uint32_t x = b;;) {
        becomesA(row[x]);
        if ((x = next[x]) == b) break;
      }
    }
    // 2. v's cells join u's class; only their rows have new keys.
    moved.clear();
    if (fresh_root) moved.push_back(row[u]);
    for (uint32_t x = v;;) {
      moved.push_back(row[x]);
      if ((x = next[x]) == v) break;
    }
    symbol[u] = std::min(symbol[u], symbol[v]);
    join(u, v);
    std::swap(next[u], next[v]);
    for (const uint32_t m : moved) rekeyMoved(m, c);
  }

  // Re-keys row m, whose cell in column c changed class, under each left side naming c that m
  // holds, in ascending order of side.
  void rekeyMoved(uint32_t m, uint32_t c) {
    sidesThrough(m, c, false);
    for (const uint32_t g : found) rekey(g, m);
  }

  // Fills found, ascending, with the left sides naming column c whose columns all fall within
  // row m's signature (a superset of the sides m holds); with smallest_only, only those whose
  // smallest column is c. A row with fewer cells than c has sides finds them through its own
  // columns, pairing each with c: O(min(cells of m, sides of c)) probes.
  void sidesThrough(uint32_t m, uint32_t c, bool smallest_only) {
    found.clear();
    const Signature m_has = has[m];
    const std::span<const uint32_t> all = sides_by_column[c];
    if (cell_count[m] >= all.size()) {
      for (const uint32_t g : all) {
        if ((!smallest_only || X_min[g] == c) && m_has.mayHold(sides.X[g])) found.push_back(g);
      }
      return;
    }
    if (single_side[c] != kNone) found.push_back(single_side[c]);
    const auto pair = [&](uint32_t other) {
      // A side whose smallest column is c is filed under c and a larger column.
      if (other == c || (smallest_only && other < c)) return;
      const uint64_t key = uint64_t{c} << 32 | other;
      uint32_t i = pair_first.find(key, pairKey());
      if (i == kNone) return;
      for (; i < pair_sides.size() && pair_sides[i].first == key; ++i) {
        if (m_has.mayHold(sides.X[pair_sides[i].second])) found.push_back(pair_sides[i].second);
      }
    };
    for (uint32_t id = row_start[m]; id < row_start[m + 1]; ++id) pair(column[id]);
    for (uint32_t id = created_head[m]; id != kNone; id = created_next[id - row_start[k]]) {
      pair(column[id]);
    }
    // The order of the scan above, which decides the order of the steps queued.
    std::sort(found.begin(), found.end());
  }
};

// Whether some row may still complete, from what the components alone show; false proves the
// join lossy before any step. A row's cell stops being its own only through a dependency whose
// left side it shares with another row, and it can share only cells that stopped being its own,
// so its non-own cells, its "a" among them, lie within the closure of its component under F.
// Hence:
//  - the "a" of column y leaves the rows that hold y only through a dependency X -> y with X
//    within the closure of some holder's component. When X fits nowhere in the closure of the
//    union of the holders' components, y is closed: a complete row holds it. A column that no
//    right side names (a source) is closed without a closure;
//  - a complete row's component has a closure that covers the schema, so when y is closed and
//    the closure of its holders' union misses a schema column, no row can complete.
// The sources are taken first, then at most kClosureTries other columns: the ones that the
// fewest distinct left sides determine first (the fewer ways in, the likelier none fits), then
// the ones the fewest components hold (their closure is the smallest).
// Cost: O(n + L) per closure, L the input's attribute occurrences.
constexpr size_t kClosureTries = 8;

bool markCandidates(Chaser& T, const std::vector<uint32_t>& a_class,
                    const std::vector<uint32_t>& everyone) {
  const size_t n = T.sides_by_column.size();
  std::vector<uint32_t> on_right(n, 0);  // per column: the left sides that determine it
  for (const uint32_t y : T.sides.Y.ids) ++on_right[y];
  for (const uint32_t y : everyone) ++on_right[y];
  std::vector<uint32_t> closed, tries;
  for (uint32_t c = 0; c < T.schema; ++c) (on_right[c] ? tries : closed).push_back(c);
  if (!T.someRowHolds(closed)) return false;
  const size_t count = std::min(tries.size(), kClosureTries);
  std::partial_sort(tries.begin(), tries.begin() + static_cast<std::ptrdiff_t>(count), tries.end(),
                    [&](uint32_t a, uint32_t b) {
                      if (on_right[a] != on_right[b]) return on_right[a] < on_right[b];
                      return T.classSize(a_class[a]) != T.classSize(a_class[b])
                                 ? T.classSize(a_class[a]) < T.classSize(a_class[b])
                                 : a < b;
                    });
  // Counter closure: unmet[g] counts the columns of side g's X not yet in the closure.
  std::vector<char> in(n);
  std::vector<uint32_t> unmet(T.sides.size()), todo;
  for (size_t t = 0; t < count; ++t) {
    const uint32_t y = tries[t];
    std::fill(in.begin(), in.end(), 0);
    for (size_t g = 0; g < T.sides.size(); ++g) {
      unmet[g] = static_cast<uint32_t>(T.sides.X[g].size());
    }
    todo.clear();
    const auto add = [&](uint32_t c) {
      if (!in[c]) {
        in[c] = 1;
        todo.push_back(c);
      }
    };
    for (const uint32_t c : everyone) add(c);
    for (uint32_t x = a_class[y];;) {
      const uint32_t r = T.row[x];
      for (uint32_t id = T.row_start[r]; id < T.row_start[r + 1]; ++id) add(T.column[id]);
      if ((x = T.next[x]) == a_class[y]) break;
    }
    while (!todo.empty()) {
      const uint32_t c = todo.back();
      todo.pop_back();
      for (const uint32_t g : T.sides_by_column[c]) {
        if (--unmet[g] == 0) {
          for (const uint32_t z : T.sides.Y[g]) add(z);
        }
      }
    }
    bool leaves = std::find(everyone.begin(), everyone.end(), y) != everyone.end();
    for (size_t g = 0; g < T.sides.size() && !leaves; ++g) {
      const std::span<const uint32_t> Y = T.sides.Y[g];
      leaves = unmet[g] == 0 && std::find(Y.begin(), Y.end(), y) != Y.end();
    }
    if (leaves) continue;
    if (!std::all_of(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(T.schema),
                     [](char c) { return c != 0; })) {
      return false;
    }
    closed.push_back(y);
    if (!T.someRowHolds(closed)) return false;
  }
  for (uint32_t r = 0; r < T.k; ++r) T.candidate[r] = T.holdsAll(r, closed) ? 1 : 0;
  return true;
}

// The input in columns, as both front ends below give it: row r's columns, ascending, are
// component_cols[row_start[r] .. row_start[r + 1]); dependency d (in F's order) has its left
// side in xs[x_start[d] .. x_start[d + 1]) and its right side likewise in ys, each side's
// columns in the order of their names. Column j's name is names[j], a view of the caller's
// input: the result's copies are made after the tableau has given back what only the steps
// used, so that they do not add to the chase's peak.
struct Columns {
  std::vector<std::string_view> names;
  size_t schema = 0;  // the first schema columns are the components' names
  std::vector<uint32_t> component_cols, row_start{0};
  std::vector<uint32_t> xs, ys, x_start{0}, y_start{0};
};

ChaseT chaseColumns(Columns in, bool teljes_tabla, ChaseNaploT* naplo);

// The columns from the distinct names: the schema (the names of the components), then the
// names only dependencies name, each part sorted by name. Returns each name's column.
// Cost: O(n log n) comparisons of names.
std::vector<uint32_t> columnsOf(std::span<const std::string_view> names, size_t fedett,
                                Columns& in) {
  const size_t n = names.size();
  in.schema = fedett;
  std::vector<uint32_t> by_name(n);
  std::iota(by_name.begin(), by_name.end(), 0);
  const auto name_less = [&](uint32_t a, uint32_t b) { return names[a] < names[b]; };
  std::sort(by_name.begin(), by_name.begin() + static_cast<std::ptrdiff_t>(fedett), name_less);
  std::sort(by_name.begin() + static_cast<std::ptrdiff_t>(fedett), by_name.end(), name_less);
  std::vector<uint32_t> column_of_name(n);
  in.names.resize(n);
  for (uint32_t j = 0; j < n; ++j) {
    column_of_name[by_name[j]] = j;
    in.names[j] = names[by_name[j]];
  }
  return column_of_name;
}

}  // namespace

ChaseT chase(const VagasokT& szetvagas, const FuggosegSetT& F, bool teljes_tabla,
             ChaseNaploT* naplo) {
  // 1. The columns. Names are interned (views of the caller's strings) and only the distinct
  // ones sorted: O(L + n log n) string work instead of a binary search over the names per
  // occurrence. Each occurrence's name id is kept in input order (components, then each
  // dependency's left and right side) and mapped to its column once the columns are known: one
  // lookup per name. A component's names ascend, and so do their columns.
  Columns in;
  {  // the name table goes before the tableau grows
    NameTable names(NameTable::Storage::kView);
    for (const AttributumSetT& R : szetvagas) {
      for (const std::string& a : R) in.component_cols.push_back(names.intern(a));
      in.row_start.push_back(static_cast<uint32_t>(in.component_cols.size()));
    }
    const size_t fedett = names.size();
    for (const FuggosegT& f : F) {
      for (const std::string& a : f.left) in.xs.push_back(names.intern(a));
      for (const std::string& a : f.right) in.ys.push_back(names.intern(a));
      in.x_start.push_back(static_cast<uint32_t>(in.xs.size()));
      in.y_start.push_back(static_cast<uint32_t>(in.ys.size()));
    }
    const std::vector<uint32_t> column_of_name = columnsOf(names.names(), fedett, in);
    for (auto* ids : {&in.component_cols, &in.xs, &in.ys}) {
      for (uint32_t& id : *ids) id = column_of_name[id];
    }
  }
  return chaseColumns(std::move(in), teljes_tabla, naplo);
}

ChaseT chase(const CompactInput& input, bool teljes_tabla, ChaseNaploT* naplo) {
  // 1. The columns, from names interned already. A list of the compact input holds its names
  // in the line's order: each is sorted by name here, so that every side reads as it does from
  // the sets (two lines naming one left side in different orders name one side).
  Columns in;
  {  // the tables of ids go before the tableau grows
    const size_t ids = input.nevek.size();
    // Per id: 1 in a component, 2 only in dependencies; the ids of the names in use, schema first.
    std::vector<uint8_t> kind(ids, 0);
    for (const AttrId a : input.vagasok.ids) kind[a] = 1;
    for (const IdLists* lists : {&input.bal, &input.jobb}) {
      for (const AttrId a : lists->ids) kind[a] = kind[a] == 0 ? 2 : kind[a];
    }
    std::vector<AttrId> used;
    for (uint8_t want = 1; want <= 2; ++want) {
      for (AttrId a = 0; a < ids; ++a) {
        if (kind[a] == want) used.push_back(a);
      }
    }
    const size_t fedett = static_cast<size_t>(std::count(kind.begin(), kind.end(), 1));
    kind = {};
    std::vector<std::string_view> names(used.size());
    for (size_t i = 0; i < used.size(); ++i) names[i] = input.nevek[used[i]];
    std::vector<uint32_t> column_of_id(ids, kNone);
    {
      const std::vector<uint32_t> column_of_name = columnsOf(names, fedett, in);
      for (size_t i = 0; i < used.size(); ++i) column_of_id[used[i]] = column_of_name[i];
    }
    // A side's columns in the order of their names: by name rank, the order of all columns' names
    // merged (the schema's and the others' are each sorted already).
    std::vector<uint32_t> rank_of_column(in.names.size());
    {
      const auto schema_end = static_cast<uint32_t>(in.schema);
      uint32_t a = 0;
      uint32_t b = schema_end;
      for (uint32_t rank = 0; rank < rank_of_column.size(); ++rank) {
        const bool from_schema =
            b == rank_of_column.size() || (a < schema_end && in.names[a] < in.names[b]);
        rank_of_column[from_schema ? a++ : b++] = rank;
      }
    }
    const auto by_name = [&](uint32_t x, uint32_t y) {
      return rank_of_column[x] < rank_of_column[y];
    };
    for (size_t i = 0; i < input.vagasok.size(); ++i) {
      const size_t first = in.component_cols.size();
      for (const AttrId a : input.vagasok[i]) in.component_cols.push_back(column_of_id[a]);
      std::sort(in.component_cols.begin() + static_cast<std::ptrdiff_t>(first),
                in.component_cols.end());
      in.row_start.push_back(static_cast<uint32_t>(in.component_cols.size()));
    }
    // F's order is the file's, backwards.
    const auto side = [&](std::span<const AttrId> list, std::vector<uint32_t>& out,
                          std::vector<uint32_t>& start) {
      const size_t first = out.size();
      for (const AttrId a : list) out.push_back(column_of_id[a]);
      std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), by_name);
      start.push_back(static_cast<uint32_t>(out.size()));
    };
    for (size_t d = input.bal.size(); d-- > 0;) {
      side(input.bal[d], in.xs, in.x_start);
      side(input.jobb[d], in.ys, in.y_start);
    }
  }
  return chaseColumns(std::move(in), teljes_tabla, naplo);
}

namespace {

ChaseT chaseColumns(Columns in, bool teljes_tabla, ChaseNaploT* naplo) {
  const size_t n = in.names.size();
  std::vector<uint32_t>& component_cols = in.component_cols;
  const std::vector<uint32_t>& xs = in.xs;
  const std::vector<uint32_t>& ys = in.ys;
  const std::vector<uint32_t>& x_start = in.x_start;
  const std::vector<uint32_t>& y_start = in.y_start;
  const size_t dependencies = x_start.size() - 1;

  // 2. The component cells: all "a", one class per column.
  Chaser T;
  T.naplo = naplo;
  T.k = in.row_start.size() - 1;
  T.schema = in.schema;
  T.row_start.reserve(T.k + 1);
  T.has.resize(T.k);
  T.cell_count.assign(T.k, 0);
  T.created_head.assign(T.k, kNone);
  T.missing.reserve(T.k);
  std::vector<uint32_t> a_class(n, kNone);
  for (uint32_t r = 0, at = 0; r < T.k; ++r) {
    T.row_start.push_back(static_cast<uint32_t>(T.cells()));
    const uint32_t width = in.row_start[r + 1] - in.row_start[r];
    for (uint32_t i = 0; i < width; ++i) {
      const uint32_t c = component_cols[at++];
      const uint32_t id = T.newCell(r, c, 0);
      if (a_class[c] == kNone) {
        a_class[c] = id;
      } else {
        T.join(a_class[c], id);
        std::swap(T.next[id], T.next[a_class[c]]);
      }
    }
    T.missing.push_back(static_cast<uint32_t>(T.schema - width));
    if (T.missing.back() == 0 && !T.complete) T.complete = r;
  }
  T.row_start.push_back(static_cast<uint32_t>(T.cells()));
  component_cols = {};

  // 3. The distinct left sides, each with the union of its right sides, as (column, the
  // dependency's position in F) pairs.
  // The sides are grouped by sorting the dependencies by their column lists (xs, ys of step 1).
  // The groups come in the lexicographic order of the lists, and a group's dependencies in F's.
  const auto X_of = [&](uint32_t d) {
    return std::span<const uint32_t>(xs.data() + x_start[d], x_start[d + 1] - x_start[d]);
  };
  std::vector<uint32_t> by_left(dependencies);
  std::iota(by_left.begin(), by_left.end(), 0);
  std::stable_sort(by_left.begin(), by_left.end(), [&](uint32_t a, uint32_t b) {
    const auto Xa = X_of(a);
    const auto Xb = X_of(b);
    return std::lexicographical_compare(Xa.begin(), Xa.end(), Xb.begin(), Xb.end());
  });
  std::vector<std::pair<uint32_t, uint32_t>> column_sides;  // (column, side): sides_by_column
  std::vector<uint32_t> everyone;                           // right sides of the empty left side
  std::vector<uint32_t> everyone_dep;
  std::vector<std::pair<uint32_t, uint32_t>> YD;
  std::vector<uint32_t> X_rendezett;
  for (size_t first = 0, last = 0; first < by_left.size(); first = last) {
    const auto X_span = X_of(by_left[first]);
    YD.clear();
    // std::equal, not std::ranges::equal: the page's libc++ lacks the ranges algorithms.
    const auto same_X = [&](uint32_t d) {
      const auto X = X_of(d);
      return std::equal(X.begin(), X.end(), X_span.begin(), X_span.end());
    };
    for (last = first; last < by_left.size() && same_X(by_left[last]); ++last) {
      const uint32_t d = by_left[last];
      for (uint32_t i = y_start[d]; i < y_start[d + 1]; ++i) YD.emplace_back(ys[i], d);
    }
    const std::vector<uint32_t> X(X_span.begin(), X_span.end());
    // Sorted by column, then by position: the first pair of a column names its first dependency.
    std::sort(YD.begin(), YD.end());
    // Columns of X never need equating again: rows that agree on X agree there already. (X
    // follows the names' order and the uncovered columns follow the schema's: it need not be
    // sorted.)
    X_rendezett = X;
    std::sort(X_rendezett.begin(), X_rendezett.end());
    std::vector<uint32_t> Y_kint;
    std::vector<uint32_t> Y_dep;
    for (size_t i = 0; i < YD.size(); ++i) {
      if (i > 0 && YD[i].first == YD[i - 1].first) continue;
      if (std::binary_search(X_rendezett.begin(), X_rendezett.end(), YD[i].first)) continue;
      Y_kint.push_back(YD[i].first);
      Y_dep.push_back(YD[i].second);
    }
    if (Y_kint.empty()) continue;
    if (X.empty()) {
      everyone = std::move(Y_kint);
      everyone_dep = std::move(Y_dep);
      continue;
    }
    const auto g = static_cast<uint32_t>(T.sides.size());
    for (const uint32_t c : X) column_sides.emplace_back(c, g);
    // The column that the fewest components hold first: a row that lacks a cell in X most
    // likely lacks it there, and a key lookup stops at the first missing cell.
    std::vector<uint32_t> X_ritka = X;
    std::stable_sort(X_ritka.begin(), X_ritka.end(), [&](uint32_t a, uint32_t b) {
      const uint32_t na = a_class[a] == kNone ? 0 : T.classSize(a_class[a]);
      const uint32_t nb = a_class[b] == kNone ? 0 : T.classSize(a_class[b]);
      return na < nb;
    });
    T.sides.X.ids.insert(T.sides.X.ids.end(), X_ritka.begin(), X_ritka.end());
    T.sides.X.endList();
    T.sides.Y.ids.insert(T.sides.Y.ids.end(), Y_kint.begin(), Y_kint.end());
    T.sides.Y.endList();
    T.sides.Y_dep.insert(T.sides.Y_dep.end(), Y_dep.begin(), Y_dep.end());
    T.sides.Y_last.resize(T.sides.Y_dep.size());
    T.sides.Y_last.back() = true;
  }
  T.sides_by_column = groupByKey(n, column_sides);
  column_sides = {};
  by_left = {};
  // The dependencies' columns are in the sides now; the tableau grows from here.
  in.xs = {};
  in.ys = {};
  in.x_start = {};
  in.y_start = {};
  T.single_side.assign(n, kNone);
  for (uint32_t g = 0; g < T.sides.size(); ++g) {
    const std::span<const uint32_t> X = T.sides.X[g];
    // The smallest other column of c is the smallest of X, or the second smallest for c itself.
    uint32_t least = kNone;
    uint32_t second = kNone;
    for (const uint32_t c : X) {
      if (c < least) {
        second = least;
        least = c;
      } else if (c < second) {
        second = c;
      }
    }
    T.X_min.push_back(least);
    if (X.size() == 1) {
      T.single_side[X[0]] = g;
      continue;
    }
    for (const uint32_t c : X) {
      T.pair_sides.emplace_back(uint64_t{c} << 32 | (c == least ? second : least), g);
    }
  }
  std::sort(T.pair_sides.begin(), T.pair_sides.end());
  for (uint32_t i = 0; i < T.pair_sides.size(); ++i) {
    if (i == 0 || T.pair_sides[i].first != T.pair_sides[i - 1].first) {
      T.pair_first.insert(T.pair_sides[i].first, i, T.pairKey());
    }
  }

  // Only a full table needs the steps when no row can complete.
  T.candidate.assign(T.k, 0);
  const bool steps = markCandidates(T, a_class, everyone) || teljes_tabla;

  // 4. The rows whose component holds all of X (the holders): the first of them, the key's row,
  // takes over at once each "a" that another holder has on Y (a step per column at most), so a
  // row that meets the key later takes over every "a" of the holders on Y in one step instead of
  // waiting behind the queue. The steps equating the other holders with it on Y are queued like
  // any other: equating every holder at once cost holders x |Y| steps per side before the
  // first queued step, most of them for rows that never complete (1.27 million of them on a
  // synthesized schema of 250,000 dependencies that some 1,400 queued steps finish).
  // Each row finds the sides it holds from its own columns, each side once, from its smallest
  // column (sidesThrough): O(cells x min(cells of the row, sides of the column)), where a scan
  // of every side's holders through one column's class cost sides x components.
  IdLists holders;  // per side, ascending
  {
    std::vector<std::pair<uint32_t, uint32_t>> side_rows;  // (side, row), rows ascending
    for (uint32_t r = 0; steps && r < T.k; ++r) {
      for (uint32_t id = T.row_start[r]; id < T.row_start[r + 1]; ++id) {
        T.sidesThrough(r, T.column[id], true);
        for (const uint32_t g : T.found) {
          if (T.holdsAll(r, T.sides.X[g])) side_rows.emplace_back(g, r);
        }
      }
    }
    holders = groupByKey(T.sides.size(), side_rows);
  }
  // The first holder is the key's row before anything moves, so a later row meets the holder
  // that collects their "a" on Y.
  for (uint32_t g = 0; g < T.sides.size(); ++g) {
    if (!holders[g].empty()) T.rekey(g, holders[g][0]);
  }
  for (uint32_t g = 0; steps && g < T.sides.size() && !T.complete; ++g) {
    const std::span<const uint32_t> Y = T.sides.Y[g];
    const std::span<const uint32_t> h = holders[g];
    if (h.size() < 2) continue;
    for (size_t j = 0; j < Y.size() && !T.complete; ++j) {
      const uint32_t y = Y[j];
      if (y >= T.schema || T.isA(h[0], y)) continue;
      for (size_t i = 1; i < h.size(); ++i) {
        if (T.isA(h[i], y)) {
          T.equate(y, h[0], h[i], T.sides.dep(g, j));
          break;
        }
      }
    }
    for (size_t i = 1; i < h.size(); ++i) T.push(g, h[0], h[i]);
  }
  holders = {};
  // 5. Every row agrees with every other on the empty set: equate them all.
  for (size_t j = 0; j < everyone.size(); ++j) {
    for (uint32_t r = 1; steps && r < T.k && !T.complete; ++r) {
      T.equate(everyone[j], 0, r, everyone_dep[j]);
    }
  }
  // 6. The steps, the most complete rows first, until none is left or a row is complete.
  while (!T.queue.empty() && !T.complete) {
    const Step s = T.queue.top();
    T.queue.pop();
    if (!T.sides.Y_last[s.at]) T.queue.push(Step{s.order + 1, s.priority, s.at + 1, s.r, s.s});
    T.equate(T.sides.Y.ids[s.at], s.r, s.s, T.sides.Y_dep[s.at]);
  }
  // 7. The result. What only the steps used goes first: the result is the largest thing built
  // after the tableau's peak, and should not add to it.
  T.dropSteps();
  ChaseT result;
  result.teljes_sor = T.complete;
  result.sema_meret = in.schema;
  result.oszlopok.assign(in.names.begin(), in.names.end());
  for (size_t j = in.schema; j < n; ++j) {
    result.nem_fedett.insert(result.nem_fedett.end(), result.oszlopok[j]);
  }
  in = {};
  // The sparse table: each row's cells whose symbol is not its own, by column. sor_eleje counts
  // row r's cells at r + 1, then, summed, holds where each row starts; filling moves each start
  // to the next row's, and a shift puts them back.
  result.sorok = T.k;
  std::vector<size_t>& start = result.sor_eleje;
  start.assign(T.k + 1, 0);
  for (uint32_t id = 0; id < T.cells(); ++id) {
    if (T.symbol[T.find(id)] != T.row[id] + 1) ++start[T.row[id] + 1];
  }
  for (size_t r = 0; r < T.k; ++r) start[r + 1] += start[r];
  result.cellak.resize(start[T.k]);
  for (uint32_t id = 0; id < T.cells(); ++id) {
    const uint32_t sym = T.symbol[T.find(id)];
    if (sym != T.row[id] + 1) result.cellak[start[T.row[id]]++] = CellaT{T.column[id], sym};
  }
  for (size_t r = T.k; r > 0; --r) start[r] = start[r - 1];
  start[0] = 0;
  for (size_t r = 0; r < T.k; ++r) {
    std::sort(result.cellak.begin() + static_cast<std::ptrdiff_t>(start[r]),
              result.cellak.begin() + static_cast<std::ptrdiff_t>(start[r + 1]),
              [](const CellaT& a, const CellaT& b) { return a.oszlop < b.oszlop; });
  }
  return result;
}

}  // namespace

size_t jel(const ChaseT& c, size_t r, size_t j) {
  const auto first = c.cellak.begin() + static_cast<std::ptrdiff_t>(c.sor_eleje[r]);
  const auto last = c.cellak.begin() + static_cast<std::ptrdiff_t>(c.sor_eleje[r + 1]);
  const auto it = std::lower_bound(
      first, last, j, [](const CellaT& cell, size_t col) { return cell.oszlop < col; });
  return it != last && it->oszlop == j ? it->jel : r + 1;
}

}  // namespace dekompviz
