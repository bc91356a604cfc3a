// chase_reference: the chase of a decomposition's tableau exactly as the textbook writes it by
// hand: the whole tableau, every dependency against every pair of rows, sweep after sweep until
// one changes nothing. Linked only into the tests and the fuzzers; src/chase.cpp is checked
// against it.
#ifndef DEKOMPVIZ_TESTS_REFERENCE_CHASE_REFERENCE_H_
#define DEKOMPVIZ_TESTS_REFERENCE_CHASE_REFERENCE_H_

#include <string>
#include <vector>

#include "core/types.h"

namespace dekompviz {

namespace literal {

// The final tableau.
struct TablaT {
  // The schema (the components' attributes) ascending, then the attributes that only
  // dependencies name, ascending.
  std::vector<std::string> oszlopok;
  size_t sema_meret = 0;
  // tabla[r][j]: 0 for "a", s > 0 for "b" of row s (from 1): the smallest row among the rows
  // equated in that column.
  std::vector<std::vector<size_t>> tabla;
  // Whether some row is "a" in every schema column.
  bool vesztesegmentes = false;
};

// Chases szetvagas under F to the end; never stops early. Cost: sweeps x |F| x k^2 x |X|.
TablaT chase(const VagasokT& szetvagas, const FuggosegSetT& F);

}  // namespace literal

}  // namespace dekompviz

#endif  // DEKOMPVIZ_TESTS_REFERENCE_CHASE_REFERENCE_H_
