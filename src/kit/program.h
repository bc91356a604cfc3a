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

namespace dekompviz {

// The exit status of every error of a companion program.
constexpr int kHibaExit = 2;

// Writes "program: message" and a line end to standard error; returns kHibaExit.
int hibaval(std::string_view program, std::string_view message);

// Sets the budget of memory_budget.h from option (--memory-limit) when it is not empty, else
// from DEKOMPVIZ_MEMORY_LIMIT, else to half the physical memory. Returns the message for a
// value that is not a size.
std::optional<std::string> setMemoryBudgetFrom(const std::string& option);

// "memory limit 64 MiB, see --memory-limit" when the budget is what refused memory; empty
// when the system did.
std::string budgetNote();

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_PROGRAM_H_
