// program_messages: what the companion programs say around their work, in English and in
// Hungarian, as a catalog of templates (language.h): the command line's mistakes, the memory
// limit's messages and notes. The language of a command-line mistake is known before the command
// line is: --lang is looked for first (commandLineLanguage).
// Tested by tests/glossary_test.cpp (every message in both languages), tests/explain_e2e_test.cpp
// and tests/course_e2e_test.cpp (exact bytes in both languages).
#ifndef DEKOMPVIZ_KIT_PROGRAM_MESSAGES_H_
#define DEKOMPVIZ_KIT_PROGRAM_MESSAGES_H_

#include <cstddef>

#include "kit/language.h"

namespace dekompviz::program {

enum class Szoveg : size_t {
  kTryHelp,                 // program
  kUnknownOption,           // option
  kUnknownOptionGuess,      // option, the nearest
  kUnknownSubcommand,       // word, the subcommands
  kUnknownSubcommandGuess,  // word, the nearest
  kOptionOfOthers,          // option, this subcommand, the subcommands it belongs to
  kOneSubcommand,           // the second subcommand, the first
  kUnexpected,              // word, the input file
  kUnexpectedWord,          // word, of a subcommand that reads no file
  kNoInput,                 //
  kRequired,                // option
  kNoSubcommand,            // the subcommands
  kNeedsValue,              // option
  // A value refused, after the option's name and a colon, as the parser writes them.
  kNotOneOf,         // value, the allowed values
  kNumberFrom,       // the least
  kNumberBetween,    // the least, the most
  kLineNumberFrom,   // the least
  kInvalidLimit,     // value
  kInvalidLimitEnv,  // variable, value
  kLimitNote,        // the limit, as "64 MiB"
  kByteUnit,         // the unit of a limit under 1 KiB
  kByteUnitOne,      // the same after the number 1
  kWriteError,       //
  kStrict,           // file, how many warnings
  // What the progress line names (progress_display.h), one per stage of core/progress.h.
  kProgressReading,
  kProgressChase,
  kProgressPreservation,
  kProgressCover,
  kProgressKeys,
  kProgressNormalForms,
  kProgressSynthesis,
  kProgressDecomposition,
  kProgressChecking,
  kProgressWriting,
  kSzama
};

using SzovegekT = KatalogusT<Szoveg>;

const SzovegekT& szovegek(NyelvT nyelv);

// The language that --lang asks for among args (the last of "--lang X" and "--lang=X" with X
// "hu" or "en"), else the environment's. A wrong --lang is left for the parser to report.
NyelvT commandLineLanguage(int argc, char* argv[]);

}  // namespace dekompviz::program

#endif  // DEKOMPVIZ_KIT_PROGRAM_MESSAGES_H_
