// End-to-end tests of dekompviz-course check equivalent, cover and decomposition: the real
// binary in a temporary directory, its exact standard output, standard error and exit status
// for every kind of witness, in both languages; the JSON witnesses parsed back; the mistakes of
// the command line and of the claim files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e_util.h"

namespace dekompviz {

namespace {

using e2e::RunResult;
using e2e::TempDir;

// F = {AB -> C, C -> D, D -> B, D -> E}: its minimal covers are not unique, not even in size.
constexpr char kF[] = "A, B, C, D, E\n\nA, B -> C\nC -> D\nD -> B\nD -> E\n";

// One run: its arguments and the exact status, standard output and standard error.
struct EsetT {
  // Passed to the program as they stand, without the program's name. Options such as --lang hu,
  // --strict and -f come before the command word, those of one command after it. File names are
  // bare, so the messages expected below can quote them without a temporary path.
  std::vector<std::string> args;
  // For check: 0 the claim holds, 1 it does not, 2 the command line or a file is wrong, 3 the
  // limit was too small to decide. For grade these numbers appear in the rows instead, and the
  // process status only tells whether the submissions could be checked.
  int status;
  // The complete text, compared byte for byte, so a change of wording, indentation or line
  // wrapping in the program must be repeated here. Hungarian letters are written as UTF-8 hex
  // escapes. Such an escape takes in as many hex digits as follow it, so a letter from a to f
  // right after one has to start a new literal.
  const char* out;
  // A negative verdict is a result and belongs to standard output, so this stays empty for it.
  // Only warnings and errors are expected here, with the program's name in front.
  const char* err;
};

// GoogleTest builds a new fixture for each TEST_F, so every test starts with its own directory and
// freshly written files, and nothing one test leaves there can reach another. Within a test all
// runs share that directory.
class CourseCheckE2E : public ::testing::Test {
 protected:
  // in.txt is the problem (F); the files up to glued.txt are mostly claims (G) that differ from it
  // in one respect. short.txt lacks D -> E, merged.txt joins D -> B and D -> E, redundant.txt adds
  // C -> E, which C -> D and D -> E already give, and dup.txt repeats D -> E. From good.txt on,
  // apart from nocomponents.txt, the files carry components and serve the decomposition claims.
  // Changing a text moves the line numbers and closures expected in several tests.
  void SetUp() override {
    const struct {
      const char* name;
      const char* text;
    } kFiles[] = {
        {"in.txt", kF},
        {"other.txt", "\nA, B -> D\nA, D -> C\nC -> D\nD -> B\nD -> E\n"},
        {"merged.txt", "\nA, B -> C\nC -> D\nD -> B, E\n"},
        {"short.txt", "\nA, B -> C\nC -> D\nD -> B\n"},
        {"wrong.txt", "\nA -> B\nA, B, C, D, E -> A\n"},
        {"left.txt", "\nA, C -> D\nA, B -> C\nC -> D\nD -> B\nD -> E\n"},
        {"right.txt", "\nA, B -> C\nC -> D, B\nD -> B, E\n"},
        {"redundant.txt", "\nA, B -> C\nC -> D\nD -> B\nD -> E\nC -> E\n"},
        {"dup.txt", "\nA, B -> C\nC -> D\nD -> B\nD -> E\nD -> E\n"},
        {"glued.txt", "\nA, B -> C\nAC -> D\n"},
        {"components.txt", "A, B\n\nA -> B\n"},
        {"nodeps.txt", "A -> B\n"},
        {"good.txt", "A, B, C\nC, D\n\nA -> B\nB -> C\nC -> D\n"},
        {"lossy.txt", "A, B\nB, C\n\nA -> C\nC -> B\n"},
        {"nf.txt", "A, B, C\n\nA, B -> C\nC -> B\n"},
        {"uncovered.txt", "A, B\n\nA -> B\nB -> C\n"},
        {"lost.txt", "A, B, C\nC, D\n\nA, B -> C\nC -> B\nC -> D\nD -> A\n"},
        {"cycle.txt",
         "c0, c1, c2, c3, c4, c5, c6, c7\n\nc0 -> c1\nc1 -> c2\nc2 -> c3\nc3 -> c4\n"
         "c4 -> c5\nc5 -> c6\nc6 -> c7\nc7 -> c0\n"},
        {"nocomponents.txt", "\nA -> B\n"},
    };
    // missing.txt is named by several cases but must not be added to the table: they expect the
    // error for a file that cannot be opened.
    for (const auto& f : kFiles) e2e::writeFile(tmp_.work() / f.name, f.text);
  }

  // DEKOMPVIZ_COURSE_BIN is not defined in this file; the build has to supply the path of the
  // binary. Nothing is checked here: callers compare the status and both streams themselves, since
  // a nonzero status is often the expected result.
  RunResult course(const std::vector<std::string>& args) {
    return e2e::runProgram(tmp_, DEKOMPVIZ_COURSE_BIN, args, e2e::Stdout::kCapture, "");
  }

  // Runs the cases in order, each as a process of its own, and goes on after a mismatch so that
  // one run of the test shows all cases that differ.
  void futtat(const std::vector<EsetT>& esetek) {
    for (const EsetT& c : esetek) {
      std::string nev;
      for (const std::string& a : c.args) nev += a + " ";
      // All cases fail on the same three lines below, so the joined arguments are what identifies
      // one in the report. The trace ends with the iteration and does not leak into the next case.
      SCOPED_TRACE(nev);
      const RunResult r = course(c.args);
      // EXPECT rather than ASSERT: when the output is wrong, the error text and the status of the
      // same run usually explain it, so all three are reported.
      EXPECT_EQ(c.out, r.out);
      EXPECT_EQ(c.err, r.err);
      EXPECT_EQ(c.status, r.status);
    }
  }

  TempDir tmp_;
};

// The closures in the witnesses can be checked by hand. With short.txt, D gives only B, so {D}+ =
// {B, D} and E is missing. In left.txt, C alone gives D, then B and E, so A is not needed in A, C
// -> D. That dependency is also implied by C -> D, yet the extraneous name is the witness
// expected. In right.txt, C -> D and D -> B, E still yield B when B is taken off C -> D, B.
TEST_F(CourseCheckE2E, EquivalenceAndCoverWitnesses) {
  futtat({
      {{"check", "equivalent", "in.txt", "other.txt"},
       0,
       "Holds: the dependencies of in.txt (F) and of other.txt (G) are equivalent.\n",
       ""},
      {{"check", "equivalent", "in.txt", "short.txt"},
       1,
       "Does not hold: the dependencies of in.txt (F) and of short.txt (G) are not "
       "equivalent.\n  in.txt, line 6: D -> E does not follow from G: {D}+ = {B, D}; "
       "missing {E}\n",
       ""},
      {{"--lang", "hu", "check", "equivalent", "in.txt", "wrong.txt"},
       1,
       "Nem igaz: in.txt (F) \xC3\xA9s wrong.txt (G) f\xC3\xBCgg\xC5\x91s\xC3\xA9gei nem "
       "ekvivalensek.\n  in.txt, 3. sor: A, B -> C nem k\xC3\xB6vetkezik G-b\xC5\x91l: "
       "{A, B}+ = {A, B}, hi\xC3\xA1nyzik: {C}\n",
       ""},
      {{"check", "cover", "in.txt", "other.txt"},
       0,
       "Holds: other.txt (G) is a minimal cover of in.txt (F).\n",
       ""},
      {{"check", "cover", "in.txt", "merged.txt"},
       1,
       "Does not hold: merged.txt (G) is not a minimal cover of in.txt (F).\n"
       "  merged.txt, line 4: D -> B, E has more than one name on its right side (--merge "
       "allows that)\n",
       ""},
      {{"check", "cover", "--merge", "in.txt", "merged.txt"},
       0,
       "Holds: merged.txt (G) is a minimal cover of in.txt (F), right sides of several "
       "names allowed.\n",
       ""},
      {{"check", "cover", "in.txt", "short.txt"},
       1,
       "Does not hold: short.txt (G) is not a minimal cover of in.txt (F).\n  F and G are "
       "not equivalent:\n  in.txt, line 6: D -> E does not follow from G: {D}+ = {B, D}; "
       "missing {E}\n",
       ""},
      {{"check", "cover", "in.txt", "left.txt"},
       1,
       "Does not hold: left.txt (G) is not a minimal cover of in.txt (F).\n  left.txt, line "
       "2: A is extraneous on the left side of A, C -> D: {C}+ = {B, C, D, E}\n",
       ""},
      {{"check", "cover", "-m", "in.txt", "right.txt"},
       1,
       "Does not hold: right.txt (G) is not a minimal cover of in.txt (F).\n  right.txt, "
       "line 3: B is extraneous on the right side of C -> B, D: without it, {C}+ = {B, C, "
       "D, E}\n",
       ""},
      {{"check", "cover", "in.txt", "redundant.txt"},
       1,
       "Does not hold: redundant.txt (G) is not a minimal cover of in.txt (F).\n  "
       "redundant.txt, line 6: C -> E is redundant: without it, {C}+ = {B, C, D, E}\n",
       ""},
      {{"--lang", "hu", "check", "cover", "in.txt", "left.txt"},
       1,
       "Nem igaz: left.txt (G) nem minim\xC3\xA1lis fed\xC3\xA9se a(z) in.txt (F) "
       "f\xC3\xBCgg\xC5\x91s\xC3\xA9geinek.\n  left.txt, 2. sor: A felesleges a(z) A, C -> "
       "D bal oldal\xC3\xA1n: {C}+ = {B, C, D, E}\n",
       ""},
      // The claim file's warnings go to standard error and name it.
      {{"check", "cover", "in.txt", "dup.txt"},
       1,
       "Does not hold: dup.txt (G) is not a minimal cover of in.txt (F).\n  dup.txt, line 5: "
       "D -> E is redundant: without it, {D}+ = {B, D, E}\n",
       "dekompviz-course: dup.txt, line 6: repeats the dependency of line 5\n"},
  });
}

// Every property asked for is reported, even after one has failed. In nf.txt the keys are {A, B}
// and {A, C}; C -> B breaks BCNF because {C}+ = {B, C}, but B belongs to a key, so 3NF holds. In
// lossy.txt the two rows differ in A (a, b2) and in C (b1, a), so neither A -> C nor C -> B can
// equate anything and the final tableau is the initial one.
TEST_F(CourseCheckE2E, DecompositionWitnesses) {
  // Z is what can be derived while working inside the components only. In lost.txt, {D}+ = {A, D},
  // but the component holding D is {C, D}, so Z stays {D} and A is missing. In lossy.txt, A gives
  // B within {A, B} and B gives nothing more within {B, C}, so Z = {A, B}. The run on
  // uncovered.txt passes --no-warnings, and its standard error is expected to be empty.
  futtat({
      {{"check", "decomposition", "--nf", "3nf", "nf.txt"},
       0,
       "Holds: the components of nf.txt form a lossless 3NF decomposition of R.\n  lossless "
       "join: yes\n  3NF: every component\n",
       ""},
      {{"check", "decomposition", "--nf", "bcnf", "nf.txt"},
       1,
       "Does not hold: the components of nf.txt do not form a lossless BCNF decomposition of "
       "R.\n  lossless join: yes\n  BCNF: R1 = {A, B, C} is not: C -> B violates it\n",
       ""},
      {{"check", "decomposition", "--nf", "bcnf", "--preserving", "good.txt"},
       1,
       "Does not hold: the components of good.txt do not form a lossless, "
       "dependency-preserving BCNF decomposition of R.\n  lossless join: yes\n  "
       "dependency-preserving: yes\n  BCNF: R1 = {A, B, C} is not: B -> C violates it\n",
       ""},
      {{"check", "decomposition", "--nf", "3nf", "lossy.txt"},
       1,
       "Does not hold: the components of lossy.txt do not form a lossless 3NF decomposition "
       "of R.\n  lossless join: no (chase: no row becomes all a)\n  3NF: every component\n"
       "Final tableau (a: in the component; bN: the symbol of row N):\n         A   B  C\n"
       "  row 1  a   a  b1\n  row 2  b2  a  a\n",
       ""},
      {{"check", "decomposition", "--nf", "3nf", "--no-warnings", "uncovered.txt"},
       1,
       "Does not hold: the components of uncovered.txt do not form a lossless 3NF "
       "decomposition of R.\n  lossless join: no: no component holds {C}\n  3NF: every "
       "component\n",
       ""},
      {{"check", "decomposition", "--nf", "3nf", "--preserving", "lost.txt"},
       1,
       "Does not hold: the components of lost.txt do not form a lossless, "
       "dependency-preserving 3NF decomposition of R.\n  lossless join: yes\n  "
       "dependency-preserving: no: lost.txt, line 7: D -> A is lost: Z = {D}; missing {A}\n"
       "  3NF: every component\n",
       ""},
      // A limit too small to decide is exit status 3, never "does not hold".
      {{"check", "decomposition", "--nf", "bcnf", "--limit", "1", "cycle.txt"},
       3,
       "Undecided within --limit 1: whether the components of cycle.txt form a lossless BCNF "
       "decomposition of R.\n  lossless join: yes\n  BCNF: R1 = {c0, c1, c2, c3, c4, c5, c6, "
       "c7} is undecided within --limit\n",
       ""},
      {{"--lang", "hu", "check", "decomposition", "--nf", "3nf", "--preserving", "lossy.txt"},
       1,
       "Nem igaz: lossy.txt komponensei nem R vesztes\xC3\xA9gmentes, "
       "f\xC3\xBCgg\xC5\x91s\xC3\xA9g\xC5\x91rz\xC5\x91 3NF sz\xC3\xA9tv\xC3\xA1g\xC3\xA1s"
       "\xC3\xA1t alkotj\xC3\xA1k.\n  vesztes\xC3\xA9gmentes: nem (tabl\xC3\xB3: egyik sor "
       "sem lesz csupa a)\n  f\xC3\xBCgg\xC5\x91s\xC3\xA9g\xC5\x91rz\xC5\x91: nem: lossy.txt, "
       "4. sor: A -> C elveszett: Z = {A, B}, hi\xC3\xA1nyzik: {C}\n  3NF: minden "
       "komponens\nV\xC3\xA9gs\xC5\x91 tabl\xC3\xB3 (a: a komponensben; bN: az N. sor "
       "jele):\n          A   B  C\n  1. sor  a   a  b1\n  2. sor  b2  a  a\n",
       ""},
  });
}

// A mistake gives status 2 and leaves standard output empty, so a script cannot take a partial
// answer for a verdict. The text after "cannot open missing.txt" is the system's own wording for a
// file that does not exist, which the expected string depends on.
TEST_F(CourseCheckE2E, MistakesAreErrors) {
  // Messages use an option's long name even when the short one was typed: -a is answered with
  // --attrs. With --strict the warning is still printed before the error that counts it, and no
  // verdict follows, though the same files without --strict give status 1.
  futtat({
      {{"check", "cover", "in.txt"},
       2,
       "",
       "dekompviz-course: check cover needs a second file: check cover INPUT COVER\n"},
      {{"check", "equivalent", "in.txt"},
       2,
       "",
       "dekompviz-course: check equivalent needs a second file: check equivalent INPUT "
       "OTHER\n"},
      {{"check", "key", "-a", "A", "in.txt", "other.txt"},
       2,
       "",
       "dekompviz-course: check key reads one file\n"},
      {{"check", "decomposition", "nf.txt"},
       2,
       "",
       "dekompviz-course: check decomposition needs --nf 3nf or --nf bcnf\n"},
      {{"check", "cover", "--nf", "3nf", "in.txt", "other.txt"},
       2,
       "",
       "dekompviz-course: --nf is an option of check decomposition\n"},
      {{"check", "decomposition", "--nf", "3nf", "--merge", "nf.txt"},
       2,
       "",
       "dekompviz-course: --merge is an option of check cover\n"},
      {{"check", "cover", "-a", "A", "in.txt", "other.txt"},
       2,
       "",
       "dekompviz-course: --attrs is an option of check key, closure\n"},
      {{"check", "cover", "in.txt", "missing.txt"},
       2,
       "",
       "dekompviz-course: cannot open missing.txt: No such file or directory\n"},
      {{"check", "cover", "in.txt", "components.txt"},
       2,
       "",
       "dekompviz-course: components.txt: line 1 is a component: a cover holds "
       "dependencies only, after a first blank line\n"},
      {{"check", "equivalent", "in.txt", "nodeps.txt"},
       2,
       "",
       "dekompviz-course: nodeps.txt: no dependency: a claim file holds its dependencies "
       "after a first blank line\n"},
      // The warning that explains the unknown name comes first.
      {{"check", "equivalent", "in.txt", "glued.txt"},
       2,
       "",
       "dekompviz-course: glued.txt, line 3: \"AC\" is read as one name, though A, C are "
       "names of their own; separate attributes with commas\ndekompviz-course: glued.txt: "
       "'AC' is not an attribute of in.txt\n"},
      {{"check", "decomposition", "--nf", "3nf", "nocomponents.txt"},
       2,
       "",
       "dekompviz-course: nocomponents.txt: no component: the components are the "
       "decomposition checked\n"},
      {{"--strict", "check", "cover", "in.txt", "dup.txt"},
       2,
       "",
       "dekompviz-course: dup.txt, line 6: repeats the dependency of line 5\n"
       "dekompviz-course: dup.txt: warnings about the input: 1; --strict makes them an "
       "error\n"},
  });
}

// grade: a row per submission, whatever becomes of the others; exit 1 when one could not be
// checked.
TEST_F(CourseCheckE2E, GradeWritesARowPerSubmission) {
  // Rows with status 1 or 3 leave the exit status at 0, as the csv case shows; a row with status 2
  // makes it 1. An unreadable problem file or a bad command line gives 2 and no rows. Warnings are
  // only counted in the row, so standard error stays empty even for dup.txt. In csv, rows end in
  // CR LF, an undecided "holds" is an empty field, and only a witness containing a comma is
  // quoted: lossy.txt's has semicolons alone and is not.
  futtat({
      {{"grade", "cover", "in.txt", "other.txt", "left.txt", "missing.txt", "glued.txt", "dup.txt"},
       1,
       "{\"file\": \"other.txt\", \"claim\": \"cover\", \"status\": 0, \"holds\": true, "
       "\"witness\": null, \"warnings\": 0, \"error\": null}\n"
       "{\"file\": \"left.txt\", \"claim\": \"cover\", \"status\": 1, \"holds\": false, "
       "\"witness\": \"left.txt, line 2: A is extraneous on the left side of A, C -> D: {C}+ = "
       "{B, C, D, E}\", \"warnings\": 0, \"error\": null}\n"
       "{\"file\": \"missing.txt\", \"claim\": \"cover\", \"status\": 2, \"holds\": null, "
       "\"witness\": null, \"warnings\": 0, \"error\": \"cannot open missing.txt: No such file "
       "or directory\"}\n"
       "{\"file\": \"glued.txt\", \"claim\": \"cover\", \"status\": 2, \"holds\": null, "
       "\"witness\": null, \"warnings\": 1, \"error\": \"glued.txt: 'AC' is not an attribute of "
       "in.txt\"}\n"
       "{\"file\": \"dup.txt\", \"claim\": \"cover\", \"status\": 1, \"holds\": false, "
       "\"witness\": \"dup.txt, line 5: D -> E is redundant: without it, {D}+ = {B, D, E}\", "
       "\"warnings\": 1, \"error\": null}\n",
       ""},
      {{"-f", "csv", "grade", "decomposition", "--nf", "bcnf", "nf.txt", "lossy.txt", "cycle.txt",
        "--limit", "1"},
       0,
       "file,claim,status,holds,witness,warnings,error\r\n"
       "nf.txt,decomposition,1,false,\"lossless join: yes; BCNF: R1 = {A, B, C} is not: C -> B "
       "violates it\",0,\r\n"
       "lossy.txt,decomposition,1,false,lossless join: no (chase: no row becomes all a); BCNF: "
       "every component,0,\r\n"
       "cycle.txt,decomposition,3,,\"lossless join: yes; BCNF: R1 = {c0, c1, c2, c3, c4, c5, c6, "
       "c7} is undecided within --limit\",0,\r\n",
       ""},
      {{"--strict", "grade", "equivalent", "in.txt", "dup.txt"},
       1,
       "{\"file\": \"dup.txt\", \"claim\": \"equivalent\", \"status\": 2, \"holds\": null, "
       "\"witness\": null, \"warnings\": 1, \"error\": \"dup.txt: warnings about the input: 1; "
       "--strict makes them an error\"}\n",
       ""},
      {{"grade", "cover", "in.txt"},
       2,
       "",
       "dekompviz-course: grade cover needs the problem's file and at least one submission\n"},
      {{"grade", "cover", "missing.txt", "other.txt"},
       2,
       "",
       "dekompviz-course: cannot open missing.txt: No such file or directory\n"},
      {{"-f", "text", "grade", "cover", "in.txt", "other.txt"},
       2,
       "",
       "dekompviz-course: grade writes json (one line per file) or csv\n"},
      {{"-f", "csv", "cover", "in.txt"},
       2,
       "",
       "dekompviz-course: --format csv is available for grade\n"},
  });
}

// The witnesses in JSON: the check object of each kind, parsed back whole.
TEST_F(CourseCheckE2E, JsonWitnesses) {
  // A null tells "not applicable or not known" apart from false: "holds" is null when the limit
  // ran out, "preserving" when --preserving was not given, "tableau" when the join is lossless or
  // needs no chase to be shown, as here. Components are numbered from 1, as R1 is in the text
  // output.
  const struct {
    // Without the format option, which the loop below puts in front. The first two must be "check"
    // and the claim, since the trace reads the second.
    std::vector<std::string> args;
    int status;
    // Line breaks inside these raw strings may stand only between JSON tokens, where they are
    // plain white space; within a quoted string they would make the text invalid.
    const char* check;
  } kCases[] = {
      {{"check", "equivalent", "in.txt", "wrong.txt"},
       1,
       R"({"claim": "equivalent", "other": "wrong.txt", "holds": false, "witness": {"reason":
         "not-implied", "of": "F", "line": 3, "dependency": {"left": ["A", "B"], "right": ["C"]},
         "closure": ["A", "B"], "missing": ["C"]}})"},
      {{"check", "cover", "in.txt", "redundant.txt"},
       1,
       R"({"claim": "cover", "other": "redundant.txt", "merged": false, "holds": false, "witness":
         {"reason": "redundant", "line": 6, "dependency": {"left": ["C"], "right": ["E"]},
         "name": null, "closure": ["B", "C", "D", "E"]}})"},
      {{"check", "cover", "-m", "in.txt", "merged.txt"},
       0,
       R"({"claim": "cover", "other": "merged.txt", "merged": true, "holds": true,
         "witness": null})"},
      {{"check", "decomposition", "--nf", "bcnf", "--preserving", "lost.txt"},
       1,
       R"({"claim": "decomposition", "normal_form": "BCNF", "limit": 20000, "holds": false,
         "lossless": {"holds": true, "not_covered": [], "tableau": null}, "preserving": {"holds":
         false, "lost": {"line": 7, "dependency": {"left": ["D"], "right": ["A"]}, "Z": ["D"],
         "missing": ["A"]}}, "normal_form_holds": true, "violations": [], "undecided": []})"},
      {{"check", "decomposition", "--nf", "bcnf", "lossy.txt"},
       1,
       R"({"claim": "decomposition", "normal_form": "BCNF", "limit": 20000, "holds": false,
         "lossless": {"holds": false, "not_covered": [], "tableau": {"columns": ["A", "B", "C"],
         "rows": [["a", "a", "b1"], ["b2", "a", "a"]], "rows_not_shown": 0}}, "preserving": null,
         "normal_form_holds": true, "violations": [], "undecided": []})"},
      {{"check", "decomposition", "--nf", "bcnf", "nf.txt"},
       1,
       R"({"claim": "decomposition", "normal_form": "BCNF", "limit": 20000, "holds": false,
         "lossless": {"holds": true, "not_covered": [], "tableau": null}, "preserving": null,
         "normal_form_holds": false, "violations": [{"component": 1, "attributes": ["A", "B",
         "C"], "dependency": {"left": ["C"], "right": ["B"]}}], "undecided": []})"},
      {{"check", "decomposition", "--nf", "bcnf", "--limit", "1", "cycle.txt"},
       3,
       R"({"claim": "decomposition", "normal_form": "BCNF", "limit": 1, "holds": null,
         "lossless": {"holds": true, "not_covered": [], "tableau": null}, "preserving": null,
         "normal_form_holds": null, "violations": [], "undecided": [1]})"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args[1]);
    std::vector<std::string> args{"-f", "json"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult r = course(args);
    // ASSERT, because a run that ended in an error may have written no document, and parsing an
    // empty output would throw instead of showing the message in r.err.
    ASSERT_EQ(c.status, r.status) << r.err;
    // Parsed values are compared, so the order of keys and the spacing do not matter, but an
    // added, missing or changed member of "check" fails. The rest of the document is left out of
    // the comparison.
    EXPECT_EQ(nlohmann::json::parse(c.check), nlohmann::json::parse(r.out)["check"]);
  }
  // The claim file's warnings are part of the document.
  const RunResult r = course({"-f", "json", "check", "cover", "in.txt", "dup.txt"});
  // The same check in text form prints this warning on standard error; in JSON it must appear in
  // the document alone.
  EXPECT_EQ("", r.err);
  EXPECT_EQ(nlohmann::json::parse(R"([{"kind": "duplicate-dependency", "line": 6, "names": [],
                                      "other_line": 5}])"),
            nlohmann::json::parse(r.out)["other_warnings"]);
}

}  // namespace

}  // namespace dekompviz
