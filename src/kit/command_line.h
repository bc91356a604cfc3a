// command_line: how the companion programs parse their command line with CLI11: --help and
// --version print and end the run with status 0, and a mistake prints what CLI11 says and a
// pointer to --help and ends it with status 2. Header-only, so that the kit library itself
// needs no command-line library: only the programs include it.
// Tested end to end by tests/explain_e2e_test.cpp and tests/course_e2e_test.cpp.
#ifndef DEKOMPVIZ_KIT_COMMAND_LINE_H_
#define DEKOMPVIZ_KIT_COMMAND_LINE_H_

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string_view>

#include "kit/checked_io.h"
#include "kit/program.h"

namespace dekompviz {

// Parses argv into app. Returns the exit status when the run ends here (help, version, a
// mistake), nothing when it goes on.
inline std::optional<int> parseCommandLine(CLI::App& app, int argc, char* argv[],
                                           std::string_view program) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return flushConsole() ? 0 : hibaval(program, "error writing standard output");
  } catch (const CLI::CallForVersion& e) {
    std::cout << e.what() << '\n';
    return flushConsole() ? 0 : hibaval(program, "error writing standard output");
  } catch (const CLI::ParseError& e) {
    std::cerr << program << ": " << e.what() << '\n'
              << "Try '" << program << " --help' for more information.\n";
    return kHibaExit;
  }
  return std::nullopt;
}

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_COMMAND_LINE_H_
