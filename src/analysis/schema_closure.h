// schema_closure: the questions the course analyses ask of closures, all answered by the core's
// closure engine (core/closure_engine.h) over one dependency list of a schema: the closure of X
// cut back to a set S that holds it, whether X is a superkey of S, and whether X determines one
// name. The engine stops as soon as all of S has joined, chooses bit masks or counters by the
// list's shape, and keeps what it computed for the start sets that come back (a key search and
// a projection ask about the same sets again and again).
// Cost: per question at most one closure, O(the merged list), plus |S| to list the target.
// Tested by tests/course_test.cpp.
#ifndef DEKOMPVIZ_ANALYSIS_SCHEMA_CLOSURE_H_
#define DEKOMPVIZ_ANALYSIS_SCHEMA_CLOSURE_H_

#include <cstdint>
#include <vector>

#include "analysis/schema.h"
#include "core/closure_engine.h"

namespace dekompviz {

class SchemaClosure {
 public:
  // Closures under F, over ids below n.
  SchemaClosure(const std::vector<IdFuggosegT>& F, std::uint32_t n);

  // (X)+ n S, ascending. REQUIRES: X within S, both ascending.
  IdSet within(const IdSet& X, const IdSet& S);
  // The names of S \ X that X determines, ascending. REQUIRES: as within.
  const std::vector<AttrId>& added(const IdSet& X, const IdSet& S);
  // Whether S lies within (X)+. REQUIRES: as within.
  bool superkey(const IdSet& X, const IdSet& S);
  // Whether a lies in (X)+. REQUIRES: X ascending.
  bool reaches(const IdSet& X, AttrId a);
  // Whether a is on a right side of the list: a name that is not lies in (X)+ only when in X.
  bool onRight(AttrId a) const { return on_right_[a] != 0; }

 private:
  ClosureEngine engine_;
  std::vector<AttrId> added_;
  std::vector<std::uint8_t> on_right_;  // per name below n
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_ANALYSIS_SCHEMA_CLOSURE_H_
