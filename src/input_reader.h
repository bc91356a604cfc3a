// input_reader: the input file format, its line parsers, and the reader that fills the
// decomposition and the dependency list while echoing every line into the report.
//
// Format: component lines, a blank line (empty or spaces only; a tab is not blank), then
// dependency lines "left -> right". Names are separated by commas and trimmed of spaces. A
// dependency line splits at its first '-' and, independently, at its first '>', so the sides
// may leave text between them or overlap. No line is ever rejected: every line parses into
// some value.
//
// Cost: every parser is linear in the length of its line; the reader is linear in the file.
// Tested by tests/input_reader_test.cpp and the end-to-end tests.
#ifndef DEKOMPVIZ_INPUT_READER_H_
#define DEKOMPVIZ_INPUT_READER_H_

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "types.h"

// str without its leading and then its trailing spaces. Only ' ' (0x20) counts as a space.
std::string trimString(std::string_view str);

// Whether line is blank: empty or spaces only (a tab is not blank). The first blank line ends
// the components.
bool isBlank(std::string_view line);

// The trimmed, non-empty pieces of line that end in a comma. Text after the last comma is never
// taken: callers append "," to read the last name.
AttributumSetT readAttributumSet(std::string_view line);

// The trimmed text before the first '-' of a dependency line (the whole line without one).
std::string eleje(std::string_view fuggoseg);

// The trimmed text after the first '>' of a dependency line (the whole line without one).
std::string vege(std::string_view fuggoseg);

// The dependency that a dependency line describes.
FuggosegT readFuggoseg(std::string_view line);

// How a read_input call ended.
enum class OlvasasT {
  kRendben,       // every line was read and echoed
  kOlvasasiHiba,  // input failed before its end; what was read so far is kept
  kIrasiHiba,     // output failed; reading stopped at the first line that could not be written
};

// Reads input to its end. Every line, without its line end, is written to output followed by
// '\n'; a file that ends with a line feed yields one more, empty, line, which is echoed too.
// A carriage return directly before a line feed belongs to the line end. Components are
// appended to vagasok, dependencies added at the front of fuggosegek.
// output is flushed once, after the last line: what was read is in the report before the
// analysis starts, without a system call per line.
// REQUIRES: input is open and readable.
OlvasasT read_input(std::istream& input, VagasokT& vagasok, FuggosegSetT& fuggosegek,
                    std::ostream& output);

#endif  // DEKOMPVIZ_INPUT_READER_H_
