// explain_dot: the decomposition as a Graphviz graph for `dot -Tsvg`. Each component is a
// cluster holding a node for each of its attributes (an attribute in two components appears in
// both); an attribute that no component holds is a dashed node outside every cluster. Each
// dependency is a small node labelled with its input line, with an edge from each attribute of
// its left side and an edge to each attribute of its right side: for a dependency that holds
// inside a component, the attribute nodes of that component; otherwise the node in the first
// component that holds the attribute. A lost dependency and its edges are red.
// Tested by tests/explain_e2e_test.cpp (through dot itself when it is installed).
#ifndef DEKOMPVIZ_EXPLAIN_EXPLAIN_DOT_H_
#define DEKOMPVIZ_EXPLAIN_EXPLAIN_DOT_H_

#include <ostream>
#include <string>
#include <string_view>

#include "explain.h"

// nev as the inside of a DOT string: '"' and '\' escaped; a byte that is not valid UTF-8 (or a
// control byte) shows as the text \xNN. Graphviz reads its input as UTF-8.
std::string dotCimke(std::string_view nev);

// Writes the graph for m, followed by '\n'. out is not flushed. REQUIRES: magyaraz(m, false).
void kiirDot(std::ostream& out, const MagyarazatT& m);

#endif  // DEKOMPVIZ_EXPLAIN_EXPLAIN_DOT_H_
