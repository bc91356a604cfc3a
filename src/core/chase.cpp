// chase: the textbook chase (tests/reference/chase_reference.cpp) writes the whole tableau and
// sweeps it:
//
//   T[r][c] = "a" if c in R_r, else b_r
//   repeat until a sweep changes nothing:
//     for each X -> Y, for each pair of rows r, s with T[r][X] == T[s][X]:
//       for each c in Y: rename T[s][c] and T[r][c] to one symbol everywhere in column c
//
// That costs components x attributes in memory before the first step, and a sweep over every
// pair of rows per dependency. Here instead, step by step (the numbers below):
//  1. the input comes in columns (chase_columns.h) from either form it takes;
//  2. the tableau (chase_tableau.h) keeps only the cells whose symbol is not their row's own,
//     each column a union-find over its cells, instead of writing T[r][c] for every cell;
//  3. the dependencies are grouped by left side (chase_sides.h), so that "for each X -> Y"
//     runs once per distinct X over the union of its right sides;
//  4. "for each pair of rows that agree on X" is a lookup by key: the rows holding all of X are
//     looked up first, and afterwards only a row whose cell in a column of X changed class is
//     looked up again (chase_row_keys.h), under the sides it may hold;
//  5. the empty left side equates every row at once;
//  6. the equations wait in a queue that grows the rows most likely to complete first, and the
//     chase stops at the first complete row instead of sweeping to the fixpoint; without a
//     full table, a join that the components alone show lossy (chase_candidates.h) takes no
//     step at all;
//  7. the result lists each row's cells whose symbol is not its own.
//
// Cost. L is the input's attribute occurrences, k the components, n the columns, C the cells
// the steps create (at most k x n), d the most distinct left sides that name one column, w the
// most cells of one row. Building is O(L log L) (names are interned in O(L) expected and only
// the n distinct ones sorted); markCandidates is at most kClosureTries + 1 closures of
// O(n + L). Finding the rows that hold each left side (step 4) is O(L min(w, d)) probes; the
// steps cost O(C log k min(w, d) |X|) (chase_tableau.h). A dependency with an empty left side
// equates all k rows at once. The worst case is the full tableau, C = k x n; which order the
// queue meets the rows in decides a lossless chase's cost, and in every family of the benchmark
// C stays within a small multiple of L.
//
// The hashed tables (the created cells, the pair index of the sides, the row keys) hash numbers
// that the input's shape chooses: which cells, rows and sides exist and how they are numbered.
// Each hashes under a key of its own that the input cannot see and redraws it when a probe runs
// long (keyed_table.h), so an input can make the tables large, which the memory budget guards,
// but cannot make their probes long. The one unkeyed hash, a row's signature of columns
// (chase_sides.h), only filters lookups: filling it costs failed lookups, not wrong answers.
#include "core/chase.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/chase_candidates.h"
#include "core/chase_columns.h"
#include "core/chase_sides.h"
#include "core/chase_tableau.h"
#include "core/progress.h"

namespace dekompviz {

namespace {

// 3. The distinct left sides, each with the union of its right sides; in's dependencies are
// given back.
void groupSides(ChaseTableau& T, ChaseColumns& in) {
  std::vector<std::uint32_t> holders(in.names.size());
  for (std::uint32_t c = 0; c < holders.size(); ++c) holders[c] = T.holders(c);
  T.setSides(groupLeftSides(in, holders));
}

// 7. The result. What only the steps used goes first: the result is the largest thing built
// after the tableau's peak, and should not add to it.
ChaseT result(ChaseTableau& T, ChaseColumns& in) {
  T.dropSteps();
  ChaseT result;
  result.teljes_sor = T.complete();
  result.sema_meret = in.schema;
  result.oszlopok.assign(in.names.begin(), in.names.end());
  result.nem_fedett.assign(result.oszlopok.begin() + static_cast<std::ptrdiff_t>(in.schema),
                           result.oszlopok.end());
  in = {};
  // The sparse table: each row's cells whose symbol is not its own, by column. sor_eleje counts
  // row r's cells at r + 1, then, summed, holds where each row starts; filling moves each start
  // to the next row's, and a shift puts them back.
  const size_t k = T.rows();
  result.sorok = k;
  std::vector<size_t>& start = result.sor_eleje;
  start.assign(k + 1, 0);
  T.forEachForeignCell([&](std::uint32_t r, std::uint32_t, std::uint32_t) { ++start[r + 1]; });
  for (size_t r = 0; r < k; ++r) start[r + 1] += start[r];
  result.cellak.resize(start[k]);
  T.forEachForeignCell([&](std::uint32_t r, std::uint32_t c, std::uint32_t sym) {
    result.cellak[start[r]++] = CellaT{c, sym};
  });
  for (size_t r = k; r > 0; --r) start[r] = start[r - 1];
  start[0] = 0;
  for (size_t r = 0; r < k; ++r) {
    std::sort(result.cellak.begin() + static_cast<std::ptrdiff_t>(start[r]),
              result.cellak.begin() + static_cast<std::ptrdiff_t>(start[r + 1]),
              [](const CellaT& a, const CellaT& b) { return a.oszlop < b.oszlop; });
  }
  return result;
}

ChaseT runChase(ChaseColumns in, bool teljes_tabla, ChaseNaploT* naplo) {
  EquationLog log;
  if (naplo != nullptr) {
    log = [naplo](std::uint32_t dep, std::uint32_t r, std::uint32_t s, std::uint32_t c) {
      naplo->feljegyez(ChaseLepesT{dep, r, s, c});
    };
  }
  // 2. The component cells: all "a", one class per column.
  ChaseTableau T(in, std::move(log));
  groupSides(T, in);
  // Only a full table needs the steps when no row can complete.
  std::vector<char> candidate(T.rows(), 0);
  const bool steps = markCandidates(T, candidate) || teljes_tabla;
  T.setCandidates(std::move(candidate));
  if (steps) {
    T.equateHolders();   // 4
    T.equateEveryone();  // 5
    T.run();             // 6
  }
  return result(T, in);
}

}  // namespace

ChaseT chase(const VagasokT& szetvagas, const FuggosegSetT& F, bool teljes_tabla,
             ChaseNaploT* naplo) {
  progress::begin(progress::Stage::kChase);
  return runChase(chaseColumns(szetvagas, F), teljes_tabla, naplo);
}

ChaseT chase(const CompactInput& input, bool teljes_tabla, ChaseNaploT* naplo) {
  progress::begin(progress::Stage::kChase);
  return runChase(chaseColumns(input), teljes_tabla, naplo);
}

size_t jel(const ChaseT& c, size_t r, size_t j) {
  const auto first = c.cellak.begin() + static_cast<std::ptrdiff_t>(c.sor_eleje[r]);
  const auto last = c.cellak.begin() + static_cast<std::ptrdiff_t>(c.sor_eleje[r + 1]);
  const auto it = std::lower_bound(
      first, last, j, [](const CellaT& cell, size_t col) { return cell.oszlop < col; });
  return it != last && it->oszlop == j ? it->jel : r + 1;
}

}  // namespace dekompviz
