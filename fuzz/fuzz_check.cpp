// fuzz_check: see fuzz_check.h.
#include "fuzz_check.h"

#include <cstdio>
#include <cstdlib>

namespace dekompviz {

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "broken check: %s\n", what);
    std::abort();
  }
}

}  // namespace dekompviz
