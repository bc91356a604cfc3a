// explain_text: the report for people. Attribute lists print as the main tool prints them
// ("A,B,C,"), an empty one as "{}"; components are numbered from 1 in input order and named by
// their input lines; dependencies come in file order with their line numbers.
// Tested by tests/explain_e2e_test.cpp (exact bytes).
#ifndef DEKOMPVIZ_EXPLAIN_EXPLAIN_TEXT_H_
#define DEKOMPVIZ_EXPLAIN_EXPLAIN_TEXT_H_

#include <ostream>

#include "explain.h"

// Writes the report of m; with nyommal the steps of every dependency and, for a lossy join, the
// final tableau. REQUIRES: magyaraz(m, nyommal). out is not flushed.
void kiirSzoveg(std::ostream& out, const MagyarazatT& m, bool nyommal);

#endif  // DEKOMPVIZ_EXPLAIN_EXPLAIN_TEXT_H_
