// exercise_answer: an exercise as the student gets it, and its answer key. The key is what the
// programs answer on that input, computed by the same analyses: the exercise's input is read
// back through the reader of every program (source_file.h), and the course kinds are answered
// by elemez (course_report.h), as dekompviz-course's subcommand of the question answers them;
// preservation and lossless by magyaraz (explanation.h), as dekompviz-explain answers them,
// with the chase's steps for lossless. So the key cannot disagree with what the programs say of
// the printed exercise.
// Cost: one read of a few hundred bytes and the analyses of one small schema.
// Tested by tests/exercise_test.cpp and tests/exercise_e2e_test.cpp.
#ifndef DEKOMPVIZ_KIT_EXERCISE_ANSWER_H_
#define DEKOMPVIZ_KIT_EXERCISE_ANSWER_H_

#include <optional>
#include <string>

#include "analysis/course_report.h"
#include "analysis/exercise.h"
#include "analysis/explanation.h"
#include "kit/explain_view.h"
#include "kit/source_file.h"

namespace dekompviz::course {

// The exercise as dekompviz input: its components, a blank line, its dependencies.
std::string feladatBemenet(const FeladatT& f);

struct FeladatValaszT {
  const ForrasT* forras = nullptr;        // the input answered
  std::optional<JelentesT> jelentes;      // keys, cover, normal-form, synthesis
  std::optional<MagyarazatT> magyarazat;  // preservation, lossless
  bool nyommal = false;                   // magyarazat has the trace (lossless)
};

// Reads feladatBemenet(f) into forras and answers it. The answer views forras, which must
// outlive it and stay where it is.
FeladatValaszT megold(const FeladatT& f, ForrasT& forras);

// What the documents of dekompviz-explain show of v.magyarazat: every dependency, the trace
// when v has it, no warnings (an exercise draws none), in ny.
explain::NezetT valaszNezet(const FeladatValaszT& v, NyelvT ny);

}  // namespace dekompviz::course

#endif  // DEKOMPVIZ_KIT_EXERCISE_ANSWER_H_
