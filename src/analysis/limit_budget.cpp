// limit_budget: the pools of one run. See the header.
#include "analysis/limit_budget.h"

#include <cstdint>

namespace dekompviz {

namespace {

size_t scaled(size_t korlat, size_t per_set) {
  return korlat > SIZE_MAX / per_set ? SIZE_MAX : per_set * korlat;
}

}  // namespace

LimitBudget::LimitBudget(size_t korlat)
    : sets(korlat),
      names(scaled(korlat, kNamesPerSet)),
      cover_steps(scaled(korlat, kCoverSteps)),
      single_names(scaled(korlat, kNamesPerSet)) {}

bool budgetTake(size_t& pool, size_t n) {
  if (n > pool) return false;
  pool -= n;
  return true;
}

}  // namespace dekompviz
