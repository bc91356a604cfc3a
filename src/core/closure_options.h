// closure_options: the testing seam of the closure engine. The engine picks its representation
// (bit masks or counters) and sizes its caches from the input; tests and the differential
// fuzzer force each choice through these options, so that every way is checked against the
// plain reference on the same inputs. Nothing a program runs passes them: the public
// contracts (preservation.h) take none, and the overloads that do are declared in
// preservation_testing.h.
#ifndef DEKOMPVIZ_CORE_CLOSURE_OPTIONS_H_
#define DEKOMPVIZ_CORE_CLOSURE_OPTIONS_H_

#include <cstddef>

namespace dekompviz {

enum class ClosureMode {
  kAuto,      // masks where the input has few attributes and the masks cost little memory
  kMasks,     // masks wherever they fit (up to 1024 attributes), counters beyond
  kCounters,  // counters always
};

struct ClosureOptions {
  ClosureMode mode = ClosureMode::kAuto;
  // Words (ids or mask words) the cache may hold; 0 sizes it by the input.
  size_t cache_budget = 0;
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_CLOSURE_OPTIONS_H_
