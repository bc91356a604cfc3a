// exercise_json: an exercise as one JSON document, for the scripts that hand exercises out and
// grade them, in the layout of every document of the programs (json_writer.h). Keys are
// English, and no value depends on --lang: the question comes in both languages.
//   format_version, program, version   as every document of the programs opens
//   exercise        kind, number, size (as the command line spells them), input (the exercise as
//                   dekompviz input, in the lossless form of names.h), question {en, hu}
//   answer          with the answer key only: the keys of the answering program's document for
//                   the same input, written by the same code: dekompviz-course's "keys",
//                   "cover", "normal_forms" or "synthesis_3nf" (course_json.h), or
//                   dekompviz-explain's "components" to "lossless_join" (explain_json.h), with
//                   the chase's steps and tableau for lossless.
// Tested by tests/exercise_e2e_test.cpp (exact bytes, and parsed back).
#ifndef DEKOMPVIZ_KIT_EXERCISE_JSON_H_
#define DEKOMPVIZ_KIT_EXERCISE_JSON_H_

#include <ostream>

#include "analysis/exercise.h"
#include "kit/exercise_answer.h"

namespace dekompviz::course {

// Writes the document of f, with the answer key v when it is given, followed by '\n'. out is
// not flushed.
void kiirFeladatJson(std::ostream& out, const FeladatT& f, const FeladatValaszT* v);

}  // namespace dekompviz::course

#endif  // DEKOMPVIZ_KIT_EXERCISE_JSON_H_
