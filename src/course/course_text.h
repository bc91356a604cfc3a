// course_text: the report of dekompviz-course as text for a reader. Sets print as {A, B} (the
// empty set as {}), dependencies as in the input file ("A, B -> C"). Lists are in the order the
// analyses define (see course_cover, course_keys, course_synthesis).
// Tested by tests/course_e2e_test.cpp (exact bytes, both languages).
#ifndef DEKOMPVIZ_COURSE_COURSE_TEXT_H_
#define DEKOMPVIZ_COURSE_COURSE_TEXT_H_

#include <ostream>
#include <string>

#include "course/course_messages.h"
#include "course/course_report.h"

namespace dekompviz {

// Writes every analysis present in j, separated by blank lines.
void kiirSzoveg(std::ostream& out, const JelentesT& j, NyelvT ny);

// "{A, B}" for a set of ids of S.
std::string halmazSzoveg(const SemaT& S, const IdSetT& ids);
// "A, B -> C" ("-> C" for an empty left side).
std::string fuggosegSzoveg(const SemaT& S, const FdT& f);

// The notes that go with a synthesis (the key component added, lost dependencies, components
// the limit left unchecked), one text per note without a prefix.
std::vector<std::string> szintezisMegjegyzesek(const SemaT& S, const SzintezisT& s, NyelvT ny);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_COURSE_COURSE_TEXT_H_
