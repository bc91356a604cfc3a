// fuzz_check: how every fuzz target reports a broken check. libFuzzer turns the abort into a
// crash report that carries the unit which caused it, so a check never needs to print the input
// itself; it names what broke, and the target's name comes with libFuzzer's own report.
#ifndef DEKOMPVIZ_FUZZ_FUZZ_CHECK_H_
#define DEKOMPVIZ_FUZZ_FUZZ_CHECK_H_

namespace dekompviz {

// Aborts, writing what to standard error, when ok is false.
void check(bool ok, const char* what);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_FUZZ_FUZZ_CHECK_H_
