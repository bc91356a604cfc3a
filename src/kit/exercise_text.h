// exercise_text: an exercise for people. Without its answer key the exercise is its input
// alone, byte for byte (feladatBemenet), so that what is printed is a file every program reads.
// With it: a heading that names the command line making the exercise again, the input indented,
// the question, and the answer key exactly as the program answering the question prints it for
// that input: dekompviz-course's report (course_text.h) for keys, cover, normal-form and
// synthesis, dekompviz-explain's (explain_text.h) for preservation and, with the chase's steps
// and final tableau, lossless.
// Tested by tests/exercise_e2e_test.cpp (exact bytes, both languages).
#ifndef DEKOMPVIZ_KIT_EXERCISE_TEXT_H_
#define DEKOMPVIZ_KIT_EXERCISE_TEXT_H_

#include <ostream>

#include "analysis/exercise.h"
#include "kit/exercise_answer.h"
#include "kit/language.h"

namespace dekompviz::course {

// The question of an exercise of this kind, in ny.
const char* kerdes(FeladatFajtaT fajta, NyelvT ny);

// Writes f with its answer key v (megold), in ny.
void kiirFeladatSzoveg(std::ostream& out, const FeladatT& f, const FeladatValaszT& v, NyelvT ny);

// Writes the answer key v alone, in ny: what kiirFeladatSzoveg writes after its "Answer:" line.
void kiirValasz(std::ostream& out, const FeladatValaszT& v, NyelvT ny);

}  // namespace dekompviz::course

#endif  // DEKOMPVIZ_KIT_EXERCISE_TEXT_H_
