// explain_dot: the decomposition as a Graphviz picture that teaches, for `dot -Tsvg`.
//  - Each component is a cluster titled "R1: A, B, C", in input order, holding a node for each
//    of its attributes; the copies of one attribute in different components are joined by light
//    undirected edges. An attribute that no component holds is a dashed node of its own.
//  - Each dependency is a box labelled with itself ("A, B -> C" with a real arrow): inside the
//    cluster of a component that holds it whole; otherwise outside, drawn from the copies in a
//    component that holds its left side (or, when none does, from a left-side node of its own).
//    A derived dependency also shows its path: in each step's cluster, a dashed edge from a
//    name of Z n R to each name the step added, labelled "1: A -> D" for its first step. Lost
//    dependencies are red.
//  - A title with the file name and both verdicts, and a legend.
// Names are shown as the text output shows them (megjelenit), and shortened with an ellipsis
// past kDotNevMax bytes (a label past 16 KB stops Graphviz); node identifiers are generated,
// so they stay unique whatever the names.
// Cost: linear in the input, but for finding a component that holds a left side: at most
// kForrasKeret candidates per dependency, from the components of its rarest name.
// Tested by tests/explain_e2e_test.cpp (rendered by dot itself where it is installed).
#ifndef DEKOMPVIZ_KIT_EXPLAIN_DOT_H_
#define DEKOMPVIZ_KIT_EXPLAIN_DOT_H_

#include <ostream>
#include <string>
#include <string_view>

#include "kit/dot_writer.h"
#include "kit/explain_view.h"

namespace dekompviz::explain {

// How many components holding the rarest name of a left side are tried before the dependency
// gets a left-side node of its own.
constexpr size_t kForrasKeret = 64;

// Writes the graph for m as v selects, followed by '\n'; input_nev names the file in the
// title. out is not flushed. REQUIRES: m = magyaraz(..., true): the path is drawn from the
// trace.
void kiirDot(std::ostream& out, const MagyarazatT& m, const std::string& input_nev,
             const NezetT& v);

// The summary picture's bounds: the components shown (besides those a lost dependency starts
// from), the lost dependencies shown, and the longest label of a component or a left side.
constexpr size_t kOsszegzoKomponensMax = 30;
constexpr size_t kOsszegzoElveszettMax = 40;
constexpr size_t kOsszegzoCimkeMax = 240;
constexpr size_t kOsszegzoSor = 60;  // the bytes of a label's line, about

// Writes the summary picture of m, for an input too large for kiirDot's: a column of the first
// kOsszegzoKomponensMax components, each one box labelled "R1: A, B, C", and beside it the
// first kOsszegzoElveszettMax lost dependencies in red, each joined to a component that holds
// its left side (that component is shown too) or to a node of its own left side. What is left
// out is counted in a dashed box. The title is kiirDot's, with a legend of the lost ones only
// (none when nothing is lost);
// followed by '\n'; out is not flushed. m needs no trace (magyaraz(..., false)).
// Cost: at most about a hundred nodes, so Graphviz lays it out in bounded time, whatever the
// input; writing it is linear in the input (the index of names' components).
void kiirOsszegzoDot(std::ostream& out, const MagyarazatT& m, const std::string& input_nev,
                     NyelvT nyelv);

}  // namespace dekompviz::explain

#endif  // DEKOMPVIZ_KIT_EXPLAIN_DOT_H_
