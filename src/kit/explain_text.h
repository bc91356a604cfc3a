// explain_text: the report for people, in the language of the view. Sets print as {A, B}
// (empty: {}), names decoded for people (explain_names); components are numbered from 1 in
// input order and named by their input lines; dependencies come in file order with their line
// numbers. The verdicts always cover the whole file, whatever the view selects.
// Tested by tests/explain_e2e_test.cpp (exact bytes).
#ifndef DEKOMPVIZ_KIT_EXPLAIN_TEXT_H_
#define DEKOMPVIZ_KIT_EXPLAIN_TEXT_H_

#include <ostream>

#include "kit/explain_view.h"
#include "kit/source_file.h"

namespace dekompviz::explain {

// The most steps printed under one dependency; past it the trace says how many it leaves out.
constexpr size_t kNyomKorlat = 200;

// Writes the report of m as v asks: warnings first, the selected dependencies, the verdicts;
// with a trace the steps of every selected dependency, the chase's steps and, for a lossy
// join, the final tableau. f is the input m explains. REQUIRES: magyaraz(f.bemenet,
// v.nyommal). out is not flushed.
void kiirSzoveg(std::ostream& out, const ForrasT& f, const MagyarazatT& m, const NezetT& v);

}  // namespace dekompviz::explain

#endif  // DEKOMPVIZ_KIT_EXPLAIN_TEXT_H_
