// schema: the input of the course analyses with every attribute name numbered once, and the
// sets and dependencies over those numbers that the analyses compute with.
//
// The schema R is the union of the components and of every name a dependency mentions; F is the
// file's dependency list, in file order. Ids are 0 .. n-1 in ascending name order (unsigned
// bytes, as AttributumSetT sorts), so an ascending id list prints as an ascending name list and
// every order the analyses define by ids is the order by names.
// Cost: numbering sorts the distinct names once (n log n comparisons of names read already).
// Tested by tests/course_test.cpp.
#ifndef DEKOMPVIZ_ANALYSIS_SCHEMA_H_
#define DEKOMPVIZ_ANALYSIS_SCHEMA_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/compact_input.h"
#include "core/id_lists.h"
#include "core/types.h"

namespace dekompviz {

using IdSet = std::vector<AttrId>;  // ascending ids

// One dependency X -> Y over ids, both sides ascending.
struct IdFuggosegT {
  IdSet X;
  IdSet Y;

  bool operator==(const IdFuggosegT&) const = default;
};

struct SemaT {
  std::vector<std::string_view> nevek;  // id -> name, ascending; views into the read input
  std::vector<IdSet> vagasok;           // the components, in file order
  std::vector<IdFuggosegT> F;           // the dependencies, in file order
  std::uint32_t n = 0;                  // |R|
};

// The schema of in, whose names it views: in must outlive it.
SemaT semaOf(const CompactInput& in);

// The id of name, or none when name is not in R.
std::optional<AttrId> idOf(const SemaT& sema, std::string_view name);

// The dependencies of another file (a claim's), in its file order, over the ids of sema; or the
// first name they use, in file order, that is not in sema's R. in's components are not looked
// at. Each name is looked up once: O(|in's names| log n) plus its lists.
std::variant<std::vector<IdFuggosegT>, std::string_view> fuggosegekSemaban(const SemaT& sema,
                                                                           const CompactInput& in);

// The names of an id set.
AttributumSetT nevekOf(const SemaT& sema, const IdSet& ids);

// R itself: every id of sema.
IdSet teljesR(const SemaT& sema);

// The order every list of dependencies is printed in: by left side (fewer attributes first,
// then by names), then by right side the same way.
bool fuggosegKisebb(const IdFuggosegT& a, const IdFuggosegT& b);
// Sets by size, then by names: the order of keys and of components of a synthesis.
bool halmazKisebb(const IdSet& a, const IdSet& b);

// The left and right sides of F as id lists, as the closure engine takes them.
void toLists(const std::vector<IdFuggosegT>& F, IdLists& bal, IdLists& jobb);

// Ascending id set operations.
IdSet idUnio(const IdSet& a, const IdSet& b);
IdSet idKulonbseg(const IdSet& a, const IdSet& b);  // a minus b
bool idResze(const IdSet& a, const IdSet& b);       // a within b

}  // namespace dekompviz

#endif  // DEKOMPVIZ_ANALYSIS_SCHEMA_H_
