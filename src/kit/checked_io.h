// checked_io: the checks both programs make around their files and their console. A write
// often fails only when its buffer goes out, so every phase ends with a checked flush; and a
// directory opens for reading on Linux and fails only at the first read, so it is refused
// before it is opened. Tested end to end by tests/e2e_test.cpp and tests/explain_e2e_test.cpp.
#ifndef DEKOMPVIZ_KIT_CHECKED_IO_H_
#define DEKOMPVIZ_KIT_CHECKED_IO_H_

#include <string>

namespace dekompviz {

// Flushes standard output; returns whether everything written to it so far got out.
bool flushConsole();

// Whether the file name names a directory (following symbolic links).
bool isDirectory(const std::string& name);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_CHECKED_IO_H_
