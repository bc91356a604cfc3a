// course_ids: see the header.
#include "course_ids.h"

#include "course_reference.h"

namespace dekompviz::course_ref {

FuggosegT nevesen(const SemaT& sema, const IdFuggosegT& f) {
  return {nevekOf(sema, f.X), nevekOf(sema, f.Y)};
}

FuggosegSetT nevesen(const SemaT& sema, const std::vector<IdFuggosegT>& G) {
  FuggosegSetT out;
  for (const IdFuggosegT& g : G) out.push_back(nevesen(sema, g));
  return out;
}

bool csereUtanIs(const SemaT& sema, const std::vector<IdFuggosegT>& G, size_t g,
                 const std::optional<IdFuggosegT>& h) {
  // The change is made on a copy that keeps G's order, so g means the same place in both lists and
  // G stays the yardstick.
  std::vector<IdFuggosegT> masik = G;
  if (h) {
    masik[g] = *h;
  } else {
    // Leaving out A -> C from A -> B, B -> C, A -> C gives true, since the other two still imply
    // it.
    masik.erase(masik.begin() + static_cast<std::ptrdiff_t>(g));
  }
  return ekvivalens(nevesen(sema, G), nevesen(sema, masik));
}

}  // namespace dekompviz::course_ref
