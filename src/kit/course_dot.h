// course_dot: pictures for Graphviz. The dependency graph (one node per attribute, a small dot
// per dependency with edges from its left side and to its right side) shows a closure (its
// names filled), the minimal cover, and the keys (prime attributes filled, the keys in the
// title); a synthesis is one box per component, the added key component dashed, and one node
// per name that two or more components share, joined to each component that holds it.
// Names are shown and shortened as in every picture (dot_writer.h), so any name is safe.
// Cost: linear in the graph, and for a synthesis in the sum of its components' sizes.
// Tested by tests/course_e2e_test.cpp (rendered by dot where it is installed).
#ifndef DEKOMPVIZ_KIT_COURSE_DOT_H_
#define DEKOMPVIZ_KIT_COURSE_DOT_H_

#include <ostream>

#include "analysis/course_report.h"

namespace dekompviz::course {

// REQUIRES: j holds exactly one of: a closure, a cover, keys, one synthesis.
void kiirDot(std::ostream& out, const JelentesT& j);

}  // namespace dekompviz::course

#endif  // DEKOMPVIZ_KIT_COURSE_DOT_H_
