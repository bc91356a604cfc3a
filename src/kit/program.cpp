// program: the error line goes out unbuffered through stderr, so that it is there even when
// the run ends at once.
#include "kit/program.h"

#include <iostream>
#include <optional>
#include <utility>

#include "kit/memory_budget.h"

namespace dekompviz {

int hibaval(std::string_view program, std::string_view message) {
  std::cerr << program << ": " << message << '\n';
  return kHibaExit;
}

std::variant<size_t, std::string> memoryBudgetFrom(const std::optional<std::string>& option) {
  std::string hibas;
  std::optional<size_t> korlat = memoryBudgetFromEnvironment(&hibas);
  if (!korlat && !hibas.empty()) {
    return "invalid memory limit in " + std::string(kMemoryLimitEnv) + ": " + hibas;
  }
  if (option) {
    korlat = parseMemorySize(*option);
    if (!korlat) return "invalid memory limit: " + (option->empty() ? "''" : *option);
  }
  return korlat ? *korlat : defaultMemoryBudget();
}

namespace {

std::string noteFor(size_t budget) {
  return "memory limit " + formatMemorySize(budget) + ", see --memory-limit";
}

}  // namespace

std::string budgetNote() {
  if (!memoryBudgetExceeded()) return "";
  return noteFor(memoryBudget());
}

MemoryMessage::MemoryMessage(std::string message, size_t budget)
    : plain_(std::move(message)), with_note_(plain_ + " (" + noteFor(budget) + ")") {
  setMemoryBudget(budget);
}

std::string_view MemoryMessage::text() const {
  return memoryBudgetExceeded() ? with_note_ : plain_;
}

}  // namespace dekompviz
