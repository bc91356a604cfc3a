// exercise_text: the heading, the input, the question, then the answering program's report.
#include "kit/exercise_text.h"

#include <string>

#include "kit/course_messages.h"
#include "kit/course_text.h"
#include "kit/explain_text.h"

namespace dekompviz::course {

// Words an exercise and prints it with its answer. kiirFeladatSzoveg writes the heading, input and
// question itself, then leaves the key to kiirValasz, which can also be called alone and picks the
// printer by the kind of result the answer holds.
const char* kerdes(FeladatFajtaT fajta, NyelvT ny) {
  const SzovegekT& sz = szovegek(ny);
  switch (fajta) {
    case FeladatFajtaT::kKulcsok:
      return sz[Szoveg::kQKeys];
    case FeladatFajtaT::kFedes:
      return sz[Szoveg::kQCover];
    case FeladatFajtaT::kNormalForma:
      return sz[Szoveg::kQNormalForm];
    case FeladatFajtaT::kMegorzes:
      return sz[Szoveg::kQPreservation];
    case FeladatFajtaT::kVesztesegmentes:
      return sz[Szoveg::kQLossless];
    case FeladatFajtaT::kSzintezis:
      return sz[Szoveg::kQSynthesis];
  }
  return "";
}

void kiirFeladatSzoveg(std::ostream& out, const FeladatT& f, const FeladatValaszT& v, NyelvT ny) {
  const SzovegekT& sz = szovegek(ny);
  out << kitolt(sz[Szoveg::kExercise],
                {fajtaNev(f.fajta), std::to_string(f.number), meretNev(f.meret)})
      << '\n';
  kiirBehuzva(out, feladatBemenet(f));
  out << '\n' << kitolt(sz[Szoveg::kQuestion], {kerdes(f.fajta, ny)}) << "\n\n";
  out << sz[Szoveg::kAnswer] << '\n';
  kiirValasz(out, v, ny);
}

void kiirValasz(std::ostream& out, const FeladatValaszT& v, NyelvT ny) {
  // megold sets either jelentes or magyarazat. The other branch dereferences forras and magyarazat
  // untested, so a default-made answer must not be passed. No file names are needed, as these
  // reports hold no checks.
  if (v.jelentes) {
    kiirSzoveg(out, *v.jelentes, ny);
  } else {
    explain::kiirSzoveg(out, *v.forras, *v.magyarazat, valaszNezet(v, ny));
  }
}

}  // namespace dekompviz::course
