// preservation_testing: the preservation test with the closure engine's choices forced
// (closure_options.h), for the tests and the differential fuzzer, which check every way of
// computing closures against the plain reference. Each overload gives the result of its
// namesake in preservation.h; options change only how it is computed.
#ifndef DEKOMPVIZ_CORE_PRESERVATION_TESTING_H_
#define DEKOMPVIZ_CORE_PRESERVATION_TESTING_H_

#include <string>
#include <vector>

#include "core/closure_options.h"
#include "core/compiled.h"
#include "core/types.h"

namespace dekompviz {

struct MegorzesT;  // preservation.h, which every caller includes for the results

std::string megoriz(const VagasokT& szetvagas, const FuggosegSetT& F,
                    const ClosureOptions& options);
std::string megoriz(const Compiled& K, const ClosureOptions& options);
std::vector<MegorzesT> megorizReszletesen(const VagasokT& szetvagas, const FuggosegSetT& F,
                                          bool naploval, const ClosureOptions& options);
std::vector<MegorzesT> megorizReszletesen(const Compiled& K, bool naploval,
                                          const ClosureOptions& options);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_PRESERVATION_TESTING_H_
