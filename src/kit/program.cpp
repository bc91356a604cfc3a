// program: the error line goes out unbuffered through stderr, so that it is there even when
// the run ends at once.
#include "kit/program.h"

#include <iostream>

#include "kit/memory_budget.h"

namespace dekompviz {

int hibaval(std::string_view program, std::string_view message) {
  std::cerr << program << ": " << message << '\n';
  return kHibaExit;
}

std::optional<std::string> setMemoryBudgetFrom(const std::string& option) {
  std::string hibas;
  std::optional<size_t> korlat = memoryBudgetFromEnvironment(&hibas);
  if (!korlat && !hibas.empty()) {
    return "invalid memory limit in " + std::string(kMemoryLimitEnv) + ": " + hibas;
  }
  if (!option.empty()) {
    korlat = parseMemorySize(option);
    if (!korlat) return "invalid memory limit: " + option;
  }
  setMemoryBudget(korlat ? *korlat : defaultMemoryBudget());
  return std::nullopt;
}

std::string budgetNote() {
  if (!memoryBudgetExceeded()) return "";
  return "memory limit " + formatMemorySize(memoryBudget()) + ", see --memory-limit";
}

}  // namespace dekompviz
