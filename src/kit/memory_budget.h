// memory_budget: a ceiling on the heap of a whole run, so that an input too large for the
// machine ends in a clear message instead of swapping the machine to a halt or being killed by
// the kernel. The programs link src/memory_counter.cpp, which routes every operator new through
// reserveMemory here: an allocation that would pass the budget throws std::bad_alloc before any
// memory is taken, and main reports it. Code that is about to build a structure whose size it
// can tell in advance (a printed tableau) asks fitsMemoryBudget first and stops before the
// first byte.
//
// The default budget is half the physical memory; DEKOMPVIZ_MEMORY_LIMIT (both programs) or
// --memory-limit (dekompviz-explain) sets another, as bytes with an optional K, M or G suffix.
// Without memory_counter.cpp (the tests, the fuzzers, sanitizer builds) nothing is counted and
// only the advance checks apply.
// Tested by tests/memory_budget_test.cpp and the end-to-end tests.
#ifndef DEKOMPVIZ_KIT_MEMORY_BUDGET_H_
#define DEKOMPVIZ_KIT_MEMORY_BUDGET_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dekompviz {

// The environment variable that sets the budget.
constexpr char kMemoryLimitEnv[] = "DEKOMPVIZ_MEMORY_LIMIT";

// "512M", "2G", "65536", "64k": bytes; nothing for text that is not a size, or zero.
std::optional<size_t> parseMemorySize(std::string_view text);

// Half the physical memory (1 GiB where the system does not say).
size_t defaultMemoryBudget();

// The budget from DEKOMPVIZ_MEMORY_LIMIT; nothing when it is unset. An unreadable value is an
// error the caller reports: *hibas is set to the text.
std::optional<size_t> memoryBudgetFromEnvironment(std::string* hibas);

void setMemoryBudget(size_t bytes);
size_t memoryBudget();

// Bytes held through operator new now (0 where nothing is counted).
size_t memoryInUse();

// Whether bytes more still fit in the budget, beside what is held now.
bool fitsMemoryBudget(size_t bytes);

// Whether a request was refused because of the budget (as opposed to the system running out).
bool memoryBudgetExceeded();

// Called by the counting operator new and delete: reserveMemory returns false, and remembers
// that the budget was hit, when bytes do not fit.
bool reserveMemory(size_t bytes);
void releaseMemory(size_t bytes);

// The budget for people: "512 MiB", "3.5 GiB", "640 KiB"; under 1 KiB the count and byte_unit
// ("512 bytes"), which the caller words in its language.
std::string formatMemorySize(size_t bytes, std::string_view byte_unit = "bytes");

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_MEMORY_BUDGET_H_
