// course_ids: the bridge between the course analyses, which count in ids (analysis/schema.h),
// and their definitions in course_reference.h, which take names: dependencies named again, and
// the definition's test of whether a list stays equivalent after one change, which every check
// of a minimal cover asks. Linked only into the tests and the fuzzers.
#ifndef DEKOMPVIZ_TESTS_REFERENCE_COURSE_IDS_H_
#define DEKOMPVIZ_TESTS_REFERENCE_COURSE_IDS_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/schema.h"
#include "core/types.h"

namespace dekompviz::course_ref {

// f, and each dependency of G in order, by the names of sema.
FuggosegT nevesen(const SemaT& sema, const IdFuggosegT& f);
FuggosegSetT nevesen(const SemaT& sema, const std::vector<IdFuggosegT>& G);

// Whether G stays equivalent when its dependency g is replaced by h, or without h left out.
// REQUIRES: g < G.size().
bool csereUtanIs(const SemaT& sema, const std::vector<IdFuggosegT>& G, size_t g,
                 const std::optional<IdFuggosegT>& h);

// The minimal cover of F over ids below n by the three steps of analysis/cover.h done literally,
// in the order that header fixes: closures by sweeps over the list, step 3 one dependency at a
// time against the list as it stands, so that the product's cover, shortcuts and all, can be
// compared with it dependency by dependency.
std::vector<IdFuggosegT> lepesenkentFedes(const std::vector<IdFuggosegT>& F, std::uint32_t n);

}  // namespace dekompviz::course_ref

#endif  // DEKOMPVIZ_TESTS_REFERENCE_COURSE_IDS_H_
