// oracle: what the detailed result of one dependency must be, judged from the plain pass loop
// of literal.h alone. Shared by the agreement tests, the preservation tests and the
// differential fuzzer, so that all three hold the product to the same rules. Linked only into
// tests, benchmarks and fuzzers.
#ifndef DEKOMPVIZ_TESTS_REFERENCE_ORACLE_H_
#define DEKOMPVIZ_TESTS_REFERENCE_ORACLE_H_

#include <string>

#include "core/preservation.h"
#include "core/types.h"

namespace dekompviz {

namespace literal {

// Returns "" when m is a right result for f, a dependency of F, or else what is wrong with it:
//  - megorzott exactly when Y lies within Z = novel(szetvagas, F, X);
//  - vagas set exactly when Y is not within X and some component holds X and Y, and then it
//    names such a component;
//  - a lost one: Z is that Z, hianyzik is Y minus Z;
//  - a preserved one without vagas: lepesek replayed as whole steps from X each add names, none
//    follows the step that reached Y, and they reach Y (none when Y is within X);
//  - naplo empty unless naploval; with it, each entry's Z n R and added names are those of its
//    step replayed with the plain closure, the entries follow lepesek for a preserved one, and
//    for a lost one they reach Z.
std::string checkMegorzes(const VagasokT& szetvagas, const FuggosegSetT& F, const FuggosegT& f,
                          const MegorzesT& m, bool naploval);

}  // namespace literal

}  // namespace dekompviz

#endif  // DEKOMPVIZ_TESTS_REFERENCE_ORACLE_H_
