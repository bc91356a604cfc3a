// course_request: what one run of dekompviz-course asks for, in the words of its command line
// (names as typed, files by the names given), turned into the request of the analyses
// (course_report.h) and answered on inputs already read: what a claim needs of the input and of
// the claim file, the names of --attrs and --claim looked up in the schema, and the exit status
// that a check's report gives. Reading the files, and --strict, which writes to standard error,
// stay with the program; everything from the bytes on is here, so that the page, which checks
// bytes of its own, words every mistake and judges every claim as dekompviz-course does.
// Cost: a look-up per name typed, then what the analyses asked for cost.
// Tested end to end by tests/course_e2e_test.cpp, tests/course_check_e2e_test.cpp and
// web/tests/page.test.mjs.
#ifndef DEKOMPVIZ_KIT_COURSE_REQUEST_H_
#define DEKOMPVIZ_KIT_COURSE_REQUEST_H_

#include <optional>
#include <string>
#include <variant>

#include "analysis/course_report.h"
#include "kit/course_text.h"
#include "kit/language.h"
#include "kit/source_file.h"

namespace dekompviz::course {

// The exit status of check: the claim holds, it does not (the witness says why), or --limit
// stopped the work before it decided.
constexpr int kIgaz = 0;
constexpr int kHamis = 1;
constexpr int kEldontetlen = 3;

// What check claims, if the run is a check.
enum class AllitasT { kNincs, kKulcs, kLezaras, kEkvivalens, kFedes, kSzetvagas };

// A run's request as the command line gives it.
struct KerelemT {
  std::string input_nev;
  std::string masik_nev;  // check equivalent and cover: the claim file
  NyelvT nyelv = NyelvT::kAngol;
  std::optional<std::string> attrs;  // --attrs, as typed
  std::optional<std::string> claim;  // check closure: the set claimed to be X+, as typed
  AllitasT allitas = AllitasT::kNincs;
  KeresT keres;  // what is asked besides, already over the schema's ids
};

// A mistake that stops the run, in the request's language. masik_miatt: a name of the claim
// file is not in the schema, which that file's warnings often explain ("AC" read as one name).
struct HibaT {
  std::string szoveg;
  bool masik_miatt = false;
};

// Whether the claim is read from a second file: equivalent and cover.
bool ketFajl(AllitasT allitas);

// The mistake of the input of k read into forras: a schema that names no attribute, and a
// decomposition's check of a file without components.
std::optional<HibaT> bemenetHiba(const KerelemT& k, const ForrasT& forras);

// A claim file read into masik as what it is: without components, the warning that no
// component holds its names says nothing, and is dropped.
void allitasFajlkent(ForrasT& masik);

// The mistake of the claim file of k read into masik: a cover's file with a component line, and
// a file without a dependency.
std::optional<HibaT> masikHiba(const KerelemT& k, const ForrasT& masik);

// The report k asks for on the schema of forras and, for equivalent and cover, the dependencies
// of masik; or the mistake that stops it: a name of --attrs, of --claim or of the claim file
// that the schema does not have, or a claimed key that names no attribute.
std::variant<JelentesT, HibaT> elemezve(KerelemT k, const ForrasT& forras,
                                        const ForrasT* masik = nullptr);

// The exit status that the check in j gives: kIgaz, kHamis or kEldontetlen.
int allitasStatusz(const JelentesT& j);

// Where the dependencies of k's check stand, for its report (course_text.h).
FajlokT fajlokOf(const KerelemT& k, const ForrasT& forras, const ForrasT& masik);

}  // namespace dekompviz::course

#endif  // DEKOMPVIZ_KIT_COURSE_REQUEST_H_
