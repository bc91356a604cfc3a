/*
 * Checks how input text becomes components and dependencies, from trimming a name up to reading a
 * whole stream. The line-level tests compare cut text and dumped sets; the stream tests run
 * read_input and look at its status, both containers and the echo it writes. Two tests make the
 * input or the output fail, to fix what is kept after an error.
 */
#include "core/input_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "test_util.h"

namespace dekompviz {

TEST(TrimString, RemovesOnlySpacesAtBothEnds) {
  const struct {
    const char* in;
    const char* want;
  } kCases[] = {{"", ""},       {"   ", ""},        {" A ", "A"},
                {"A B", "A B"}, {"\tA\t", "\tA\t"}, {"  A, B  ", "A, B"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(c.want, trimString(c.in));
  }
}

// A name counts only once a comma ends it, so "A, B" gives just A. Spaces inside a name stay, and
// "A -> B," is a single name here.
TEST(ReadAttributumSet, TrimsSkipsEmptyPiecesAndIgnoresTextAfterLastComma) {
  const struct {
    const char* line;
    const char* want;
  } kCases[] = {
      {"  A , B,, C ,", "A,B,C,"}, {",,,", ""},    {"A, B", "A,"},  // "B" follows the last comma
      {"C, B, A, B,", "A,B,C,"},   {"AB,", "AB,"}, {"\t,", "\t,"}, {"A -> B,", "A -> B,"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.want, dump(readAttributumSet(c.line)));
  }
}

// eleje and vege cut the sides as text; readFuggoseg reads the names of the same cuts.
TEST(ReadFuggoseg, SplitsAtFirstDashAndFirstGreater) {
  // The two cuts are independent: the left side ends at the first '-', the right side starts after
  // the first '>', and a missing mark leaves the whole line. So "A-1 -> B" loses the "1", and "A -
  // B", which has no '>', has all of itself as its right side.
  const struct {
    const char* line;
    const char* eleje;
    const char* vege;
    const char* want;
  } kCases[] = {
      {"A -> B", "A", "B", "A, -> B,"},
      {"A, B -> C, D", "A, B", "C, D", "A,B, -> C,D,"},
      {"A B -> C", "A B", "C", "A B, -> C,"},
      {"A-1 -> B", "A", "B", "A, -> B,"},
      {"A, B", "A, B", "A, B", "A,B, -> A,B,"},
      {"A - B", "A", "A - B", "A, -> A - B,"},
      {"A > B", "A > B", "B", "A > B, -> B,"},
      {"A > B - C", "A > B", "B - C", "A > B, -> B - C,"},
      {"->", "", "", " -> "},
      {"-> A", "", "A", " -> A,"},
      {"A ->", "A", "", "A, -> "},
      {"A -> B -> C", "A", "B -> C", "A, -> B -> C,"},
      {"  A ,B  ->  C ,  ", "A ,B", "C ,", "A,B, -> C,"},
      {"", "", "", " -> "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.eleje, eleje(c.line));
    EXPECT_EQ(c.vege, vege(c.line));
    EXPECT_EQ(c.want, dump(readFuggoseg(c.line)));
    // The added comma ends the last name, which readAttributumSet would otherwise ignore. After "C
    // ," it only makes an empty piece, which is skipped.
    const FuggosegT f{readAttributumSet(eleje(c.line) + ","),
                      readAttributumSet(vege(c.line) + ",")};
    EXPECT_EQ(c.want, dump(f));
  }
}

namespace {

struct ReadResult {
  OlvasasT status;
  std::string vagasok;
  std::string fuggosegek;
  std::string echo;
};

ReadResult readAll(const std::string& text) {
  std::istringstream input(text);
  std::ostringstream output;
  VagasokT v;
  FuggosegSetT f;
  ReadResult r;
  r.status = read_input(input, v, f, output);
  // The brackets tell a component without names, "[]", from no component at all, "".
  for (const AttributumSetT& s : v) r.vagasok += "[" + dump(s) + "]";
  r.fuggosegek = dump(f);
  r.echo = output.str();
  return r;
}

}  // namespace

// In each case the echo is the input with CR LF turned into LF, plus one line feed at the end. The
// first blank line switches from components to dependencies; without it "B -> C" is read as a
// component's name. The expected dependencies stand with the last one read first.
TEST(ReadInput, SectionsLineEndsAndEcho) {
  const struct {
    const char* name;
    std::string text;
    std::string vagasok;
    const char* fuggosegek;
    std::string echo;
  } kCases[] = {
      {"example", "A, B, C\nC, D\n\nA -> B\nB -> C\nC -> D\n", "[A,B,C,][C,D,]",
       "C, -> D,; B, -> C,; A, -> B,", "A, B, C\nC, D\n\nA -> B\nB -> C\nC -> D\n\n"},
      {"windows line ends", "A, B, C\r\nC, D\r\n\r\nA -> B\r\nB -> C\r\nC -> D\r\n",
       "[A,B,C,][C,D,]", "C, -> D,; B, -> C,; A, -> B,",
       "A, B, C\nC, D\n\nA -> B\nB -> C\nC -> D\n\n"},
      {"no final line feed", "A, B\n\nA -> B", "[A,B,]", "A, -> B,", "A, B\n\nA -> B\n"},
      {"empty file", "", "", "", "\n"},
      {"blank first line", "  \nA -> B\nA, B\n", "", "A,B, -> A,B,; A, -> B,",
       "  \nA -> B\nA, B\n\n"},
      {"no blank line", "A\nB -> C\n", "[A,][B -> C,]", "", "A\nB -> C\n\n"},
      {"further blank lines skipped", "A\n\n\nA -> B\n \n", "[A,]", "A, -> B,",
       "A\n\n\nA -> B\n \n\n"},
      {"tab line is not blank", "\t\nA\n", "[\t,][A,]", "", "\t\nA\n\n"},
      {"empty component", ",,,\n", "[]", "", ",,,\n\n"},
      {"cr without lf stays", "A\rB\n\nA\r", "[A\rB,]", "A\r, -> A\r,", "A\rB\n\nA\r\n"},
      {"lone cr before lf only", "A\r\r\n", "[A\r,]", "", "A\r\n\n"},
      {"nul bytes are name bytes", std::string("A\0B\n", 4), std::string("[A\0B,]", 6), "",
       std::string("A\0B\n\n", 5)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const ReadResult r = readAll(c.text);
    EXPECT_EQ(OlvasasT::kRendben, r.status);
    EXPECT_EQ(c.vagasok, r.vagasok);
    EXPECT_EQ(c.fuggosegek, r.fuggosegek);
    EXPECT_EQ(c.echo, r.echo);
  }
}

namespace {

// Serves some text, then fails as a disk or a directory does.
class FailingBuf : public std::streambuf {
 public:
  // The get area points into text_, the object's own copy, so reading needs no underflow until the
  // whole text is used up.
  explicit FailingBuf(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  // Called once the text has run out. An istream with its default exception mask catches the throw
  // and sets badbit, so the reader sees a failed stream and not a normal end of file.
  int_type underflow() override { throw std::ios_base::failure("read error"); }

 private:
  std::string text_;
};

}  // namespace

TEST(ReadInput, ReadErrorStopsAndKeepsWhatWasRead) {
  FailingBuf buf("A, B\n\nA -> B\npartial");
  std::istream input(&buf);
  std::ostringstream output;
  VagasokT v;
  FuggosegSetT f;
  EXPECT_EQ(OlvasasT::kOlvasasiHiba, read_input(input, v, f, output));
  // "partial" had no line end before the error, so it is neither echoed nor stored, and the
  // closing line feed of a full read is missing too.
  EXPECT_EQ("A, B\n\nA -> B\n", output.str());
  EXPECT_EQ(1u, v.size());
  EXPECT_EQ("A, -> B,", dump(f));
}

// The echo goes out in blocks of about 1 MiB: a failed block stops the reading there, and
// what was read up to it is kept.
TEST(ReadInput, WriteErrorStopsAtFirstFailedBlock) {
  const struct {
    const char* name;
    size_t lines;
    bool read_to_end;
  } kCases[] = {{"short file", 2, true}, {"file of three blocks", 3 << 20, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string text;
    for (size_t i = 0; i < c.lines; ++i) text += "A\n";
    std::istringstream input(text);
    std::ostringstream output;
    // The stream is bad from the start, so the first block written to it fails. The short file's
    // echo is far below one block, so both lines are read before the failure shows; the long one
    // passes a block early and stops there.
    output.setstate(std::ios::badbit);
    VagasokT v;
    FuggosegSetT f;
    EXPECT_EQ(OlvasasT::kIrasiHiba, read_input(input, v, f, output));
    // Without a blank line each "A" is one component, so v.size() tells how many lines were taken
    // in.
    EXPECT_EQ(c.read_to_end, v.size() == c.lines);
    EXPECT_LT(0u, v.size());
  }
}

}  // namespace dekompviz
