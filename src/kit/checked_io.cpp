// checked_io: stat(2) rather than std::filesystem, so that a name that cannot be examined is
// simply not a directory and the open that follows reports it.
#include "kit/checked_io.h"

#include <sys/stat.h>

#include <iostream>

namespace dekompviz {

bool flushConsole() {
  std::cout.flush();
  return static_cast<bool>(std::cout);
}

bool isDirectory(const std::string& name) {
  struct stat s {};
  return stat(name.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

}  // namespace dekompviz
