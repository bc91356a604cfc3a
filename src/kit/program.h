// program: what the companion programs share around their work: the exit status and the one
// line of an error, and the memory budget taken from the command line or the environment,
// with what it says when it ran out. An error is one line on standard error, "program:
// message", and nothing on standard output after it.
// Tested end to end by tests/explain_e2e_test.cpp and tests/course_e2e_test.cpp.
#ifndef DEKOMPVIZ_KIT_PROGRAM_H_
#define DEKOMPVIZ_KIT_PROGRAM_H_

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "kit/language.h"

namespace dekompviz {

// The exit status of every error of a companion program.
constexpr int kHibaExit = 2;

// Writes "program: message" and a line end to standard error; returns kHibaExit.
int hibaval(std::string_view program, std::string_view message);

// The budget from option (--memory-limit) when it was given, else from DEKOMPVIZ_MEMORY_LIMIT
// when it is set and not empty, else half the physical memory; or the message for a value that
// is not a size (an empty option included), in nyelv.
std::variant<size_t, std::string> memoryBudgetFrom(const std::optional<std::string>& option,
                                                   NyelvT nyelv);

// "memory limit 64 MiB, see --memory-limit" in nyelv when the budget is what refused memory;
// empty when the system did.
std::string budgetNote(NyelvT nyelv);

// The message for a run that ran out of memory, in both of its forms, made before the budget
// holds: when the budget is what ended the run, there may be no room left to make it, and a
// handler that allocates would throw again. Constructing it sets the budget, last.
class MemoryMessage {
 public:
  // message: the message without a note, in nyelv; budget: the budget it sets.
  MemoryMessage(NyelvT nyelv, std::string message, size_t budget);

  // The message, with the note of the budget when the budget is what refused memory.
  std::string_view text() const;

 private:
  std::string plain_;
  std::string with_note_;
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_PROGRAM_H_
