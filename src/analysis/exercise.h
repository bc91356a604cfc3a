// exercise: a random exercise of the course, made from a number: a schema in the input format of
// dekompviz whose answer is worth asking for. Each kind asks one question and guarantees one
// property of its answer, decided by the analyses that answer it (keys.h, cover.h,
// normal_forms.h, synthesis.h, core/preservation.h, core/chase.h):
//   keys          R has at least two candidate keys, and at most kMaxKulcsKicsi (medium:
//                 kMaxKulcsKozepes), so that a student lists them all; one of two names or
//                 more;
//   cover         one dependency of F has an extraneous name on its left side, and another one
//                 follows from the rest of F;
//   normal-form   one component is in 3NF but not in BCNF, and another has a different form;
//   preservation  by the number, either a dependency is lost while another holds inside a
//                 component, or none is lost and one is preserved only across components;
//   lossless      by the number, the join of the components is lossless or lossy;
//   synthesis     by the number, the 3NF synthesis, of two components or more, adds a key
//                 component, or drops a component that lies within another.
// Every exercise reads without a warning (kit/warnings.h): every name it mentions is in a
// component, no component lies within another, no dependency is repeated, and no name is the
// shorthand of others. Besides, no dependency is given by another one alone (trivial ones
// included), and the components of a decomposition hang together.
//
// The same kind, size and number give the same exercise on every machine: the numbers come from
// SplitMix (core/split_mix.h) alone, in a fixed order of draws. Candidates are drawn
// one after another from the number's stream until one has the property, at most kProbak of them;
// past that (no number of the tests gets there) the exercise is a fixed one of the kind that has
// it, so the guarantee holds for every number.
// Cost: at most kProbak candidates, each judged by the analyses of its kind on at most 9 names
// and 9 dependencies: a key search, a minimal cover and a synthesis, the preservation test and
// the chase, or |F| + sum |X| closures (cover), or the projections of at most three components,
// each visiting at most 2^9 sets (normal-form). Constant, then, however large the number.
// Tested by tests/exercise_numbers_test.cpp (the property of 1,000 numbers of every kind and size,
// judged by the definitions of tests/reference/), tests/exercise_test.cpp (the bytes of pinned
// numbers, the fixed exercises) and end to end by tests/exercise_e2e_test.cpp.
#ifndef DEKOMPVIZ_ANALYSIS_EXERCISE_H_
#define DEKOMPVIZ_ANALYSIS_EXERCISE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/schema.h"

namespace dekompviz {

enum class FeladatFajtaT {
  kKulcsok,
  kFedes,
  kNormalForma,
  kMegorzes,
  kVesztesegmentes,
  kSzintezis
};

// small: 5 or 6 names, A to F, 3 to 5 dependencies (cover: 4 to 6) with one or two names on a
// left side; medium: 7 to 9 names, short words (kSzavak), 5 to 8 dependencies (cover: 6 to 9)
// with up to three. Components, where a kind has several: normal-form 2 (medium 3) of 3 to 4
// (5) names; preservation and lossless 2 to 3 (4) of 2 to 4 (5) names, which hang together
// (each shares a name with another, as the components of a decomposition do). The fixed
// exercises are smaller.
enum class FeladatMeretT { kKicsi, kKozepes };

// Which of its two answers a kind with two was made for; kEgyetlen for the others.
enum class KimenetT {
  kEgyetlen,
  kElveszett,        // preservation: a dependency is lost
  kAtvezetett,       // preservation: none is lost, one only across components
  kVesztesegmentes,  // lossless: the join is lossless
  kVeszteseges,      // lossless: it is not
  kKulcsKomponens,   // synthesis: a key component is added
  kBennfoglalt,      // synthesis: a component within another is dropped
};

// The most candidate keys of a keys exercise, by size.
constexpr size_t kMaxKulcsKicsi = 4;
constexpr size_t kMaxKulcsKozepes = 6;
// The candidates drawn before the fixed exercise is taken.
constexpr size_t kProbak = 1000;

// The names of medium exercises, one per initial, so that they sort as their initials do and
// none is made of others.
inline constexpr const char* kSzavak[] = {
    "age",   "bank",  "city", "dept", "email", "fee",   "grade", "hall", "item",
    "job",   "kind",  "lab",  "mark", "name",  "owner", "phone", "qty",  "room",
    "staff", "title", "unit", "vat",  "week",  "xp",    "year",  "zip"};

struct FeladatT {
  FeladatFajtaT fajta = FeladatFajtaT::kKulcsok;
  FeladatMeretT meret = FeladatMeretT::kKicsi;
  std::uint64_t number = 0;
  KimenetT kimenet = KimenetT::kEgyetlen;
  std::vector<std::string> nevek;  // id -> name, ascending
  std::vector<IdSet> vagasok;      // the components, in file order: one, R, for keys, cover
                                   // and synthesis
  std::vector<IdFuggosegT> F;      // the dependencies, in file order
  size_t proba = 0;                // the candidate that was taken, from 1; 0 the fixed one
};

// The exercise of this kind and size for number.
FeladatT feladat(FeladatFajtaT fajta, FeladatMeretT meret, std::uint64_t number);

// The fixed exercise taken when no candidate has the property, for kimenet (one the kind
// has). Its names are those of the size.
FeladatT tartalekFeladat(FeladatFajtaT fajta, FeladatMeretT meret, KimenetT kimenet);

// Whether f has the property of its kind and kimenet, by the analyses.
bool erdekes(const FeladatT& f);

// f as a schema, whose names view f's: f must outlive it.
SemaT feladatSema(const FeladatT& f);

// The names of the kinds and sizes, as the command line and the JSON document spell them, and
// all of them, in the order of the enums.
const char* fajtaNev(FeladatFajtaT fajta);
std::optional<FeladatFajtaT> fajtaNevbol(std::string_view nev);
std::vector<std::string> fajtaNevek();
const char* meretNev(FeladatMeretT meret);
std::optional<FeladatMeretT> meretNevbol(std::string_view nev);
std::vector<std::string> meretNevek();

}  // namespace dekompviz

#endif  // DEKOMPVIZ_ANALYSIS_EXERCISE_H_
