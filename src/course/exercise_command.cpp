// exercise_command: the options, the exercise, its answer key when asked for, the document.
// Everything is written to held standard output and committed at the end, as for every other
// subcommand: an error leaves nothing on standard output.
#include "course/exercise_command.h"

#include <new>

#include "analysis/exercise.h"
#include "kit/command_line.h"
#include "kit/course_messages.h"
#include "kit/exercise_answer.h"
#include "kit/exercise_json.h"
#include "kit/exercise_text.h"
#include "kit/held_output.h"
#include "kit/program.h"
#include "kit/program_messages.h"

namespace dekompviz::course {

CLI::App* addExercise(CLI::App& app, NyelvT nyelv, FeladatOpcioT& o) {
  CLI::App* sub = app.add_subcommand(
      "exercise", "a random exercise from a number, as input; with --answer, its answer key");
  sub->add_option("--kind", o.fajta,
                  "keys, cover, normal-form, preservation, lossless or synthesis")
      ->required()
      ->check(oneOf(nyelv, fajtaNevek()))
      ->option_text("KIND");
  sub->add_option("--number", o.number,
                  "the exercise's number, 0 to 18446744073709551615: the same number gives the "
                  "same exercise")
      ->required()
      ->check(wholeNumber(nyelv, false, 0))
      ->option_text("N");
  sub->add_option("--size", o.meret, "small (default: names A to F) or medium (short words)")
      ->check(oneOf(nyelv, meretNevek()))
      ->option_text("small|medium");
  sub->add_flag("--answer", o.valasszal, "also the question and its answer key");
  return sub;
}

int runExercise(const char* program, const FeladatOpcioT& o, bool json, NyelvT nyelv,
                size_t budget) {
  const SzovegekT& sz = szovegek(nyelv);
  HeldOutput out;
  const MemoryMessage memory(nyelv, sz[Szoveg::kEMemoryExercise], budget);
  try {
    // The options' checks admit only the names these read.
    const FeladatT f = feladat(*fajtaNevbol(o.fajta), *meretNevbol(o.meret), o.number);
    ForrasT forras;
    FeladatValaszT v;
    if (o.valasszal) v = megold(f, forras);
    if (json) {
      kiirFeladatJson(out.stream(), f, o.valasszal ? &v : nullptr);
    } else if (o.valasszal) {
      kiirFeladatSzoveg(out.stream(), f, v, nyelv);
    } else {
      out.stream() << feladatBemenet(f);
    }
    if (!out.commit())
      return hibaval(program, program::szovegek(nyelv)[program::Szoveg::kWriteError]);
    return 0;
  } catch (const std::bad_alloc&) {
    return hibaval(program, memory.text());
  }
}

}  // namespace dekompviz::course
