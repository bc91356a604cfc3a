// preservation: the dependency-preservation test and its two verdict texts.
// Tested by tests/preservation_test.cpp.
#ifndef DEKOMPVIZ_PRESERVATION_H_
#define DEKOMPVIZ_PRESERVATION_H_

#include <string>

#include "types.h"

// The verdicts, as ISO 8859-2 bytes (u-umlaut 0xFC, o-double-acute 0xF5, e-acute 0xE9). Split
// after each escape so that no later edit can glue a hex digit onto one.
constexpr char kFuggosegorzo[] =
    "f\xFC"
    "gg\xF5"
    "s\xE9"
    "g\xF5"
    "rz\xF5";  // 12 bytes
constexpr char kNemFuggosegorzo[] =
    "nem f\xFC"
    "gg\xF5"
    "s\xE9"
    "g\xF5"
    "rz\xF5";  // 16 bytes

// Returns kFuggosegorzo when every dependency of F follows from the dependencies that hold
// within single components of szetvagas, kNemFuggosegorzo otherwise. Neither argument changes.
std::string megoriz(const VagasokT& szetvagas, const FuggosegSetT& F);

#endif  // DEKOMPVIZ_PRESERVATION_H_
