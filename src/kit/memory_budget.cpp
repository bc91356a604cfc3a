// memory_budget: one counter for the process. The programs are single-threaded, but the
// counter is atomic so that a library thread cannot tear it.
#include "kit/memory_budget.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace dekompviz {

namespace {

// Starts at the largest size_t, so no limit binds until setMemoryBudget is called. Constant
// initialisation makes the counters usable by an operator new that runs before main.
std::atomic<size_t> g_budget{std::numeric_limits<size_t>::max()};
std::atomic<size_t> g_in_use{0};
// Sticky: set by either refusal below and never cleared.
std::atomic<bool> g_exceeded{false};

}  // namespace

std::optional<size_t> parseMemorySize(std::string_view text) {
  size_t value = 0;
  size_t i = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const size_t digit = static_cast<size_t>(text[i] - '0');
    // Tested before the multiplication, since a wrapped value would pass for a small valid size.
    if (value > (std::numeric_limits<size_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  if (i == 0) return std::nullopt;
  int shift = 0;
  // Exactly one character may follow the digits: "64k" gives 64 << 10 = 65536, while "64kB" is
  // refused.
  if (i + 1 == text.size()) {
    switch (text[i]) {
      case 'k':
      case 'K':
        shift = 10;
        break;
      case 'm':
      case 'M':
        shift = 20;
        break;
      case 'g':
      case 'G':
        shift = 30;
        break;
      default:
        return std::nullopt;
    }
  } else if (i != text.size()) {
    return std::nullopt;
  }
  if (value == 0 || value > (std::numeric_limits<size_t>::max() >> shift)) return std::nullopt;
  return value << shift;
}

size_t defaultMemoryBudget() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long page = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || page <= 0) return size_t{1} << 30;
  // Halved before multiplying, which keeps the product smaller; an odd page count rounds down.
  return static_cast<size_t>(pages) / 2 * static_cast<size_t>(page);
}

std::optional<size_t> memoryBudgetFromEnvironment(std::string* hibas) {
  const char* text = std::getenv(kMemoryLimitEnv);
  if (text == nullptr) return std::nullopt;
  const std::optional<size_t> bytes = parseMemorySize(text);
  if (!bytes) *hibas = text;
  return bytes;
}

void setMemoryBudget(size_t bytes) { g_budget = bytes; }
size_t memoryBudget() { return g_budget; }
size_t memoryInUse() { return g_in_use; }

bool fitsMemoryBudget(size_t bytes) {
  const size_t used = g_in_use;
  const size_t budget = g_budget;
  // A budget set below what is already held would make budget - used wrap to a huge number, so
  // used is compared first: 120 held of 100 fits nothing.
  const bool fits = used <= budget && bytes <= budget - used;
  if (!fits) g_exceeded = true;
  return fits;
}

bool memoryBudgetExceeded() { return g_exceeded; }

bool reserveMemory(size_t bytes) {
  // Adds first and checks after, so two threads cannot both pass on the same old total. A sum
  // below bytes means the counter wrapped; a refusal takes the addition back.
  const size_t used = g_in_use.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  if (used >= bytes && used <= g_budget) return true;
  g_in_use.fetch_sub(bytes, std::memory_order_relaxed);
  g_exceeded = true;
  return false;
}

// bytes must have been reserved before, or the unsigned counter wraps.
void releaseMemory(size_t bytes) { g_in_use.fetch_sub(bytes, std::memory_order_relaxed); }

std::string formatMemorySize(size_t bytes, std::string_view byte_unit) {
  const char* units[] = {"", "KiB", "MiB", "GiB", "TiB"};  // [0]: byte_unit
  double v = static_cast<double>(bytes);
  size_t u = 0;
  while (v >= 1024 && u + 1 < std::size(units)) {
    v /= 1024;
    ++u;
  }
  if (u == 0) return std::to_string(bytes) + " " + std::string(byte_unit);
  char buf[32];
  // 2048 gives "2 KiB", 1536 "1.5 KiB", and 11000 (10.74 KiB) "11 KiB".
  if (v >= 10 || v == static_cast<double>(static_cast<size_t>(v))) {
    std::snprintf(buf, sizeof buf, "%.0f %s", v, units[u]);
  } else {
    std::snprintf(buf, sizeof buf, "%.1f %s", v, units[u]);
  }
  return buf;
}

}  // namespace dekompviz
