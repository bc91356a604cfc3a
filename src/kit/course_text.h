// course_text: the report of dekompviz-course as text for a reader. Sets print as {A, B} (the
// empty set as {}), dependencies as in the input file ("A, B -> C"), names as people read them
// (names.h). Lists are in the order the analyses define (cover.h, keys.h, synthesis.h). A
// synthesis prints as dekompviz input, whose names keep their bytes so that it reads back.
// Tested by tests/course_e2e_test.cpp (exact bytes, both languages).
#ifndef DEKOMPVIZ_KIT_COURSE_TEXT_H_
#define DEKOMPVIZ_KIT_COURSE_TEXT_H_

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/course_report.h"
#include "kit/language.h"

namespace dekompviz::course {

// Where the dependencies of a check stand: F's in the input file, G's in the claim file (names
// as given on the command line; "-" is standard input). Lines from 1, one per dependency.
struct FajlokT {
  std::string F_fajl;
  std::string G_fajl;
  std::vector<size_t> F_sorok;
  std::vector<size_t> G_sorok;
};

// Writes every analysis present in j, separated by blank lines. fajlok is needed by the checks
// of equivalence, of a cover and of a decomposition, which name the files and lines.
void kiirSzoveg(std::ostream& out, const JelentesT& j, NyelvT ny, const FajlokT* fajlok = nullptr);

// The report of the check in j, as kiirSzoveg writes it, in its parts: the verdict line, the
// witness lines under it without their indent (none when the claim holds), and the rest (the
// final tableau of a lossy join), as written. REQUIRES: j holds a check and nothing else.
struct AllitasSzovegT {
  std::string itelet;
  std::vector<std::string> tanu;
  std::string tobbi;
};
AllitasSzovegT allitasSzoveg(const JelentesT& j, NyelvT ny, const FajlokT& fajlok);

// The witness of the check in j (equivalent, cover or decomposition) on one line: the witness
// lines of allitasSzoveg joined by "; ". Empty when the claim holds.
std::string tanuEgySorban(const JelentesT& j, NyelvT ny, const FajlokT& fajlok);

// The names of an id set of sema, in its order.
std::vector<std::string_view> nevek(const SemaT& sema, const IdSet& ids);
// "{A, B}" for a set of ids of sema.
std::string halmazSzoveg(const SemaT& sema, const IdSet& ids);
// "A, B -> C" ("-> C" for an empty left side).
std::string fuggosegSzoveg(const SemaT& sema, const IdFuggosegT& f);
// The same written to out, without building the text.
void irFuggoseg(std::ostream& out, const SemaT& sema, const IdFuggosegT& f);

// The decomposition and the dependencies of a synthesis as dekompviz input: one component per
// line, names separated by ", ", a blank line, one "X -> Y" per line.
std::string bemenetkent(const SemaT& sema, const SzintezisT& s);
// be, input as bemenetkent writes it, with every line but the blank one indented by two
// spaces, as a report shows an input inside it. REQUIRES: be ends with a line end.
void kiirBehuzva(std::ostream& out, std::string_view be);

// The notes that go with a synthesis (the key component added, lost dependencies, components
// the limit left unchecked), one text per note without a prefix.
std::vector<std::string> szintezisMegjegyzesek(const SemaT& sema, const SzintezisT& s, NyelvT ny);

}  // namespace dekompviz::course

#endif  // DEKOMPVIZ_KIT_COURSE_TEXT_H_
