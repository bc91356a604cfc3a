// source_file: reading an input file, as every program does it. The bytes go through the
// core's compact reader, the one dekompviz runs, so that every program reads every line alike.
// dekompviz feeds its own reader in blocks of 1 MiB (it echoes the lines into the report and
// keeps only the distinct names); the companion programs and the page read a ForrasT: the input
// with the line of each component and dependency, the warnings about lines most likely meant
// otherwise, and each list in the order of its names, as the sets of types.h hold them.
// A ForrasT read from a file holds the file's bytes once, in one buffer, and its name table
// views names in it: a line that spans read blocks is never assembled in a second buffer, and
// a name is never copied into the table, so one name as long as the file costs the file once.
// Cost: linear in the file, plus what the warnings cost (warnings.h). Memory: the file once;
// standard input, whose size is not known in advance, twice for a moment once it has ended.
// Tested by tests/explanation_test.cpp (line numbers) and the end-to-end tests.
#ifndef DEKOMPVIZ_KIT_SOURCE_FILE_H_
#define DEKOMPVIZ_KIT_SOURCE_FILE_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/compact_input.h"
#include "kit/warnings.h"

namespace dekompviz {

// How feeding a file to a reader ended.
enum class FeedEnd : std::uint8_t {
  kDone,       // every byte was read and the reader finished
  kReadError,  // a read failed; the echo holds the lines complete before it
  kEchoError,  // the reader's echo could not be written
};

// Feeds everything fd holds to reader, then finishes it. A line larger than memory throws
// std::bad_alloc after the lines before it have been echoed, as on a read error.
FeedEnd feedFile(int fd, CompactReader& reader);

// An input as the companion programs hold it.
struct ForrasT {
  // The bytes of the file when it was read by readSource; the names of bemenet are views into
  // them. A move keeps the bytes where they are, so the views survive it.
  std::unique_ptr<char[]> szoveg;
  CompactInput bemenet;                           // each list ascending by name
  std::vector<size_t> vagas_sorok;                // the input line (from 1) of each component
  std::vector<size_t> fuggoseg_sorok;             // the input line of each dependency
  std::vector<FigyelmeztetesT> figyelmeztetesek;  // ascending by line
};

// Why a file could not be read.
enum class SourceError : std::uint8_t { kNone, kCannotOpen, kDirectory, kRead };

struct SourceResult {
  SourceError error = SourceError::kNone;
  int error_number = 0;  // errno of kCannotOpen
};

// Reads the file named name, or standard input for "-", into out. A directory is refused
// before it is opened: it opens for reading on Linux and fails only at the first read. On
// kRead, out holds the lines read before the failure, without the warnings about sets.
SourceResult readSource(const std::string& name, ForrasT& out);

// The same for bytes held in memory (the page's input), which cannot fail to be read. echo,
// when set, receives the echo that dekompviz writes into its report (compact_input.h).
void readSourceBytes(std::string_view bytes, ForrasT& out, const ByteWriter& echo = {});

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_SOURCE_FILE_H_
