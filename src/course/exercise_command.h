// exercise_command: the exercise subcommand of dekompviz-course: its options, and its run. It
// reads no file: the exercise comes from --kind, --size and --number alone (analysis/exercise.h).
// As text without --answer the output is the exercise's input and nothing else, so that
// "dekompviz-course exercise ... > ex.txt" writes a file every program reads; the input format
// has no comments, so the question comes only with --answer, or in JSON. Exit status 0, or 2
// with one line on standard error.
// Tested end to end by tests/exercise_e2e_test.cpp.
#ifndef DEKOMPVIZ_COURSE_EXERCISE_COMMAND_H_
#define DEKOMPVIZ_COURSE_EXERCISE_COMMAND_H_

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

#include "kit/language.h"

namespace dekompviz::course {

struct FeladatOpcioT {
  std::string fajta;
  std::uint64_t number = 0;
  std::string meret = "small";
  bool valasszal = false;  // --answer
};

// Adds the subcommand to app, its options read into o; its mistakes are worded in nyelv.
CLI::App* addExercise(CLI::App& app, NyelvT nyelv, FeladatOpcioT& o);

// Writes the exercise that o asks for to standard output, as JSON when json, in nyelv, under the
// memory budget; returns the exit status. program names the program in an error line.
int runExercise(const char* program, const FeladatOpcioT& o, bool json, NyelvT nyelv,
                size_t budget);

}  // namespace dekompviz::course

#endif  // DEKOMPVIZ_COURSE_EXERCISE_COMMAND_H_
