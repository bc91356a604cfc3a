// program: the error line goes out unbuffered through stderr, so that it is there even when
// the run ends at once.
#include "kit/program.h"

#include <iostream>
#include <optional>
#include <utility>

#include "kit/memory_budget.h"
#include "kit/program_messages.h"
#include "kit/progress_display.h"

namespace dekompviz {

int hibaval(std::string_view program, std::string_view message) {
  // Stopping the display joins its thread and erases its line before anything is printed, so the
  // error starts on a clean line.
  endProgressDisplay();
  std::cerr << program << ": " << message << '\n';
  return kHibaExit;
}

std::variant<size_t, std::string> memoryBudgetFrom(const std::optional<std::string>& option,
                                                   NyelvT nyelv) {
  const program::SzovegekT& sz = program::szovegek(nyelv);
  std::string hibas;
  std::optional<size_t> korlat = memoryBudgetFromEnvironment(&hibas);
  // This test comes before the option is looked at, so a malformed environment value is reported
  // even when an option was given too.
  if (!korlat && !hibas.empty()) {
    return kitolt(sz[program::Szoveg::kInvalidLimitEnv], {kMemoryLimitEnv, hibas});
  }
  if (option) {
    korlat = parseMemorySize(*option);
    if (!korlat) {
      // An empty option is shown as '' so that the message doesn't break off after its colon.
      return kitolt(sz[program::Szoveg::kInvalidLimit], {option->empty() ? "''" : *option});
    }
  }
  return korlat ? *korlat : defaultMemoryBudget();
}

namespace {

std::string noteFor(NyelvT nyelv, size_t budget) {
  const auto& sz = program::szovegek(nyelv);
  // The singular is for a budget of exactly 1.
  const std::string& unit =
      sz[budget == 1 ? program::Szoveg::kByteUnitOne : program::Szoveg::kByteUnit];
  return kitolt(sz[program::Szoveg::kLimitNote], {formatMemorySize(budget, unit)});
}

}  // namespace

std::string budgetNote(NyelvT nyelv) {
  if (!memoryBudgetExceeded()) return "";
  return noteFor(nyelv, memoryBudget());
}

// plain_ is declared before with_note_, so it is already built when with_note_ reads it; message
// has been moved from by then. The budget is set in the body, after both strings have their
// memory.
MemoryMessage::MemoryMessage(NyelvT nyelv, std::string message, size_t budget)
    : plain_(std::move(message)), with_note_(plain_ + " (" + noteFor(nyelv, budget) + ")") {
  setMemoryBudget(budget);
}

// Picks between two finished strings and allocates nothing. The view points into this object,
// which must outlive it.
std::string_view MemoryMessage::text() const {
  return memoryBudgetExceeded() ? with_note_ : plain_;
}

}  // namespace dekompviz
