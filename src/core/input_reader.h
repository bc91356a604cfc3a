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
#ifndef DEKOMPVIZ_CORE_INPUT_READER_H_
#define DEKOMPVIZ_CORE_INPUT_READER_H_

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "core/compact_input.h"
#include "core/line_syntax.h"
#include "core/types.h"

namespace dekompviz {

// str without its leading and then its trailing spaces. Only ' ' (0x20) counts as a space.
std::string trimString(std::string_view str);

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
  kIrasiHiba,     // output failed; reading stopped at the first block of the echo that could
                  // not be written (a block is about 1 MiB of lines)
};

// Reads input to its end. Every line, without its line end, is written to output followed by
// '\n'; a file that ends with a line feed yields one more, empty, line, which is echoed too.
// A carriage return directly before a line feed belongs to the line end. Components are
// appended to vagasok, dependencies added at the front of fuggosegek.
// The echo goes to output in blocks of about 1 MiB and is flushed once, after the last line:
// what was read is in the report before the analysis starts, without a system call per line.
// A byte order mark at the start of the input is echoed but is not part of the first line's
// text. Throws std::bad_alloc, not a read or write failure, when a line does not fit in
// memory. The lines are read by compact_input.h's reader, the one the tool runs.
// REQUIRES: input is open and readable.
OlvasasT read_input(std::istream& input, VagasokT& vagasok, FuggosegSetT& fuggosegek,
                    std::ostream& output);

// read_input into the compact form (compact_input.h), the sets' own source: names interned,
// each list a run of ids. The explanation holds a file this way.
OlvasasT read_input(std::istream& input, CompactInput& in, std::ostream& output);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_INPUT_READER_H_
