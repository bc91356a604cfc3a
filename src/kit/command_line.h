// command_line: how the companion programs read their command line with CLI11. Before CLI11
// parses, two things a user writes are put right:
//  - an option of a subcommand written before it (dekompviz-course --max-keys 5 keys f) moves
//    behind it, where CLI11 looks for it: options go where users put them;
//  - a word that is neither an option nor a subcommand, but is a slip away from one (kyes,
//    --only-los), ends the run with a "did you mean" instead of CLI11's generic complaint.
// Then --help and --version print and end the run with status 0, and a mistake prints one line
// in the run's language (program_messages.h) naming the word at fault, and a pointer to --help,
// and ends it with status 2; only a mistake that none of those lines covers keeps CLI11's own
// English words. The help itself is English. Header-only, so that the kit library itself needs
// no command-line library: only the programs include it.
// Cost: linear in the arguments times the options and subcommands.
// Tested end to end by tests/explain_e2e_test.cpp and tests/course_e2e_test.cpp.
#ifndef DEKOMPVIZ_KIT_COMMAND_LINE_H_
#define DEKOMPVIZ_KIT_COMMAND_LINE_H_

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/checked_io.h"
#include "kit/decimal_number.h"
#include "kit/program.h"
#include "kit/program_messages.h"

namespace dekompviz {

namespace command_line {

// The Damerau-Levenshtein distance of a and b (a swap of two neighbours counts one).
inline size_t distance(std::string_view a, std::string_view b) {
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

// The candidate word is a slip away from: at most one change in four letters, or a prefix of
// three letters or more; the nearest when several are.
inline std::optional<std::string> nearest(std::string_view word,
                                          const std::vector<std::string>& candidates) {
  std::optional<std::string> best;
  size_t best_distance = SIZE_MAX;
  for (const std::string& c : candidates) {
    const size_t dist = distance(word, c);
    const bool slip =
        dist <= std::max<size_t>(1, c.size() / 4) || (word.size() >= 3 && c.starts_with(word));
    if (slip && dist < best_distance) {
      best = c;
      best_distance = dist;
    }
  }
  return best;
}

// The option of app named by token ("--limit", "--limit=5", "-a"), if any.
inline const CLI::Option* optionOf(const CLI::App& app, std::string_view token) {
  const std::string_view name = token.substr(0, token.find('='));
  for (const CLI::Option* o : app.get_options()) {
    for (const std::string& l : o->get_lnames()) {
      if (name == "--" + l) return o;
    }
    for (const std::string& s : o->get_snames()) {
      if (name == "-" + s) return o;
    }
  }
  return nullptr;
}

// Whether an option written as token takes the next argument as its value.
inline bool takesValue(const CLI::Option* o, std::string_view token) {
  return o != nullptr && o->get_items_expected_min() > 0 && token.find('=') == std::string::npos;
}

// Every long option of apps, "--" included.
inline std::vector<std::string> longOptions(const std::vector<const CLI::App*>& apps) {
  std::vector<std::string> names;
  for (const CLI::App* a : apps) {
    for (const CLI::Option* o : a->get_options()) {
      for (const std::string& l : o->get_lnames()) names.push_back("--" + l);
    }
  }
  return names;
}

// "program: message" and the pointer to --help; returns kHibaExit.
inline int mistake(std::string_view program, NyelvT nyelv, std::string_view message) {
  std::cerr << program << ": " << message << '\n'
            << kitolt(program::szovegek(nyelv)[program::Szoveg::kTryHelp], {program}) << '\n';
  return kHibaExit;
}

// The names joined by ", ".
inline std::string joined(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
  return list;
}

// The names of the subcommands of apps that have option (a long one, "--" included).
inline std::vector<std::string> holdersOf(const std::vector<const CLI::App*>& apps,
                                          const std::string& option) {
  std::vector<std::string> names;
  for (const CLI::App* a : apps) {
    const std::vector<std::string> own = longOptions({a});
    if (std::find(own.begin(), own.end(), option) != own.end()) names.push_back(a->get_name());
  }
  return names;
}

// Checks the long options of args[from ..] (up to "--") against apps, the ones that apply; a
// subcommand's option given to another (others: every subcommand) is named as such.
inline std::optional<int> checkOptions(std::string_view program, NyelvT nyelv,
                                       const std::vector<std::string>& args, size_t from,
                                       const std::vector<const CLI::App*>& apps,
                                       const CLI::App* chosen,
                                       const std::vector<const CLI::App*>& others) {
  using program::Szoveg;
  const program::SzovegekT& sz = program::szovegek(nyelv);
  const std::vector<std::string> known = longOptions(apps);
  for (size_t i = from; i < args.size() && args[i] != "--"; ++i) {
    if (!args[i].starts_with("--")) continue;
    const std::string name = args[i].substr(0, args[i].find('='));
    if (std::find(known.begin(), known.end(), name) != known.end()) continue;
    if (const std::optional<std::string> guess = nearest(name, known)) {
      return mistake(program, nyelv, kitolt(sz[Szoveg::kUnknownOptionGuess], {name, *guess}));
    }
    const std::vector<std::string> holders = holdersOf(others, name);
    if (chosen != nullptr && !holders.empty()) {
      return mistake(
          program, nyelv,
          kitolt(sz[Szoveg::kOptionOfOthers], {name, chosen->get_name(), joined(holders)}));
    }
    return mistake(program, nyelv, kitolt(sz[Szoveg::kUnknownOption], {name}));
  }
  return std::nullopt;
}

// What CLI11 left over (extras are allowed, so that they can be named here): a short option it
// does not know, or a word past the input file.
inline std::optional<int> checkLeftOver(std::string_view program, NyelvT nyelv, const CLI::App& app,
                                        const CLI::App* chosen,
                                        const std::vector<std::string>& subcommand_names,
                                        const std::string& input) {
  using program::Szoveg;
  const program::SzovegekT& sz = program::szovegek(nyelv);
  std::vector<std::string> left = app.remaining();
  if (chosen != nullptr) {
    const std::vector<std::string> more = chosen->remaining();
    left.insert(left.end(), more.begin(), more.end());
  }
  if (left.empty()) return std::nullopt;
  const std::string& word = left.front();
  if (word.size() > 1 && word.starts_with("-")) {
    return mistake(program, nyelv, kitolt(sz[Szoveg::kUnknownOption], {word}));
  }
  const auto is_subcommand = [&](const std::string& w) {
    return std::find(subcommand_names.begin(), subcommand_names.end(), w) != subcommand_names.end();
  };
  if (chosen != nullptr && (is_subcommand(input) || is_subcommand(word))) {
    const std::string& second = is_subcommand(input) ? input : word;
    return mistake(program, nyelv,
                   kitolt(sz[Szoveg::kOneSubcommand], {second, chosen->get_name()}));
  }
  if (input.empty()) return mistake(program, nyelv, kitolt(sz[Szoveg::kUnexpectedWord], {word}));
  return mistake(program, nyelv, kitolt(sz[Szoveg::kUnexpected], {word, input}));
}

// The option of app and chosen that is required and missing, if any.
inline const CLI::Option* missingRequired(const CLI::App& app, const CLI::App* chosen) {
  for (const CLI::App* a : {&app, chosen}) {
    if (a == nullptr) continue;
    for (const CLI::Option* o : a->get_options()) {
      if (o->get_required() && o->count() == 0) return o;
    }
  }
  return nullptr;
}

// One line for what CLI11 refused, in nyelv where it is one of ours.
inline std::string parseMistake(const CLI::ParseError& e, NyelvT nyelv, const CLI::App& app,
                                const CLI::App* chosen,
                                const std::vector<std::string>& subcommand_names) {
  using program::Szoveg;
  const program::SzovegekT& sz = program::szovegek(nyelv);
  std::string what = e.what();
  if (dynamic_cast<const CLI::RequiredError*>(&e) != nullptr) {
    if (chosen == nullptr && !subcommand_names.empty()) {
      return kitolt(sz[Szoveg::kNoSubcommand], {joined(subcommand_names)});
    }
    if (const CLI::Option* o = missingRequired(app, chosen)) {
      if (o->get_positional()) return sz[Szoveg::kNoInput];
      return kitolt(sz[Szoveg::kRequired], {"--" + o->get_lnames().front()});
    }
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr) {
    return kitolt(sz[Szoveg::kNeedsValue], {what.substr(0, what.find(':'))});
  }
  return what;
}

}  // namespace command_line

// A count of the command line: decimal digits only, from `from` to `to`. CLI11's own number
// checks take 0x10 and 1e3, wrap a number past 2^64 around, and name a range of 309 digits.
// line: the count is a line number.
inline CLI::Validator wholeNumber(NyelvT nyelv, bool line, size_t from, size_t to = SIZE_MAX) {
  using program::Szoveg;
  const program::SzovegekT& sz = program::szovegek(nyelv);
  const std::string message =
      line ? kitolt(sz[Szoveg::kLineNumberFrom], {std::to_string(from)})
      : to == SIZE_MAX
          ? kitolt(sz[Szoveg::kNumberFrom], {std::to_string(from)})
          : kitolt(sz[Szoveg::kNumberBetween], {std::to_string(from), std::to_string(to)});
  return CLI::Validator(
      [=](const std::string& text) -> std::string {
        const std::optional<std::uint64_t> value = decimalNumber(text);
        return value && *value >= from && *value <= to ? std::string() : message;
      },
      "N");
}

// One of the words, exactly.
inline CLI::Validator oneOf(NyelvT nyelv, const std::vector<std::string>& words) {
  const std::string tmpl = program::szovegek(nyelv)[program::Szoveg::kNotOneOf];
  return CLI::Validator(
      [=](const std::string& text) -> std::string {
        if (std::find(words.begin(), words.end(), text) != words.end()) return std::string();
        return kitolt(tmpl, {text, command_line::joined(words)});
      },
      "");
}

// Parses argv into app, after the two repairs above, speaking nyelv. input: the positional
// input file, to name it in a mistake. Returns the exit status when the run ends here (help,
// version, a mistake), nothing when it goes on.
inline std::optional<int> parseCommandLine(CLI::App& app, int argc, char* argv[],
                                           std::string_view program, NyelvT nyelv,
                                           const std::string& input) {
  namespace cl = command_line;
  using program::Szoveg;
  const program::SzovegekT& sz = program::szovegek(nyelv);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::vector<const CLI::App*> subcommands;
  std::vector<std::string> subcommand_names;
  for (CLI::App* s : app.get_subcommands([](CLI::App*) { return true; })) {
    s->allow_extras();
    subcommands.push_back(s);
    subcommand_names.push_back(s->get_name());
  }
  app.allow_extras();
  // Up to the first word that is no option or option value: the subcommand, where there are
  // subcommands. Options before it are the app's or the subcommands'.
  std::vector<const CLI::App*> all{&app};
  all.insert(all.end(), subcommands.begin(), subcommands.end());
  size_t at = 0;
  const CLI::App* chosen = nullptr;
  for (; at < args.size() && args[at] != "--"; ++at) {
    const std::string& a = args[at];
    if (!a.starts_with("-") || a.size() == 1) {
      for (const CLI::App* s : subcommands) {
        if (s->get_name() == a) chosen = s;
      }
      if (chosen == nullptr && !subcommands.empty()) {
        if (const std::optional<std::string> guess = cl::nearest(a, subcommand_names)) {
          return cl::mistake(program, nyelv,
                             kitolt(sz[Szoveg::kUnknownSubcommandGuess], {a, *guess}));
        }
        return cl::mistake(
            program, nyelv,
            kitolt(sz[Szoveg::kUnknownSubcommand], {a, cl::joined(subcommand_names)}));
      }
      break;
    }
    const CLI::Option* o = nullptr;
    for (const CLI::App* s : all) {
      if (o == nullptr) o = cl::optionOf(*s, a);
    }
    if (cl::takesValue(o, a)) ++at;
  }
  if (auto end =
          cl::checkOptions(program, nyelv, args, 0,
                           chosen != nullptr ? std::vector<const CLI::App*>{&app, chosen} : all,
                           chosen, subcommands)) {
    return end;
  }
  if (chosen != nullptr) {
    // The subcommand's own options before it move right behind it.
    std::vector<std::string> parent, moved;
    for (size_t i = 0; i < at; ++i) {
      const CLI::Option* own = cl::optionOf(app, args[i]);
      std::vector<std::string>& to = own != nullptr ? parent : moved;
      to.push_back(args[i]);
      const CLI::Option* o = own != nullptr ? own : cl::optionOf(*chosen, args[i]);
      if (cl::takesValue(o, args[i]) && i + 1 < at) to.push_back(args[++i]);
    }
    std::vector<std::string> reordered = parent;
    reordered.push_back(args[at]);
    reordered.insert(reordered.end(), moved.begin(), moved.end());
    reordered.insert(reordered.end(), args.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                     args.end());
    args = reordered;
  }
  try {
    // CLI11 takes the arguments last first.
    std::reverse(args.begin(), args.end());
    app.parse(args);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return flushConsole() ? 0 : hibaval(program, sz[Szoveg::kWriteError]);
  } catch (const CLI::CallForVersion& e) {
    std::cout << e.what() << '\n';
    return flushConsole() ? 0 : hibaval(program, sz[Szoveg::kWriteError]);
  } catch (const CLI::ParseError& e) {
    return cl::mistake(program, nyelv, cl::parseMistake(e, nyelv, app, chosen, subcommand_names));
  }
  return cl::checkLeftOver(program, nyelv, app, chosen, subcommand_names, input);
}

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_COMMAND_LINE_H_
