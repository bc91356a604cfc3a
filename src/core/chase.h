// chase: the lossless-join test of a decomposition, by the chase of its tableau.
// The tableau has one row per component and one column per attribute; a row holds the
// distinguished symbol "a" in the columns of its component and a symbol of its own elsewhere.
// Every dependency X -> Y equates, in the columns of Y, the symbols of rows that agree on X,
// until nothing changes. The join is lossless exactly when some row ends up distinguished in
// every column of the schema.
//
// The schema is the union of the components. An attribute that a dependency names but no
// component holds is "not covered": it gets a column in which no row is distinguished, so a
// dependency can still carry equalities through it (A -> Q, Q -> B with Q uncovered equates on
// B like A -> B), but the verdict looks at the schema's columns only.
//
// The result is sparse: a row lists only the cells whose symbol is not its own, so a tableau of
// a million components costs what its equated cells cost, not components x attributes.
// The plain dense chase is tests/reference/chase_reference.h.
// Tested by tests/chase_test.cpp.
#ifndef DEKOMPVIZ_CORE_CHASE_H_
#define DEKOMPVIZ_CORE_CHASE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace dekompviz {

// One cell of a row whose symbol is not the row's own: its column and its symbol (0 is the
// distinguished "a"; s > 0 is "b" of row s, numbered from 1).
struct CellaT {
  uint32_t oszlop = 0;
  uint32_t jel = 0;
};

// The outcome of the chase.
struct ChaseT {
  // The columns: the schema (every attribute of some component) in ascending order, followed
  // by the attributes that only dependencies name, in ascending order. Views of the names of
  // the input that chase was given, which must outlive the result: a name as long as the file
  // is not held a second time for the tableau.
  std::vector<std::string_view> oszlopok;
  size_t sema_meret = 0;  // the first sema_meret columns are the schema
  // The columns after the schema, ascending as in a set: views like oszlopok.
  std::vector<std::string_view> nem_fedett;
  size_t sorok = 0;  // the rows: one per component, in input order
  // Row r's cells are cellak[sor_eleje[r] .. sor_eleje[r + 1]), ascending by column; every
  // other cell of row r holds the row's own symbol r + 1. A symbol names the smallest row
  // among the rows equated with it in that column, or "a". When the join is lossless the chase
  // stops at the first row that became distinguished everywhere, so the table is the one at
  // that moment; when it is lossy the table is the final one.
  std::vector<size_t> sor_eleje;
  std::vector<CellaT> cellak;
  // A row (index from 0) that is distinguished in every schema column; none when lossy. With no
  // components there is no row, so the join is lossy; with only empty components every row
  // qualifies vacuously.
  std::optional<size_t> teljes_sor;

  bool vesztesegmentes() const { return teljes_sor.has_value(); }
};

// One equation of the chase: applying dependency fuggoseg (its position in F's traversal
// order, from 0), rows sor1 and sor2 (from 0) agreed on its left side, and their symbols in
// column oszlop (an index into ChaseT::oszlopok) became one.
struct ChaseLepesT {
  size_t fuggoseg = 0;
  size_t sor1 = 0;
  size_t sor2 = 0;
  size_t oszlop = 0;
};

// The equations of a chase, in the order they were made, for an explanation: at most korlat of
// them are kept, the rest only counted, so that a record never outgrows its bound.
struct ChaseNaploT {
  size_t korlat = 0;
  std::vector<ChaseLepesT> lepesek;
  size_t kihagyott = 0;

  void feljegyez(const ChaseLepesT& l) {
    if (lepesek.size() < korlat) {
      lepesek.push_back(l);
    } else {
      ++kihagyott;
    }
  }
};

// Runs the chase of szetvagas under F. Neither argument changes. With naplo, every equation
// that joined two symbols is recorded there, naming the first dependency (in F's order) with
// that left side and that column on its right side.
// Without teljes_tabla the chase may stop as soon as the verdict is certain: a row's cells stop
// being its own only within the closure of its component under F, so a column whose "a" cannot
// leave the components that hold it (a column no right side names, or one whose dependencies'
// left sides fit in no holder's closure) must be held by the complete row, and that row's
// component must determine the schema. When the components show that no row meets this, the
// join is lossy before any step, and the table is then the starting one. With teljes_tabla a
// lossy table is the final one.
// Throws std::bad_alloc when the equated cells do not fit in memory. REQUIRES: szetvagas and F
// outlive the result, whose columns view their names.
ChaseT chase(const VagasokT& szetvagas, const FuggosegSetT& F, bool teljes_tabla = true,
             ChaseNaploT* naplo = nullptr);

struct CompactInput;
// chase on the compact form of a file (compact_input.h), with the same result as on the sets
// that it stands for (toSets): no name is copied or hashed again. REQUIRES: input outlives the
// result.
ChaseT chase(const CompactInput& input, bool teljes_tabla = true, ChaseNaploT* naplo = nullptr);

// The symbol of row r in column j: 0 for "a", s > 0 for "b" of row s.
// REQUIRES: r < c.sorok and j < c.oszlopok.size().
size_t jel(const ChaseT& c, size_t r, size_t j);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_CHASE_H_
