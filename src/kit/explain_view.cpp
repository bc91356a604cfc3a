// explain_view: a selection is a list of indices, so every document walks it the same way.
#include "kit/explain_view.h"

namespace dekompviz::explain {

std::vector<size_t> kivalaszt(const ForrasT& f, const MagyarazatT& m, bool csak_elveszett,
                              std::optional<size_t> sor) {
  std::vector<size_t> ki;
  for (size_t i = 0; i < m.fuggosegek.size(); ++i) {
    if (csak_elveszett && m.megorzes[i].megorzott) continue;
    if (sor && f.fuggoseg_sorok[i] != *sor) continue;
    ki.push_back(i);
  }
  return ki;
}

}  // namespace dekompviz::explain
