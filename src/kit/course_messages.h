// course_messages: every message that dekompviz-course prints, in English and in Hungarian, as
// a catalog of templates (language.h) in the words of the glossary (glossary.h). JSON keys are
// English in both languages and are not here.
// Tested by tests/glossary_test.cpp (every message in both languages) and
// tests/course_e2e_test.cpp (both languages, exact bytes).
#ifndef DEKOMPVIZ_KIT_COURSE_MESSAGES_H_
#define DEKOMPVIZ_KIT_COURSE_MESSAGES_H_

#include <cstddef>

#include "kit/language.h"

namespace dekompviz::course {

enum class Szoveg : size_t {
  kClosureStart,     // the start set
  kClosureStep,      // step, dependency number, dependency, names added
  kCoverHead,        // how many
  kCoverMergedHead,  // how many lines
  kKeysHead,         // how many
  kPrime,            // the prime attributes
  kKeysCapped,       // how many keys
  kComponent,        // component (R1), its names
  kWhole,            // R
  kDepsHead,         // how many
  kKeysLine,         // how many, the keys
  kPrimeLine,        // the prime attributes
  kNf,               // the normal form
  kNfPartial,        // the form it is not, the form below it, unknown
  kNfUnknown,
  kKeysUnknown,
  kNotBcnf,           // dependency, left side
  kNot3nf,            // dependency, left side, right side
  kNot2nf,            // dependency, left side, right side
  kBounded,           // sets visited, their size
  kCoverBounded,      // dependencies found, steps
  kBoundedPart,       // as kBounded, with what single closures decided after it
  kCoverBoundedPart,  // as kCoverBounded, the same
  kSyn3Head,
  kBcnfHead,
  kKeyAdded,
  kLost,       // the dependency
  kUnchecked,  // the component
  kBackBom,    // the name
  kBackCr,     // the name
  kBackArrow,  // the name
  kNote,
  // exercise: the heading, the question of each kind, the answer's heading.
  kExercise,  // kind, number, size
  kQuestion,  // the question
  kQKeys,
  kQCover,
  kQNormalForm,
  kQPreservation,
  kQLossless,
  kQSynthesis,
  kAnswer,
  kEMemoryExercise,
  // check key: the claim, and the witness when it does not hold.
  kCheckKey,          // X
  kCheckSuperkey,     // X
  kCheckNotSuperkey,  // X
  kCheckClosure,      // X, X+, the names missing
  kCheckNotMinimal,   // X, X - c, c
  // check closure.
  kCheckClosureHolds,  // X, X+
  kCheckClosureNot,    // X, X+, the claim
  kCheckMissing,       // names
  kCheckExtra,         // X, names
  kCheckDerivation,    // name, the dependencies
  kCheckInX,           // name, X
  // check equivalent and check cover: F is the input's dependencies, G the claim file's.
  kCheckEquivalent,     // F's file, G's file
  kCheckNotEquivalent,  // F's file, G's file
  kCheckNotImplied,     // where, the dependency, F or G, its left side, its closure, missing
  kCheckCover,          // F's file, G's file
  kCheckCoverMerged,    // F's file, G's file
  kCheckNotCover,       // F's file, G's file
  kCoverNotEquivalent,
  kCoverWide,       // where, the dependency
  kCoverLeft,       // where, the name, the dependency, X without it, its closure
  kCoverRight,      // where, the name, the dependency, X, the closure without the name
  kCoverRedundant,  // where, the dependency, X, the closure without the dependency
  // check decomposition.
  kDecClaim,      // the normal form
  kDecClaimPres,  // the normal form
  kDecHolds,      // file, the claim
  kDecNot,        // file, the claim
  kDecUndecided,  // file, the claim, the limit
  kDecLossless,
  kDecLossy,
  kDecUncovered,  // names
  kDecPreserving,
  kDecLost,       // where, the dependency, Z, missing
  kDecNfAll,      // the normal form
  kDecNfNot,      // the normal form, Rk, its names, the dependency
  kDecNfUnknown,  // the normal form, Rk, its names
  kEOpen,         // file, reason
  kEDir,          // file
  kERead,         // file
  kEEmpty,        // file
  kEUnknown,      // option, name, file
  kEEmptyClaim,
  kECheckOption,  // option, the kind of claim it belongs to
  kENeedsClaim,
  kENeedsAttrs,  // the kind of claim
  kENeedsOther,  // the kind of claim, what the second file is
  kEOneFile,     // the kind of claim
  kENeedsNf,
  kEOtherEmpty,       // file
  kECoverComponents,  // file, line
  kENoComponents,     // file
  kECsv,
  kEGradeFormat,
  kEGradeFiles,  // the kind of claim
  kEWrite,
  kEMemory,  // file
  kEDot,
  kSzama,
};

using SzovegekT = KatalogusT<Szoveg>;

const SzovegekT& szovegek(NyelvT nyelv);

}  // namespace dekompviz::course

#endif  // DEKOMPVIZ_KIT_COURSE_MESSAGES_H_
