// End-to-end tests of dekompviz-course: the real binary in a temporary directory, its exact
// standard output, standard error and exit status, in both languages; JSON parsed back; the
// syntheses fed straight back to dekompviz and to dekompviz-course.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/preservation.h"
#include "e2e_util.h"
#include "kit/json_writer.h"
#include "kit/names.h"

namespace dekompviz {

namespace {

using e2e::RunResult;
using e2e::TempDir;

// A chain in which A determines everything, so {A} is the only key. The first component holds A, B
// and C and so keeps B -> C inside it, which makes it 2NF but not 3NF, while {C, D} is BCNF. Many
// expected texts below are worked out from these exact lines and their order, since dependencies
// are numbered as they stand here.
constexpr char kExample[] = "A, B, C\nC, D\n\nA -> B\nB -> C\nC -> D\n";
// 3NF but not BCNF: C -> B with B prime; BCNF loses A, B -> C.
constexpr char k3NF[] = "A, B, C\n\nA, B -> C\nC -> B\n";

// Sets a variable of the environment for one test and restores it.
class KornyezetT {
 public:
  // A null value unsets the variable, while an empty string sets it to empty; the two are
  // different cases for the language tests. The old value is copied into a string before the
  // change, because the pointer from getenv may no longer be valid after setenv or unsetenv. The
  // name itself is kept as a bare pointer, so it must outlive the object, as the literals passed
  // here do.
  KornyezetT(const char* nev, const char* ertek) : nev_(nev) {
    if (const char* v = std::getenv(nev)) regi_ = v;
    if (ertek != nullptr) {
      setenv(nev, ertek, 1);
    } else {
      unsetenv(nev);
    }
  }
  // Copying is ruled out because each object stands for one change to undo; a copy would put the
  // old value back a second time, possibly over a later change.
  KornyezetT(const KornyezetT&) = delete;
  KornyezetT& operator=(const KornyezetT&) = delete;
  // Objects for the same variable may be nested as long as they end in reverse order of creation.
  // The inner one then puts back what the outer one had set, and the outer one what the process
  // started with.
  ~KornyezetT() {
    if (regi_) {
      setenv(nev_, regi_->c_str(), 1);
    } else {
      unsetenv(nev_);
    }
  }

 private:
  const char* nev_;
  // No value means that the variable was not set at all, which the destructor answers with
  // unsetenv. A variable that was set to the empty string is held as an empty string and comes
  // back as such.
  std::optional<std::string> regi_;
};

// Runs dekompviz-course with LC_ALL, LC_MESSAGES and LANG unset unless the test sets them.
RunResult course(const TempDir& tmp, const std::vector<std::string>& args,
                 const std::string& input = "") {
  // The last argument becomes the standard input of the program, which the tests use with "-" as
  // the file name. The locale variables are not touched here: they are cleared by the members of
  // the fixture, so a call from a plain TEST would run with whatever language the surrounding
  // environment asks for.
  return e2e::runProgram(tmp, DEKOMPVIZ_COURSE_BIN, args, e2e::Stdout::kCapture, input);
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own directory
// and with the three locale variables cleared. Members are destroyed in reverse order, which
// restores the environment first and gives up the directory last.
class CourseE2E : public ::testing::Test {
 protected:
  // Every test of the fixture finds kExample as in.txt. A test may write over it, as the one on
  // names that do not read back does, without any effect on the others.
  void SetUp() override { e2e::writeFile(tmp_.work() / "in.txt", kExample); }
  TempDir tmp_;
  KornyezetT lc_all_{"LC_ALL", nullptr};
  KornyezetT lc_messages_{"LC_MESSAGES", nullptr};
  KornyezetT lang_{"LANG", nullptr};
};

// Each run must match byte for byte, leave standard error empty and end with 0, so a change to a
// single word of the report in either language shows up here.
TEST_F(CourseE2E, EachAnalysisInBothLanguages) {
  e2e::writeFile(tmp_.work() / "3nf.txt", k3NF);
  // The rows also pin down ordering. "C, B" is printed as {B, C}, and the trace then counts its
  // own steps apart from the dependencies: from {B, C} the first step is dependency 3, since
  // dependency 1 needs A and dependency 2 adds nothing new. The cover of 3nf.txt lists C -> B
  // first although the file has it second.
  const struct {
    std::vector<std::string> args;
    // The Hungarian letters are written as UTF-8 bytes. A \x escape takes in as many hexadecimal
    // digits as follow it, so a literal is closed and reopened where the next letter is one of a
    // to f, as between \xA1 and "adja".
    const char* out;
  } kCases[] = {
      {{"closure", "--attrs", "A", "--trace", "in.txt"},
       "{A}+ = {A, B, C, D}\n"
       "  start: {A}\n"
       "  1. dependency 1 (A -> B) adds {B}\n"
       "  2. dependency 2 (B -> C) adds {C}\n"
       "  3. dependency 3 (C -> D) adds {D}\n"},
      {{"--lang", "hu", "closure", "-a", "C, B", "-t", "in.txt"},
       "{B, C}+ = {B, C, D}\n"
       "  kiindul\xC3\xA1s: {B, C}\n"
       "  1. l\xC3\xA9p\xC3\xA9s: a(z) 3. f\xC3\xBCgg\xC5\x91s\xC3\xA9g (C -> D) hozz\xC3\xA1"
       "adja: {D}\n"},
      {{"closure", "-a", "", "in.txt"}, "{}+ = {}\n"},
      {{"cover", "3nf.txt"}, "Minimal cover of F (2 dependencies):\n  C -> B\n  A, B -> C\n"},
      {{"keys", "3nf.txt"},
       "Candidate keys of R (2):\n  {A, B}\n  {A, C}\nPrime attributes: {A, B, C}\n"},
      {{"keys", "--lang", "hu", "3nf.txt"},
       "R kulcsai (2):\n  {A, B}\n  {A, C}\nEls\xC5\x91"
       "dleges attrib\xC3\xBAtumok: {A, B, C}\n"},
      {{"normal-forms", "in.txt"},
       "Component R1: {A, B, C}\n"
       "  Dependencies that hold in it (2):\n"
       "    A -> B\n"
       "    B -> C\n"
       "  Keys (1): {A}\n"
       "  Prime attributes: {A}\n"
       "  Normal form: 2NF\n"
       "  Not BCNF: B -> C ({B} is not a superkey)\n"
       "  Not 3NF: B -> C ({B} is not a superkey, C is not prime)\n"
       "\n"
       "Component R2: {C, D}\n"
       "  Dependencies that hold in it (1):\n"
       "    C -> D\n"
       "  Keys (1): {C}\n"
       "  Prime attributes: {C}\n"
       "  Normal form: BCNF\n"},
      {{"normal-forms", "--lang", "hu", "3nf.txt"},
       "R1 komponens: {A, B, C}\n"
       "  Benne \xC3\xA9rv\xC3\xA9nyes f\xC3\xBCgg\xC5\x91s\xC3\xA9gek (2):\n"
       "    C -> B\n"
       "    A, B -> C\n"
       "  Kulcsok (2): {A, B}, {A, C}\n"
       "  Els\xC5\x91"
       "dleges attrib\xC3\xBAtumok: {A, B, C}\n"
       "  Norm\xC3\xA1lforma: 3NF\n"
       "  Nem BCNF: C -> B ({C} nem szuperkulcs)\n"},
      {{"synthesize", "in.txt"}, "A, B\nB, C\nC, D\n\nA -> B\nB -> C\nC -> D\n"},
      {{"synthesize", "--to", "bcnf", "in.txt"}, "C, D\nB, C\nA, B\n\nA -> B\nB -> C\nC -> D\n"},
  };
  for (const auto& c : kCases) {
    // Reading args[1] relies on every row having at least two arguments; a row with just a
    // subcommand would need another trace text.
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const RunResult r = course(tmp_, c.args);
    EXPECT_EQ(c.out, r.out);
    EXPECT_EQ("", r.err);
    EXPECT_EQ(0, r.status);
  }
}

TEST_F(CourseE2E, AllPrintsEverySectionAndTheNotesOfTheSynthesis) {
  e2e::writeFile(tmp_.work() / "3nf.txt", k3NF);
  // Without --attrs there is no set to close, so the report begins with the cover and has no
  // closure section.
  const RunResult r = course(tmp_, {"all", "--merge", "3nf.txt"});
  // The decomposition splits {A, B, C} on C -> B into {B, C} and {A, C}. No part holds A, B and C
  // together, so A, B -> C is lost. Here the note about it belongs to the report on standard
  // output, whereas synthesize writes it to standard error. Under --merge the heading counts lines
  // rather than dependencies; the two left sides differ, so both counts are 2.
  EXPECT_EQ(
      "Minimal cover of F, merged by left side (2 lines):\n"
      "  C -> B\n"
      "  A, B -> C\n"
      "\n"
      "Candidate keys of R (2):\n"
      "  {A, B}\n"
      "  {A, C}\n"
      "Prime attributes: {A, B, C}\n"
      "\n"
      "Component R1: {A, B, C}\n"
      "  Dependencies that hold in it (2):\n"
      "    C -> B\n"
      "    A, B -> C\n"
      "  Keys (2): {A, B}, {A, C}\n"
      "  Prime attributes: {A, B, C}\n"
      "  Normal form: 3NF\n"
      "  Not BCNF: C -> B ({C} is not a superkey)\n"
      "\n"
      "3NF synthesis (dekompviz input):\n"
      "  A, B, C\n"
      "\n"
      "  C -> B\n"
      "  A, B -> C\n"
      "\n"
      "BCNF decomposition (dekompviz input):\n"
      "  B, C\n"
      "  A, C\n"
      "\n"
      "  C -> B\n"
      "  A, B -> C\n"
      "  note: lost dependency: A, B -> C\n",
      r.out);
  EXPECT_EQ(0, r.status);
}

TEST_F(CourseE2E, LanguageFollowsTheEnvironment) {
  // A null pointer leaves the variable unset. The rows show the order of precedence: LC_ALL set to
  // C wins over a Hungarian LANG, an empty LC_ALL lets LANG decide, and a language the program
  // does not speak gives English, as does no setting at all. LC_MESSAGES stays unset throughout,
  // through the fixture.
  const struct {
    const char* lc_all;
    const char* lang;
    const char* want;
  } kCases[] = {
      {nullptr, "hu_HU.UTF-8", "R kulcsai (1):\n"},
      {"", "hu_HU.UTF-8", "R kulcsai (1):\n"},  // an empty LC_ALL does not count
      {"C", "hu_HU.UTF-8", "Candidate keys of R (1):\n"},
      {nullptr, "de_DE.UTF-8", "Candidate keys of R (1):\n"},
      {nullptr, nullptr, "Candidate keys of R (1):\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.lc_all ? c.lc_all : "-") + " " + (c.lang ? c.lang : "-"));
    // Both objects live for one pass of the loop, so the next row starts again from the unset
    // variables that the fixture left.
    KornyezetT a("LC_ALL", c.lc_all);
    KornyezetT l("LANG", c.lang);
    const RunResult r = course(tmp_, {"keys", "in.txt"});
    // Only the first line is compared, newline included. If the output had no newline, find would
    // return npos, npos + 1 would wrap to 0, and the comparison would be with an empty string,
    // which fails as it should.
    EXPECT_EQ(c.want, r.out.substr(0, r.out.find('\n') + 1));
  }
}

TEST_F(CourseE2E, SynthesesFeedStraightBack) {
  e2e::writeFile(tmp_.work() / "3nf.txt", k3NF);
  for (const char* cel : {"3nf", "bcnf"}) {
    SCOPED_TRACE(cel);
    // Standard output is captured apart from standard error, so the text saved below is the
    // decomposition alone, even for bcnf, where a note is written as well.
    const RunResult s = course(tmp_, {"synthesize", "--to", cel, "3nf.txt"});
    ASSERT_EQ(0, s.status);
    e2e::writeFile(tmp_.work() / "vissza.txt", s.out);
    const RunResult d = e2e::runTool(tmp_, {"vissza.txt", "report.txt"});
    // The 3NF synthesis keeps every dependency while the BCNF one loses A, B -> C, so dekompviz
    // has to reach opposite verdicts on the two files.
    const std::string verdict = std::string(cel) == "3nf" ? kFuggosegorzo : kNemFuggosegorzo;
    // The newlines on both sides demand the verdict as a line of its own, so the same words inside
    // a longer sentence do not count.
    EXPECT_NE(std::string::npos, d.out.find("\n" + verdict + "\n")) << d.out;
    // The same schema and the same keys come back.
    EXPECT_EQ(course(tmp_, {"keys", "3nf.txt"}).out, course(tmp_, {"keys", "vissza.txt"}).out);
  }
  // These two runs check the note itself, in both languages. It goes to standard error so that
  // standard output stays a valid input file.
  const RunResult b = course(tmp_, {"synthesize", "--to", "bcnf", "3nf.txt"});
  EXPECT_EQ("dekompviz-course: note: lost dependency: A, B -> C\n", b.err);
  const RunResult h = course(tmp_, {"--lang", "hu", "synthesize", "--to", "bcnf", "3nf.txt"});
  EXPECT_EQ(
      "dekompviz-course: megjegyz\xC3\xA9s: elveszett f\xC3\xBCgg\xC5\x91s\xC3\xA9g: A, B -> C\n",
      h.err);
}

// A name that the printed input would read back as another (the format has no
// escape) is named in a note, once, with the reason.
TEST_F(CourseE2E, SynthesisNamesWhatDoesNotReadBack) {
  // Each input holds its odd name where it is read in full, and the synthesis then prints it where
  // it would not be. The byte order marks follow an empty first line, so they belong to the names,
  // but the first component printed puts one at the very start of the file. Likewise the carriage
  // return ends the input with no newline after it, while the output adds one.
  const struct {
    const char* name;
    const char* input;
    const char* note;
  } kCases[] = {
      {"byte order mark", "\n\xEF\xBB\xBFX -> \xEF\xBB\xBFY\n",
       "dekompviz-course: note: the name \xEF\xBB\xBFX does not read back from the output: a byte "
       "order mark that starts a file is dropped\n"},
      {"carriage return at a line's end", "A, B\n\nA -> B\r",
       "dekompviz-course: note: the name B\\x0D does not read back from the output: a carriage "
       "return that ends a line is dropped\n"},
      {"arrow sign on a left side, twice", "\nA>B, C -> D\nA>B -> C\n",
       "dekompviz-course: note: the name A>B does not read back from the output: a dependency "
       "line splits at its first '-' and its first '>'\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    e2e::writeFile(tmp_.work() / "in.txt", c.input);
    // With --no-warnings the remarks about the input stay off standard error, but the notes about
    // the result do not depend on it and must still appear.
    const RunResult r = course(tmp_, {"--no-warnings", "synthesize", "in.txt"});
    EXPECT_EQ(0, r.status);
    EXPECT_NE(std::string::npos, r.err.find(c.note)) << r.err;
    // The first and the last occurrence being at the same place means there is exactly one. Both
    // searches would also agree at npos, but the line above has already required the phrase to be
    // there.
    EXPECT_EQ(r.err.find("does not read back"), r.err.rfind("does not read back")) << r.err;
  }
}

TEST_F(CourseE2E, JsonParsesBack) {
  // The document is read from standard input, and "-" is also what the input field must then
  // report. Asking for --attrs B makes the closure section part of the document.
  const RunResult r = course(tmp_, {"all", "--format", "json", "--attrs", "B", "-"}, k3NF);
  ASSERT_EQ(0, r.status) << r.err;
  // parse throws on malformed text, which GoogleTest reports as a failure of this test, so
  // well-formed JSON is checked here without a separate expectation.
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(3, j["format_version"]);
  EXPECT_EQ("dekompviz-course", j["program"]);
  EXPECT_EQ(kProgramVerzio, j["version"]);
  EXPECT_EQ("-", j["input"]);
  EXPECT_EQ(nlohmann::json({"A", "B", "C"}), j["schema"]);
  // B alone starts neither dependency: one needs A as well, the other needs C. The closure is
  // therefore the set itself.
  EXPECT_EQ(nlohmann::json({"B"}), j["closure"]["closure"]);
  // The expected keys are parsed from text because nlohmann::json takes a brace list of pairs that
  // begin with strings, such as {{"A", "B"}, {"A", "C"}}, for an object with names and values. The
  // index 0 takes off the outermost array and leaves the list of two keys.
  EXPECT_EQ(nlohmann::json::parse(R"([[["A","B"],["A","C"]]])")[0], j["keys"]["keys"]);
  EXPECT_FALSE(j["keys"]["capped"]);
  const auto& c = j["normal_forms"]["components"][0];
  EXPECT_EQ("3NF", c["normal_form"]);
  // C -> B breaks BCNF because {C} is not a superkey. It does not break 3NF, since B is part of
  // the key {A, B}; the entry for 3NF is then present as null.
  EXPECT_EQ(nlohmann::json::parse(R"({"left":["C"],"right":["B"]})"), c["violations"]["BCNF"]);
  EXPECT_TRUE(c["violations"]["3NF"].is_null());
  EXPECT_EQ(nlohmann::json::parse(R"([{"left":["A","B"],"right":["C"]}])"),
            j["decomposition_bcnf"]["lost"]);
  // The decomposition is also carried as one string in the input format of dekompviz, with the
  // same text that synthesize would print.
  EXPECT_EQ("B, C\nA, C\n\nC -> B\nA, B -> C\n", j["decomposition_bcnf"]["input"]);
  EXPECT_TRUE(j["synthesis_3nf"]["lost"].empty());
  // The language changes no key and no value.
  EXPECT_EQ(
      r.out,
      course(tmp_, {"all", "--format", "json", "--lang", "hu", "--attrs", "B", "-"}, k3NF).out);
  // The trace is a list of steps from first to last. Dependencies are numbered from 1 as in the
  // text report, while the array counts from 0, so steps[1] is the second step and carries
  // dependency 2, B -> C.
  const RunResult t = course(tmp_, {"closure", "-f", "json", "-t", "-a", "A", "in.txt"});
  const auto steps = nlohmann::json::parse(t.out)["closure"]["steps"];
  ASSERT_EQ(3U, steps.size());
  EXPECT_EQ(nlohmann::json::parse(R"({"dependency":2,"left":["B"],"right":["C"],"adds":["C"]})"),
            steps[1]);
}

TEST_F(CourseE2E, JsonNamesTheKeyThatASecondNormalFormViolationBreaks) {
  // The only key is {C, S}, since neither name stands on a right side. S -> N depends on just a
  // part of it and N is not prime, so the component is 1NF. The violation has to name the key
  // along with the dependency, because being a proper part makes sense only in relation to a given
  // key. Its names are listed in sorted order, not as in the input.
  const RunResult r =
      course(tmp_, {"normal-forms", "-f", "json", "-"}, "S, C, N, G\n\nS -> N\nS, C -> G\n");
  ASSERT_EQ(0, r.status) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  const auto& c = j["normal_forms"]["components"][0];
  EXPECT_EQ("1NF", c["normal_form"]);
  EXPECT_EQ(nlohmann::json::parse(R"({"left":["S"],"right":["N"],"key":["C","S"]})"),
            c["violations"]["2NF"]);
}

TEST_F(CourseE2E, BoundedAnswersSayItAndExitWithOne) {
  // Ten pairs A_i <-> B_i: 1024 keys.
  std::string parok = "\n";
  // The text starts with an empty line, so there are no components and the schema comes from the
  // dependencies alone. A key takes one name from each pair, which gives 2 to the power of 10
  // choices.
  for (int i = 1; i <= 10; ++i) {
    const std::string n = std::to_string(i);
    parok.append("A").append(n).append(" -> B").append(n);
    parok.append("\nB").append(n).append(" -> A").append(n).append("\n");
  }
  e2e::writeFile(tmp_.work() / "parok.txt", parok);
  // A bounded answer is still printed but ends with 1, which sets it apart from a complete one (0)
  // and from an error (2).
  RunResult r = course(tmp_, {"keys", "--max-keys", "3", "parok.txt"});
  EXPECT_EQ(1, r.status);
  EXPECT_NE(std::string::npos,
            r.out.find("Stopped after 3 keys (--max-keys): there are more, and the prime "
                       "attributes are those of the keys found.\n"));
  r = course(tmp_, {"keys", "-f", "json", "parok.txt"});
  EXPECT_EQ(1, r.status);
  // With no --max-keys the search stops at 256 keys, well short of the 1024 that exist.
  EXPECT_EQ(256U, nlohmann::json::parse(r.out)["keys"]["keys"].size());
  // A bound equal to the number of keys cuts nothing off, so the answer counts as complete and the
  // status is 0.
  EXPECT_EQ(0, course(tmp_, {"keys", "--max-keys", "1024", "parok.txt"}).status);

  // A component of 400 names whose pair N0 <-> N1 keeps it from being decided without its
  // projection, and a small one after it, which finds the run's limit spent and is decided by
  // single closures.
  std::string szeles;
  // The separator goes before every name but the first, so the line ends without a comma.
  for (int i = 0; i < 400; ++i) szeles += (i ? ", " : "") + std::string("N") + std::to_string(i);
  e2e::writeFile(tmp_.work() / "szeles.txt", szeles + "\nA, B\n\nA -> B\nN0 -> N1\nN1 -> N0\n");
  // The count includes the empty set: 1 + 400 single names leave 99 of the 500 for pairs, which is
  // why the search stops at sets of 2 attributes.
  r = course(tmp_, {"normal-forms", "--limit", "500", "szeles.txt"});
  EXPECT_EQ(1, r.status);
  // The second component gets no sets at all, hence 0 dependencies listed although A -> B holds in
  // it. Its key and its normal form are still settled by single closures. The first one is known
  // to break BCNF through N0 -> N1, but its keys and 3NF stay open.
  EXPECT_NE(
      std::string::npos,
      r.out.find("  Limit reached after 500 sets (--limit), at sets of 2 attributes: the "
                 "dependencies above are only part of the projection; what follows was "
                 "decided by closures of single sets.\n  Keys: unknown\n  Normal form: not "
                 "BCNF, 3NF unknown\n  Not BCNF: N0 -> N1 ({N0} is not a superkey)\n\n"
                 "Component R2: {A, B}\n  Dependencies that hold in it (0):\n  Limit reached "
                 "after 0 sets (--limit), at sets of 0 attributes: the dependencies above are "
                 "only part of the projection; what follows was decided by closures of single "
                 "sets.\n  Keys (1): {A}\n  Prime attributes: {A}\n  Normal form: BCNF\n"))
      << r.out.substr(r.out.size() - 600);

  // A cycle of 2,000 names, where the sets visited are few but their dependencies
  // too wide to reduce within the limit: bounded at once, where it ran for minutes. And
  // at the default limit the names the closures bring in (2,000 a set) stop it first.
  std::string kor;
  for (int i = 0; i < 2000; ++i) kor += (i ? ", " : "") + std::string("c") + std::to_string(i);
  kor += "\n\n";
  for (int i = 0; i < 2000; ++i) {
    // The remainder sends the last name back to c0 and closes the cycle, so each name determines
    // all 2,000.
    kor += "c" + std::to_string(i) + " -> c" + std::to_string((i + 1) % 2000) + "\n";
  }
  e2e::writeFile(tmp_.work() / "kor.txt", kor);
  // The default limit is 20000 sets, and with 64 names to a set that allows 1,280,000 names. Each
  // closure of a single name brings in about 2,000, so some 640 of them use it up and the run
  // stops at 642 sets, still among the sets of one attribute.
  r = course(tmp_, {"normal-forms", "kor.txt"});
  EXPECT_EQ(1, r.status);
  EXPECT_NE(std::string::npos,
            r.out.find("\n  Limit reached after 642 sets (--limit), at sets of 1 attributes: "))
      << r.out.substr(r.out.size() - 300);
  // Room for every name (2,000 sets of 2,000, 64 a set of the limit), not for the cover.
  r = course(tmp_, {"normal-forms", "--limit", "62500", "kor.txt"});
  EXPECT_EQ(1, r.status);
  EXPECT_NE(std::string::npos,
            r.out.find("\n  Limit reached (--limit): the 2000 dependencies found take more than "
                       "1000000 steps to reduce to a minimal cover; the normal form is unknown.\n"))
      << r.out.substr(r.out.size() - 300);
  // The document tells the two causes apart: bounded says that the answer is partial,
  // cover_bounded that the reduction was what stopped. An undecided normal form is null rather
  // than a guess.
  r = course(tmp_, {"-f", "json", "normal-forms", "--limit", "62500", "kor.txt"});
  const auto c = nlohmann::json::parse(r.out)["normal_forms"]["components"][0];
  EXPECT_TRUE(c["bounded"]);
  EXPECT_TRUE(c["cover_bounded"]);
  EXPECT_TRUE(c["normal_form"].is_null());
}

// A component none of whose names follows from the others is in BCNF, however wide, with no
// projection; one dependency more, and single closures find its key and prove it 1NF.
TEST_F(CourseE2E, NormalFormsDecideWithoutTheProjection) {
  std::string nevek;
  for (int i = 0; i < 30; ++i)
    nevek += (i ? ", c" : "c") + std::string(i < 10 ? "0" : "") + std::to_string(i);
  const std::string mind = "{" + nevek + "}";
  // Every name has two digits, so a name with its separator takes 5 characters. Position 10 is
  // then the start of c02, and the result is c00 followed by c02 to c29, the key when c00 -> c01
  // holds.
  const std::string c01_nelkul = "{c00, " + nevek.substr(10) + "}";  // without c01
  e2e::writeFile(tmp_.work() / "w30.txt", nevek + "\n\n");
  e2e::writeFile(tmp_.work() / "w30d.txt", nevek + "\n\nc00 -> c01\n");
  // Position 15 is the start of c03. This is the key less one name; it still determines c01, so it
  // is the proper part of the key that the report shows against 2NF.
  const std::string bal = "c00, " + nevek.substr(15);  // the key without c02
  // The default limit ends among sets of four names: there are at most 1 + 30 + 435 + 4060 = 4526
  // smaller sets, and more than 20000 of size four. With --limit 50 the empty set and the 30
  // single names leave 19 for the pairs, so that run stops at sets of 2. The component without
  // dependencies needs no search and ends with 0.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string out;
  } kCases[] = {
      {{"normal-forms", "w30.txt"},
       0,
       "Component R1: " + mind + "\n  Dependencies that hold in it (0):\n  Keys (1): " + mind +
           "\n  Prime attributes: " + mind + "\n  Normal form: BCNF\n"},
      {{"normal-forms", "w30d.txt"},
       1,
       "Component R1: " + mind +
           "\n  Dependencies that hold in it (1):\n    c00 -> c01\n  Limit reached after 20000 "
           "sets (--limit), at sets of 4 attributes: the dependencies above are only part of "
           "the projection; what follows was decided by closures of single sets.\n  Keys (1): " +
           c01_nelkul + "\n  Prime attributes: " + c01_nelkul +
           "\n  Normal form: 1NF\n  Not BCNF: c00 -> c01 ({c00} is not a superkey)\n  Not 3NF: "
           "c00 -> c01 ({c00} is not a superkey, c01 is not prime)\n  Not 2NF: " +
           bal + " -> c01 ({" + bal + "} is a proper part of the key " + c01_nelkul +
           ", c01 is not prime)\n"},
      {{"--lang", "hu", "normal-forms", "--limit", "50", "w30d.txt"},
       1,
       "R1 komponens: " + mind +
           "\n  Benne \u00E9rv\u00E9nyes f\u00FCgg\u0151s\u00E9gek (1):\n    c00 -> c01\n  A "
           "korl\u00E1t 50 halmaz ut\u00E1n elfogyott (--limit), a(z) 2 attrib\u00FAtumos "
           "halmazokn\u00E1l: a "
           "fenti f\u00FCgg\u0151s\u00E9gek a vet\u00FCletnek csak egy r\u00E9sze; a "
           "tov\u00E1bbiakat egyes halmazok lez\u00E1r\u00E1sa d\u00F6nt\u00F6tte el.\n  "
           "Kulcsok (1): " +
           c01_nelkul + "\n  Els\u0151dleges attrib\u00FAtumok: " + c01_nelkul +
           "\n  Norm\u00E1lforma: 1NF\n  Nem BCNF: c00 -> c01 ({c00} nem szuperkulcs)\n  Nem "
           "3NF: c00 -> c01 ({c00} nem szuperkulcs, c01 nem els\u0151dleges)\n  Nem 2NF: " +
           bal + " -> c01 ({" + bal + "} a(z) " + c01_nelkul +
           " kulcs val\u00F3di r\u00E9sze, c01 nem els\u0151dleges)\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args[c.args.size() - 1] + " " + c.args[0]);
    const RunResult r = course(tmp_, c.args);
    EXPECT_EQ(c.status, r.status);
    EXPECT_EQ(c.out, r.out);
    EXPECT_EQ("", r.err);
  }
}

// --limit bounds the run: 200 components of 16 unrelated names are all BCNF at the smallest
// limit, and two components that need their projections share one limit, the second finding
// what the first left.
TEST_F(CourseE2E, TheLimitBoundsTheWholeRun) {
  std::string be;
  std::string want;
  for (int k = 0; k < 200; ++k) {
    // Each component has its own names, k0n0 to k0n15 for the first, so no name is shared between
    // components and nothing determines anything else.
    std::string C;
    for (int i = 0; i < 16; ++i)
      C += (i ? ", k" : "k") + std::to_string(k) + "n" + std::to_string(i);
    be += C + "\n";
    std::vector<std::string> rendezett;
    rendezett.reserve(16);
    for (int i = 0; i < 16; ++i)
      rendezett.push_back("k" + std::to_string(k) + "n" + std::to_string(i));
    // The report lists names in byte order, not in the order of the input or of their numbers:
    // k0n10 comes before k0n2. The expected text has to be sorted the same way.
    std::sort(rendezett.begin(), rendezett.end());
    std::string h;
    for (const std::string& n : rendezett) h += (h.empty() ? "{" : ", ") + n;
    h += "}";
    // Components are separated by one empty line, with none before the first or after the last.
    if (k > 0) want += "\n";
    want.append("Component R").append(std::to_string(k + 1)).append(": ").append(h);
    want.append("\n  Dependencies that hold in it (0):\n  Keys (1): ").append(h);
    want.append("\n  Prime attributes: ").append(h).append("\n  Normal form: BCNF\n");
  }
  // The added newline makes the empty line that ends the components; no dependencies follow it.
  e2e::writeFile(tmp_.work() / "u200.txt", be + "\n");
  // A limit of one set would run out at once if any of the 200 components needed a search, and the
  // status would then be 1.
  RunResult r = course(tmp_, {"normal-forms", "--limit", "1", "u200.txt"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(want, r.out);

  // A <-> B in each: 6 sets visited in each, {}, {A}, {B}, {C}, {A, C}, {B, C}.
  e2e::writeFile(tmp_.work() / "ketto.txt", "A, B, C\nA, B, D\n\nA -> B\nB -> A\n");
  // Gives the expected text of a component decided in full, for its number and its third name.
  // Both {A, c} and {B, c} are keys, so every name is prime: A -> B breaks BCNF but not 3NF.
  const auto teljes = [](const char* i, const char* c) {
    return std::string("Component R") + i + ": {A, B, " + c +
           "}\n  Dependencies that hold in it (2):\n    A -> B\n    B -> A\n  Keys (2): {A, " + c +
           "}, {B, " + c + "}\n  Prime attributes: {A, B, " + c +
           "}\n  Normal form: 3NF\n  Not BCNF: A -> B ({A} is not a superkey)\n";
  };
  // 6 sets for each of the two components is 12 in all. Using up the limit exactly is not the same
  // as reaching it: the answer is complete and the status 0.
  r = course(tmp_, {"normal-forms", "--limit", "12", "ketto.txt"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(teljes("1", "C") + "\n" + teljes("2", "D"), r.out);
  // The first component takes 6 of the 8 sets, which leaves the empty set and {A} for the second.
  // A -> B is found from {A}, but {B} is not visited any more, so B -> A is not in its list.
  r = course(tmp_, {"normal-forms", "--limit", "8", "ketto.txt"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ(teljes("1", "C") +
                "\nComponent R2: {A, B, D}\n  Dependencies that hold in it (1):\n    A -> B\n"
                "  Limit reached after 2 sets (--limit), at sets of 1 attributes: the dependencies "
                "above are only part of the projection; what follows was decided by closures of "
                "single sets.\n  Keys: unknown\n  Normal form: not BCNF, 3NF unknown\n  Not BCNF: "
                "A -> B ({A} is not a superkey)\n",
            r.out);
}

TEST_F(CourseE2E, ErrorsExitWithTwoAndOneLine) {
  e2e::writeFile(tmp_.work() / "ures.txt", "");
  // Commas and an arrow with nothing between them name no attribute, so this file counts as empty
  // just like one with no bytes.
  e2e::writeFile(tmp_.work() / "csak_ures.txt", ",,,\n\n->\n");
  // A directory can be opened for reading on Linux and fails only when it is read, so it has its
  // own message, different from that of a file that does not exist.
  e2e::fs::create_directory(tmp_.work() / "mappa");
  // An error about a file or its attributes is a single line; an unknown subcommand or option, or
  // an argument too many, also gets the line that points to --help. A near miss such as 'kyes' is
  // answered with the closest name, while 'frobnicate', close to nothing, gets the whole list.
  // --lang applies to the errors as well.
  const struct {
    std::vector<std::string> args;
    const char* err;
  } kCases[] = {
      {{"keys", "ures.txt"},
       "dekompviz-course: ures.txt: the schema is empty: no component or dependency names an "
       "attribute\n"},
      {{"keys", "csak_ures.txt"},
       "dekompviz-course: csak_ures.txt: the schema is empty: no component or dependency names "
       "an attribute\n"},
      {{"keys", "-"},
       "dekompviz-course: standard input: the schema is empty: no component or dependency names "
       "an attribute\n"},
      {{"closure", "-a", "A, Q", "in.txt"},
       "dekompviz-course: --attrs: 'Q' is not an attribute of in.txt\n"},
      {{"--lang", "hu", "closure", "-a", "Q", "in.txt"},
       "dekompviz-course: --attrs: 'Q' nem attrib\xC3\xBAtuma a(z) in.txt s\xC3\xA9m\xC3\xA1"
       "j\xC3\xA1nak\n"},
      {{"keys", "nincs.txt"},
       "dekompviz-course: cannot open nincs.txt: No such file or directory\n"},
      {{"keys", "mappa"}, "dekompviz-course: mappa: Is a directory\n"},
      {{"normal-forms", "-f", "dot", "in.txt"},
       "dekompviz-course: --format dot is available for closure, cover, keys and synthesize\n"},
      {{},
       "dekompviz-course: no subcommand given; the subcommands are closure, cover, keys, "
       "normal-forms, synthesize, check, grade, all, exercise\n"
       "Try 'dekompviz-course --help' for more information.\n"},
      // The word at fault named, in the language asked for.
      {{"keys", "cover", "in.txt"},
       "dekompviz-course: one subcommand at a time: 'cover' after 'keys'\n"
       "Try 'dekompviz-course --help' for more information.\n"},
      {{"keys", "in.txt", "more.txt"},
       "dekompviz-course: unexpected argument 'more.txt' after the input file 'in.txt'\n"
       "Try 'dekompviz-course --help' for more information.\n"},
      {{"keys", "--attrs", "A", "in.txt"},
       "dekompviz-course: --attrs is not an option of keys, only of closure, check, all\n"
       "Try 'dekompviz-course --help' for more information.\n"},
      {{"synthesize", "--to", "2nf", "in.txt"},
       "dekompviz-course: --to: '2nf' is not one of 3nf, bcnf\n"
       "Try 'dekompviz-course --help' for more information.\n"},
      {{"--lang", "hu", "keys", "--max-keys", "0x10", "in.txt"},
       "dekompviz-course: --max-keys: 1 \xC3\xA9s 1099511627776 k\xC3\xB6z\xC3\xB6tti "
       "eg\xC3\xA9sz sz\xC3\xA1m kell\n"
       "Tov\xC3\xA1"
       "bbi inform\xC3\xA1"
       "ci\xC3\xB3: 'dekompviz-course --help'.\n"},
      {{"--lang", "hu", "kyes", "in.txt"},
       "dekompviz-course: ismeretlen alparancs: 'kyes'; erre gondolt: 'keys'?\n"
       "Tov\xC3\xA1"
       "bbi inform\xC3\xA1"
       "ci\xC3\xB3: 'dekompviz-course --help'.\n"},
      {{"kyes", "in.txt"},
       "dekompviz-course: unknown subcommand 'kyes'; did you mean 'keys'?\n"
       "Try 'dekompviz-course --help' for more information.\n"},
      {{"frobnicate", "in.txt"},
       "dekompviz-course: unknown subcommand 'frobnicate'; the subcommands are closure, cover, "
       "keys, normal-forms, synthesize, check, grade, all, exercise\n"
       "Try 'dekompviz-course --help' for more information.\n"},
      {{"keys", "--max-key", "5", "in.txt"},
       "dekompviz-course: unknown option '--max-key'; did you mean '--max-keys'?\n"
       "Try 'dekompviz-course --help' for more information.\n"},
      {{"closure", "in.txt"},
       "dekompviz-course: --attrs is required\n"
       "Try 'dekompviz-course --help' for more information.\n"},
  };
  for (const auto& c : kCases) {
    // One row has no arguments, and back() or an index on an empty vector is undefined, so the
    // trace text has to be chosen first.
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0] + " " + c.args.back());
    const RunResult r = course(tmp_, c.args);
    EXPECT_EQ(c.err, r.err);
    // With status 2 nothing may reach standard output, so a script that reads it cannot take an
    // error for an answer.
    EXPECT_EQ("", r.out);
    EXPECT_EQ(2, r.status);
  }
}

// dekompviz-course reads like dekompviz-explain and warns about the same lines in the
// same words: before the text report, in the JSON document, and on standard error beside a
// synthesis printed as input. --no-warnings leaves them out.
TEST_F(CourseE2E, WarnsAboutTheSameLinesAsExplain) {
  e2e::writeFile(tmp_.work() / "w.txt", "A, B, C\n\nAB -> C\ncustomer-id -> A\n");
  const struct {
    std::vector<std::string> args;
    // Just the beginning of the output is compared, since the rest is the ordinary report that
    // other tests cover.
    const char* head;
  } kCases[] = {
      {{"cover", "w.txt"},
       "Warnings:\n"
       "  line 3: \"AB\" is read as one name, though A, B are names of their own; separate "
       "attributes with commas\n"
       "  line 3: no component holds {AB}\n"
       "  line 4: the left side ends at the '-' in column 9 (\"customer-id\"), before the arrow: "
       "read as {customer} -> {A}\n"
       "  line 4: no component holds {customer}\n"
       "\n"
       "Minimal cover of F (2 dependencies):\n"},
      {{"--lang", "hu", "keys", "w.txt"},
       "Figyelmeztet\xC3\xA9sek:\n"
       "  3. sor: \"AB\" egyetlen n\xC3\xA9vk\xC3\xA9nt olvasva, pedig A, B "
       "\xC3\xB6n\xC3\xA1ll\xC3\xB3 "
       "nevek is; az attrib\xC3\xBAtumokat vessz\xC5\x91 v\xC3\xA1lasztja el\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args[0]);
    const RunResult r = course(tmp_, c.args);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(c.head, r.out.substr(0, std::string(c.head).size()));
  }
  const RunResult quiet = course(tmp_, {"--no-warnings", "cover", "w.txt"});
  // 37 is the length of the heading with its newline, so the output must start with the report
  // itself and not with a warning.
  EXPECT_EQ("Minimal cover of F (2 dependencies):\n", quiet.out.substr(0, 37));

  const auto j = nlohmann::json::parse(course(tmp_, {"-f", "json", "keys", "w.txt"}).out);
  ASSERT_EQ(4U, j["warnings"].size());
  EXPECT_EQ("shorthand", j["warnings"][0]["kind"]);
  EXPECT_EQ(4, j["warnings"][2]["line"]);
  EXPECT_EQ("hyphen", j["warnings"][2]["kind"]);
  // An input that gives rise to no warnings has no such field at all, rather than an empty list; a
  // reader has to test for it.
  EXPECT_FALSE(nlohmann::json::parse(course(tmp_, {"-f", "json", "keys", "in.txt"}).out)
                   .contains("warnings"));

  const RunResult s = course(tmp_, {"synthesize", "w.txt"});
  EXPECT_EQ(0, s.status);
  // The first two components come from the two dependencies. B occurs in neither of them, so it
  // must be in every key, and {AB, B, customer} is added as a component that holds one. The
  // hyphenated name appears as customer, the way it was read.
  EXPECT_EQ("AB, C\nA, customer\nAB, B, customer\n\nAB -> C\ncustomer -> A\n", s.out);
  EXPECT_EQ(
      "dekompviz-course: w.txt, line 3: \"AB\" is read as one name, though A, B are names of "
      "their own; separate attributes with commas\n"
      "dekompviz-course: w.txt, line 3: no component holds {AB}\n"
      "dekompviz-course: w.txt, line 4: the left side ends at the '-' in column 9 "
      "(\"customer-id\"), before the arrow: read as {customer} -> {A}\n"
      "dekompviz-course: w.txt, line 4: no component holds {customer}\n"
      "dekompviz-course: note: the last component is a key of R, added because no other "
      "component holds one\n",
      s.err);
}

// Names that are not UTF-8 keep every byte in JSON (names.h), as in
// dekompviz-explain's documents, and show as ISO 8859-2 in the text.
TEST_F(CourseE2E, JsonKeepsEveryByteOfAName) {
  // The bytes are written as ISO 8859-2, where \xE1 and \xF3 are the accented a and o, and alone
  // they are not valid UTF-8. The literal is split before the d, which would otherwise be taken as
  // a third digit of the escape.
  e2e::writeFile(tmp_.work() / "l2.txt",
                 "\nT\xE1rgy -> K\xF3"
                 "d\n");
  const RunResult r = course(tmp_, {"-f", "json", "cover", "l2.txt"});
  ASSERT_EQ(0, r.status) << r.err;
  // JSON text has to be UTF-8 and the parser rejects stray bytes, so the fact that this parses
  // shows that the names are written in an encoded form. jsonNevVissza turns that form back into
  // the original bytes. The text report of the same input converts the letters to UTF-8 instead.
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(
      "K\xF3"
      "d",
      jsonNevVissza(j["schema"][0].get<std::string>()));
  EXPECT_EQ("T\xE1rgy", jsonNevVissza(j["cover"]["dependencies"][0]["left"][0].get<std::string>()));
  EXPECT_EQ(
      "Minimal cover of F (1 dependencies):\n  T\xC3\xA1rgy -> K\xC3\xB3"
      "d\n",
      course(tmp_, {"--no-warnings", "cover", "l2.txt"}).out);
}

// The memory budget of the other programs, with their messages and status 2.
TEST(CourseMemory, BudgetEndsTheRunWithItsMessage) {
  // Under a sanitizer the budget cannot be measured, since the program's own accounting does not
  // see the allocations, so the test is skipped rather than failed.
  if (!e2e::kCountsMemory) GTEST_SKIP() << "a sanitizer owns the allocator";
  constexpr size_t kCap = size_t{512} << 20;
  // /dev/zero never ends, so reading it goes past any budget. The option wins over the
  // environment: with 32M given and 64M set, the message says 32 MiB. A cap on the address space
  // alone is reported without a limit, as the program was not given one. Sizes are shown in the
  // largest unit that fits, and 1 is a byte, not bytes. A value that cannot be read names where it
  // came from.
  const e2e::ErrorCase kCases[] = {
      {"address space capped",
       {"keys", "/dev/zero"},
       {kCap, {}},
       "dekompviz-course: not enough memory for /dev/zero\n"},
      {"budget from the environment",
       {"keys", "/dev/zero"},
       {0, {{"DEKOMPVIZ_MEMORY_LIMIT", "64M"}}},
       "dekompviz-course: not enough memory for /dev/zero (memory limit 64 MiB, see "
       "--memory-limit)\n"},
      {"budget from the option",
       {"--memory-limit", "32M", "cover", "/dev/zero"},
       {kCap, {{"DEKOMPVIZ_MEMORY_LIMIT", "64M"}}},
       "dekompviz-course: not enough memory for /dev/zero (memory limit 32 MiB, see "
       "--memory-limit)\n"},
      // Below what the message itself takes, which is made before the budget holds.
      {"budget of one byte",
       {"--memory-limit", "1", "keys", "/dev/zero"},
       {},
       "dekompviz-course: not enough memory for /dev/zero (memory limit 1 byte, see "
       "--memory-limit)\n"},
      {"budget of 64 KiB",
       {"--memory-limit", "64k", "cover", "/dev/zero"},
       {},
       "dekompviz-course: not enough memory for /dev/zero (memory limit 64 KiB, see "
       "--memory-limit)\n"},
      {"Hungarian",
       {"--lang", "hu", "--memory-limit", "1k", "keys", "/dev/zero"},
       {},
       "dekompviz-course: nincs el\xC3\xA9g mem\xC3\xB3ria: /dev/zero "
       "(mem\xC3\xB3riakorl\xC3\xA1t: 1 "
       "KiB, l\xC3\xA1sd --memory-limit)\n"},
      {"Hungarian, under 1 KiB",
       {"--lang", "hu", "--memory-limit", "512", "keys", "/dev/zero"},
       {},
       "dekompviz-course: nincs el\xC3\xA9g mem\xC3\xB3ria: /dev/zero "
       "(mem\xC3\xB3riakorl\xC3\xA1t: 512 b\xC3\xA1jt, l\xC3\xA1sd --memory-limit)\n"},
      {"unreadable option",
       {"--memory-limit", "lots", "keys", "/dev/zero"},
       {},
       "dekompviz-course: invalid memory limit: lots\n"},
      {"unreadable environment",
       {"keys", "/dev/zero"},
       {0, {{"DEKOMPVIZ_MEMORY_LIMIT", "0"}}},
       "dekompviz-course: invalid memory limit in DEKOMPVIZ_MEMORY_LIMIT: 0\n"},
  };
  e2e::expectErrors(DEKOMPVIZ_COURSE_BIN, kCases);
}

// Counts are decimal whole numbers within their range, and an empty memory limit is
// a mistake, not the default; every such mistake names the option and ends with status 2.
TEST(CourseCommandLine, CountsAreDecimalAndLimitsNotEmpty) {
  const std::string kHelp = "Try 'dekompviz-course --help' for more information.\n";
  // The upper end of the range is 2 to the power of 40. These strings are built first and kept in
  // variables because the table below holds only pointers into them, which must stay valid until
  // expectErrors has returned.
  const std::string kMaxKeys =
      "dekompviz-course: --max-keys: must be a whole number from 1 to 1099511627776\n" + kHelp;
  const std::string kLimit =
      "dekompviz-course: --limit: must be a whole number from 1 to 1099511627776\n" + kHelp;
  // A lenient conversion would take 0x10 for 16 or 0, and 1e3 for 1, and go on with a count that
  // nobody asked for. The value past 2^64 must be refused too, neither wrapped nor cut to the
  // maximum. The negative number is joined with '=' so that it cannot be taken for an option.
  const e2e::ErrorCase kCases[] = {
      {"hexadecimal", {"keys", "--max-keys", "0x10", "f.txt"}, {}, kMaxKeys.c_str()},
      {"exponent", {"keys", "--max-keys", "1e3", "f.txt"}, {}, kMaxKeys.c_str()},
      {"zero", {"normal-forms", "--limit", "0", "f.txt"}, {}, kLimit.c_str()},
      {"past 2^64",
       {"normal-forms", "--limit", "99999999999999999999999", "f.txt"},
       {},
       kLimit.c_str()},
      {"negative", {"keys", "--max-keys=-3", "f.txt"}, {}, kMaxKeys.c_str()},
      {"empty memory limit",
       {"--memory-limit", "", "keys", "f.txt"},
       {},
       "dekompviz-course: invalid memory limit: ''\n"},
  };
  e2e::expectErrors(DEKOMPVIZ_COURSE_BIN, kCases);
}

// An option of a subcommand may stand before it, as options of the program may stand
// after it: the answer is the same wherever the user puts them.
TEST_F(CourseE2E, OptionsGoWhereUsersPutThem) {
  e2e::writeFile(tmp_.work() / "pairs.txt", "\nA -> B\nB -> A\nC -> D\nD -> C\n");
  // Each group is one command in different spellings: option before or after the subcommand, after
  // the file, joined with '=', or in its short or long form.
  const std::vector<std::vector<std::string>> kSame[] = {
      {{"keys", "--max-keys", "2", "pairs.txt"},
       {"--max-keys", "2", "keys", "pairs.txt"},
       {"--max-keys=2", "keys", "pairs.txt"},
       {"keys", "pairs.txt", "--max-keys", "2"}},
      {{"--lang", "hu", "closure", "-t", "-a", "A", "pairs.txt"},
       {"-t", "-a", "A", "closure", "--lang", "hu", "pairs.txt"},
       {"closure", "pairs.txt", "--attrs=A", "--lang=hu", "--trace"}},
  };
  for (const auto& runs : kSame) {
    // The first spelling sets the standard for its group and is then run again in the loop, so its
    // own standard error is checked as well.
    const RunResult first = course(tmp_, runs[0]);
    for (const auto& args : runs) {
      SCOPED_TRACE(args[0] + " " + args[1]);
      const RunResult r = course(tmp_, args);
      EXPECT_EQ("", r.err);
      EXPECT_EQ(first.out, r.out);
      EXPECT_EQ(first.status, r.status);
    }
  }
  // The file has 2 x 2 = 4 keys, so a bound of 2 must end with 1. Without this line, a program
  // that ignored the option in every position would still give equal answers above.
  EXPECT_EQ(1, course(tmp_, {"--max-keys", "2", "keys", "pairs.txt"}).status);
}

// check: exit 0 when the claim holds, 1 with the witness when it does not, 2 on an error.
TEST_F(CourseE2E, CheckAnswersWithAWitness) {
  // The witness depends on how the claim fails. {B} does not reach A, so its closure is shown. {A,
  // C} reaches everything, but {A} does too, so the name that can go is given. A false closure is
  // compared both ways: for {B} and the claim {A, B}, C and D are missing and A is too much, and
  // the first missing name is explained by the dependencies that bring it in.
  const struct {
    std::vector<std::string> args;
    int status;
    // A std::string rather than a pointer, because the JSON row is joined at run time with the
    // version of the program.
    std::string out;
    const char* err;
  } kCases[] = {
      {{"check", "key", "--attrs", "A", "in.txt"}, 0, "Holds: {A} is a candidate key of R.\n", ""},
      {{"check", "key", "--attrs", "B", "in.txt"},
       1,
       "Does not hold: {B} is not a superkey of R.\n  {B}+ = {B, C, D}; missing {A}\n",
       ""},
      {{"check", "key", "-a", "C, A", "in.txt"},
       1,
       "Does not hold: {A, C} is a superkey of R, but not a minimal one: {A} is a superkey too "
       "(without C).\n",
       ""},
      {{"check", "key", "--superkey", "-a", "A, C", "in.txt"},
       0,
       "Holds: {A, C} is a superkey of R.\n",
       ""},
      {{"--lang", "hu", "check", "key", "-a", "B", "in.txt"},
       1,
       "Nem igaz: {B} nem szuperkulcsa R-nek.\n  {B}+ = {B, C, D}, hi\xC3\xA1nyzik: {A}\n",
       ""},
      {{"-f", "json", "check", "key", "-a", "A, C", "in.txt"},
       1,
       "{\n  \"format_version\": 3,\n  \"program\": \"dekompviz-course\",\n"
       "  \"version\": \"" +
           std::string(kProgramVerzio) +
           "\",\n  \"input\": \"in.txt\",\n  \"schema\": [\n    \"A\",\n"
           "    \"B\",\n    \"C\",\n    \"D\"\n  ],\n  \"check\": {\n    \"claim\": \"key\",\n"
           "    \"attributes\": [\n      \"A\",\n      \"C\"\n    ],\n    \"holds\": false,\n"
           "    \"witness\": {\n      \"reason\": \"not-minimal\",\n      \"superkey\": [\n"
           "        \"A\"\n      ],\n      \"without\": \"C\"\n    }\n  }\n}\n",
       ""},
      {{"check", "closure", "-a", "A", "--claim", "D, C, B, A", "in.txt"},
       0,
       "Holds: {A}+ = {A, B, C, D}.\n",
       ""},
      {{"check", "closure", "-a", "B", "--claim", "A, B", "in.txt"},
       1,
       "Does not hold: {B}+ = {B, C, D}, not {A, B}.\n  missing from the claim: {C, D}\n"
       "  not in {B}+: {A}\n  C joins through B -> C\n",
       ""},
      {{"--lang", "hu", "check", "closure", "-a", "A", "--claim", "A, B", "in.txt"},
       1,
       "Nem igaz: {A}+ = {A, B, C, D}, nem {A, B}.\n"
       "  hi\xC3\xA1nyzik az \xC3\xA1ll\xC3\xADt\xC3\xA1sb\xC3\xB3l: {C, D}\n"
       "  C \xC3\xADgy ker\xC3\xBCl be: A -> B, B -> C\n",
       ""},
      {{"check", "closure", "-a", "A", "in.txt"},
       2,
       "",
       "dekompviz-course: check closure needs --claim, the set claimed to be X+\n"},
      {{"check", "key", "-a", "A", "--claim", "A", "in.txt"},
       2,
       "",
       "dekompviz-course: --claim is an option of check closure\n"},
      {{"check", "closure", "--superkey", "-a", "A", "--claim", "A", "in.txt"},
       2,
       "",
       "dekompviz-course: --superkey is an option of check key\n"},
      {{"check", "closure", "-a", "A", "--claim", "A, Q", "in.txt"},
       2,
       "",
       "dekompviz-course: --claim: 'Q' is not an attribute of in.txt\n"},
      {{"check", "key", "--attrs", "", "in.txt"},
       2,
       "",
       "dekompviz-course: --attrs: the claim names no attribute\n"},
      {{"check", "key", "--attrs", "Q", "in.txt"},
       2,
       "",
       "dekompviz-course: --attrs: 'Q' is not an attribute of in.txt\n"},
      {{"check", "key", "in.txt"}, 2, "", "dekompviz-course: check key needs --attrs\n"},
      {{"check", "keys", "-a", "A", "in.txt"},
       2,
       "",
       "dekompviz-course: CLAIM: 'keys' is not one of key, closure, equivalent, cover, "
       "decomposition\nTry 'dekompviz-course --help' for more information.\n"},
      {{"-f", "dot", "check", "key", "-a", "A", "in.txt"},
       2,
       "",
       "dekompviz-course: --format dot is available for closure, cover, keys and synthesize\n"},
  };
  for (const auto& c : kCases) {
    // The next to last argument tells the rows apart better than the first, which is mostly
    // "check". The shortest row has three arguments, so the index stays in range.
    SCOPED_TRACE(c.args[c.args.size() - 2]);
    const RunResult r = course(tmp_, c.args);
    EXPECT_EQ(c.out, r.out);
    EXPECT_EQ(c.err, r.err);
    EXPECT_EQ(c.status, r.status);
  }
}

// --strict: a warning fails every subcommand, the warnings on standard error.
TEST_F(CourseE2E, StrictMakesWarningsAnError) {
  e2e::writeFile(tmp_.work() / "w.txt", "A, B\n\nA -> B\nB -> C\n");
  // The first list is spelled out as a vector so that the type of the whole initializer list can
  // be deduced; the others are converted to it. --strict stands before the subcommand, after it
  // and at the end, since its place must not matter.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--strict", "keys", "w.txt"},
        {"synthesize", "--strict", "w.txt"},
        {"-f", "json", "all", "w.txt", "--strict"}}) {
    SCOPED_TRACE(args[1]);
    const RunResult r = course(tmp_, args);
    EXPECT_EQ(2, r.status);
    // The check comes before any output, so even the JSON run prints no partial document.
    EXPECT_EQ("", r.out);
    EXPECT_EQ(
        "dekompviz-course: w.txt, line 4: no component holds {C}\n"
        "dekompviz-course: w.txt: warnings about the input: 1; --strict makes them an error\n",
        r.err);
  }
  // On an input without warnings --strict must change nothing, neither the text nor the status.
  const RunResult plain = course(tmp_, {"keys", "in.txt"});
  const RunResult strict = course(tmp_, {"--strict", "keys", "in.txt"});
  EXPECT_EQ(0, strict.status);
  EXPECT_EQ(plain.out, strict.out);
}

// A name that every component holds is one node, not an edge per pair of components.
TEST_F(CourseE2E, SynthesisPictureGrowsWithTheDecomposition) {
  // B is the one name that both components hold, so it becomes a node with an edge to each. A and
  // C appear just in the labels of their boxes.
  e2e::writeFile(tmp_.work() / "s.txt", "A, B, C\n\nA -> B\nB -> C\n");
  EXPECT_EQ(
      "graph course {\n  label=\"3NF synthesis\";\n  labelloc=t;\n  node [shape=box];\n"
      "  c1 [label=\"R1: A, B\"];\n  c2 [label=\"R2: B, C\"];\n"
      "  a1 [shape=ellipse, label=\"B\"];\n  c1 -- a1;\n  c2 -- a1;\n}\n",
      course(tmp_, {"-f", "dot", "synthesize", "s.txt"}).out);
  std::string hub = "\n";
  // Each dependency becomes a component {hub, x, y} of its own, 3,000 in all. No hub or x is on a
  // right side, so the only key is hub with all the x names, and that is added as one more
  // component.
  for (int i = 0; i < 3000; ++i) {
    hub += "hub, x" + std::to_string(i) + " -> y" + std::to_string(i) + "\n";
  }
  e2e::writeFile(tmp_.work() / "hub.txt", hub);
  const RunResult r = course(tmp_, {"-f", "dot", "synthesize", "hub.txt"});
  ASSERT_EQ(0, r.status);
  size_t edges = 0;
  // Moving on by one character after each match keeps the search from finding the same edge again.
  // The 3,000 components have two edges each, to hub and to their own x, which is 6,000, and the
  // added one has 3,001. A y is in a single component and gets no node.
  for (size_t at = 0; (at = r.out.find(" -- ", at)) != std::string::npos; ++at) ++edges;
  // hub and every x_i are shared (the added key component holds hub and every x_i): an edge
  // for each time a component holds one, 3 x 3000 + 1, where a pair of components each would
  // be some 4.5 million.
  EXPECT_EQ(9001U, edges);
}

TEST_F(CourseE2E, PicturesRenderWithDot) {
  // Graphviz is not needed to build or run the program, so its absence skips the test instead of
  // failing it.
  if (std::system("command -v dot >/dev/null 2>&1") != 0) GTEST_SKIP() << "dot is not installed";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"closure", "-a", "A", "-f", "dot", "in.txt"},
        {"cover", "-f", "dot", "in.txt"},
        {"keys", "-f", "dot", "in.txt"},
        {"synthesize", "-f", "dot", "in.txt"},
        {"synthesize", "--to", "bcnf", "-f", "dot", "in.txt"}}) {
    SCOPED_TRACE(args[0]);
    const RunResult r = course(tmp_, args);
    ASSERT_EQ(0, r.status);
    // The picture goes to dot through its standard input. Its status shows that the graph is valid
    // in its syntax, and the search for the svg tag below that something was drawn.
    const RunResult d =
        e2e::runProgram(tmp_, "/usr/bin/dot", {"-Tsvg"}, e2e::Stdout::kCapture, r.out);
    EXPECT_EQ(0, d.status) << d.err;
    EXPECT_NE(std::string::npos, d.out.find("<svg"));
  }
}

// A run that fails while it prints leaves nothing on standard output.
TEST(CourseMemory, FailedRunLeavesNoOutput) {
  if (!e2e::kCountsMemory) GTEST_SKIP() << "a sanitizer owns the allocator";
  // With 20,000 names the report itself takes a good share of the memory, so the budget can give
  // out while it is being put together and not just while the input is read.
  std::string names = "n0";
  for (int i = 1; i < 20000; ++i) names += ", n" + std::to_string(i);
  const std::string input = names + "\n\nn0 -> n1\n";
  // The values lie close together between 2400k and 2800k so that memory runs out at different
  // points of the run. Each run must print either its whole output or none of it. If the memory
  // use of the program changes much, these values need to move with it to keep their point.
  constexpr const char* kLimits[] = {"2M", "2400k", "2600k", "2700k", "2800k", "4M"};
  for (const char* format : {"text", "json"}) {
    SCOPED_TRACE(format);
    e2e::expectAllOrNothing(DEKOMPVIZ_COURSE_BIN, {"-f", format, "keys", "in.txt"}, input, kLimits);
  }
}

}  // namespace

}  // namespace dekompviz
