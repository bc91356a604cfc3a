// program_messages: the two catalogs, filled by key.
#include "kit/program_messages.h"

#include <string_view>

namespace dekompviz::program {

namespace {

using S = Szoveg;

// A lambda called on the spot fills the catalog at compile time. Each text is assigned by its key,
// so the lines needn't follow the order of the enum, but a new key needs a line here and one in
// kMagyar.
constexpr SzovegekT kAngol = [] {
  SzovegekT k;
  // Plain {} places take the arguments in the order the caller passes them, so a text must keep to
  // the order noted beside its key in the header.
  k[S::kTryHelp] = "Try '{} --help' for more information.";
  k[S::kUnknownOption] = "unknown option '{}'";
  k[S::kUnknownOptionGuess] = "unknown option '{}'; did you mean '{}'?";
  k[S::kUnknownSubcommand] = "unknown subcommand '{}'; the subcommands are {}";
  k[S::kUnknownSubcommandGuess] = "unknown subcommand '{}'; did you mean '{}'?";
  k[S::kOptionOfOthers] = "{0} is not an option of {1}, only of {2}";
  // The second subcommand is argument 0 and the first is argument 1: for "a" and then "b" this
  // reads 'b' after 'a'.
  k[S::kOneSubcommand] = "one subcommand at a time: '{0}' after '{1}'";
  k[S::kUnexpected] = "unexpected argument '{}' after the input file '{}'";
  k[S::kUnexpectedWord] = "unexpected argument '{}'";
  k[S::kNoInput] = "no input file given";
  k[S::kRequired] = "{} is required";
  k[S::kNoSubcommand] = "no subcommand given; the subcommands are {}";
  k[S::kNeedsValue] = "{} needs a value";
  k[S::kNotOneOf] = "'{}' is not one of {}";
  // The texts for refused numbers have no subject because the option's name and a colon stand
  // before them.
  k[S::kNumberFrom] = "must be a whole number from {}";
  k[S::kNumberBetween] = "must be a whole number from {} to {}";
  k[S::kLineNumberFrom] = "must be a line number from {}";
  k[S::kInvalidLimit] = "invalid memory limit: {}";
  k[S::kInvalidLimitEnv] = "invalid memory limit in {}: {}";
  // MemoryMessage puts this in parentheses after another message, hence no capital and no full
  // stop.
  k[S::kLimitNote] = "memory limit {}, see --memory-limit";
  k[S::kByteUnit] = "bytes";
  k[S::kByteUnitOne] = "byte";
  k[S::kWriteError] = "error writing standard output";
  k[S::kStrict] = "{}: warnings about the input: {}; --strict makes them an error";
  // progressStage may append a count or a percentage to a stage's text, as in "normal forms 3/20",
  // so these end without punctuation. Their characters must each take one terminal column, because
  // fitted counts characters to find the width.
  k[S::kProgressReading] = "reading the input";
  k[S::kProgressChase] = "lossless-join test";
  k[S::kProgressPreservation] = "dependency preservation";
  k[S::kProgressCover] = "minimal cover";
  k[S::kProgressKeys] = "candidate keys";
  k[S::kProgressNormalForms] = "normal forms";
  k[S::kProgressSynthesis] = "3NF synthesis";
  k[S::kProgressDecomposition] = "BCNF decomposition";
  k[S::kProgressChecking] = "checking the claim";
  k[S::kProgressWriting] = "writing the output";
  return k;
}();

// The arguments are the same as for kAngol, since callers pass one list whatever the language.
constexpr SzovegekT kMagyar = [] {
  SzovegekT k;
  k[S::kTryHelp] = "Tov\u00E1bbi inform\u00E1ci\u00F3: '{} --help'.";
  k[S::kUnknownOption] = "ismeretlen kapcsol\u00F3: '{}'";
  k[S::kUnknownOptionGuess] = "ismeretlen kapcsol\u00F3: '{}'; erre gondolt: '{}'?";
  k[S::kUnknownSubcommand] = "ismeretlen alparancs: '{}'; az alparancsok: {}";
  k[S::kUnknownSubcommandGuess] = "ismeretlen alparancs: '{}'; erre gondolt: '{}'?";
  k[S::kOptionOfOthers] = "{0} nem kapcsol\u00F3ja ennek: {1}, csak ezeknek: {2}";
  // Numbered places let the word order turn round: the first subcommand, argument 1, comes before
  // the second, argument 0.
  k[S::kOneSubcommand] = "egyszerre egy alparancs: '{1}' ut\u00E1n '{0}'";
  k[S::kUnexpected] = "v\u00E1ratlan param\u00E9ter: '{}' a bemeneti f\u00E1jl ('{}') ut\u00E1n";
  k[S::kUnexpectedWord] = "v\u00E1ratlan param\u00E9ter: '{}'";
  k[S::kNoInput] = "nincs megadva bemeneti f\u00E1jl";
  k[S::kRequired] = "{} megad\u00E1sa k\u00F6telez\u0151";
  k[S::kNoSubcommand] = "nincs megadva alparancs; az alparancsok: {}";
  k[S::kNeedsValue] = "{} ut\u00E1n \u00E9rt\u00E9k kell";
  k[S::kNotOneOf] = "'{}' nem ezek egyike: {}";
  k[S::kNumberFrom] = "legal\u00E1bb {} eg\u00E9sz sz\u00E1m kell";
  k[S::kNumberBetween] = "{} \u00E9s {} k\u00F6z\u00F6tti eg\u00E9sz sz\u00E1m kell";
  k[S::kLineNumberFrom] = "legal\u00E1bb {} sorsz\u00E1m kell";
  k[S::kInvalidLimit] = "hib\u00E1s mem\u00F3riakorl\u00E1t: {}";
  k[S::kInvalidLimitEnv] = "hib\u00E1s mem\u00F3riakorl\u00E1t ({}): {}";
  k[S::kLimitNote] = "mem\u00F3riakorl\u00E1t: {}, l\u00E1sd --memory-limit";
  // Hungarian keeps the noun singular after every number.
  k[S::kByteUnit] = "b\u00E1jt";
  k[S::kByteUnitOne] = "b\u00E1jt";
  k[S::kWriteError] = "hiba a szabv\u00E1nyos kimenet \u00EDr\u00E1sa k\u00F6zben";
  k[S::kStrict] =
      "{}: figyelmeztet\u00E9sek a bemenetre: {}; a --strict hib\u00E1nak veszi \u0151ket";
  k[S::kProgressReading] = "a bemenet olvas\u00E1sa";
  k[S::kProgressChase] = "vesztes\u00E9gmentess\u00E9g vizsg\u00E1lata";
  k[S::kProgressPreservation] = "f\u00FCgg\u0151s\u00E9g\u0151rz\u00E9s vizsg\u00E1lata";
  k[S::kProgressCover] = "minim\u00E1lis fed\u00E9s";
  k[S::kProgressKeys] = "kulcsok";
  k[S::kProgressNormalForms] = "norm\u00E1lform\u00E1k";
  k[S::kProgressSynthesis] = "3NF szint\u00E9zis";
  k[S::kProgressDecomposition] = "BCNF sz\u00E9tv\u00E1g\u00E1s";
  k[S::kProgressChecking] = "az \u00E1ll\u00EDt\u00E1s ellen\u0151rz\u00E9se";
  k[S::kProgressWriting] = "a kimenet \u00EDr\u00E1sa";
  return k;
}();

}  // namespace

// The reference is to a constant that lives as long as the program, so callers may keep it. Any
// value but kMagyar gets the English texts.
const SzovegekT& szovegek(NyelvT nyelv) { return nyelv == NyelvT::kMagyar ? kMagyar : kAngol; }

NyelvT commandLineLanguage(int argc, char* argv[]) {
  // The environment's language stands until a valid --lang replaces it.
  NyelvT nyelv = nyelvKornyezetbol();
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // Words after "--" are operands, so a --lang among them doesn't count.
    if (a == "--") break;
    std::string_view value;
    // A --lang at the very end has no value to read; it fails this test and the next one and is
    // skipped.
    if (a == "--lang" && i + 1 < argc) {
      // Stepping i consumes the value, so in "--lang -- --lang=hu" the "--" is taken as a value,
      // not as the end of the options, and the result is Hungarian.
      value = argv[++i];
    } else if (a.starts_with("--lang=")) {
      // 7 is the length of "--lang=". With nothing after it the value is empty and matches neither
      // language.
      value = a.substr(7);
    } else {
      continue;
    }
    // The scan goes on after a match, so a later valid value wins, while an unknown one changes
    // nothing: "--lang=hu --lang=xx" stays Hungarian.
    if (value == "hu") nyelv = NyelvT::kMagyar;
    if (value == "en") nyelv = NyelvT::kAngol;
  }
  return nyelv;
}

}  // namespace dekompviz::program
