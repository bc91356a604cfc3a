// course_messages: the two catalogs, filled by key.
#include "kit/course_messages.h"

namespace dekompviz::course {

namespace {

using S = Szoveg;

// The lambda runs at once and initialises a constexpr object, so the table is built at compile
// time. Each entry is set by its key, so the order of these lines need not follow the enum. Bare
// {} marks take the arguments in the order given; numbered ones pick by index. No template here
// mixes the two kinds.
constexpr SzovegekT kAngol = [] {
  SzovegekT k;
  k[S::kClosureStart] = "  start: {}";
  // The first number counts steps, the second is the dependency's own number, so they usually
  // differ: 1, 3, A -> B and B give "  1. dependency 3 (A -> B) adds B".
  k[S::kClosureStep] = "  {}. dependency {} ({}) adds {}";
  k[S::kCoverHead] = "Minimal cover of F ({} dependencies):";
  // The count is of lines, not dependencies: A -> B and A -> C share a left side, so they make one
  // line here but count as two under kCoverHead.
  k[S::kCoverMergedHead] = "Minimal cover of F, merged by left side ({} lines):";
  k[S::kKeysHead] = "Candidate keys of R ({}):";
  k[S::kPrime] = "Prime attributes: {}";
  // With the key search cut short, a name absent from the prime attributes may still be prime
  // through a key not found; the text has to keep saying so.
  k[S::kKeysCapped] =
      "Stopped after {} keys (--max-keys): there are more, and the prime attributes are those of "
      "the keys found.";
  // The letter R is part of the template, so the argument is the bare number; kDecNfNot and
  // kDecNfUnknown take the component's whole name instead.
  k[S::kComponent] = "Component R{}: {}";
  k[S::kWhole] = "No components in the file; R as a whole: {}";
  k[S::kDepsHead] = "  Dependencies that hold in it ({}):";
  k[S::kKeysLine] = "  Keys ({}): {}";
  k[S::kPrimeLine] = "  Prime attributes: {}";
  k[S::kNf] = "  Normal form: {}";
  // The form already ruled out comes first, then the one left open: BCNF and 3NF give "not BCNF,
  // 3NF unknown".
  k[S::kNfPartial] = "  Normal form: not {}, {} unknown";
  k[S::kNfUnknown] = "  Normal form: unknown";
  k[S::kKeysUnknown] = "  Keys: unknown";
  // The left side is passed again by itself because it is the reason: with AB -> C and C -> B on
  // A, B, C, the dependency C -> B breaks BCNF since C determines only B and itself. B is in the
  // key AB, so the same dependency does not break 3NF.
  k[S::kNotBcnf] = "  Not BCNF: {} ({} is not a superkey)";
  k[S::kNot3nf] = "  Not 3NF: {} ({} is not a superkey, {} is not prime)";
  // Takes four arguments: the dependency, its left side, the key that side is part of, and the
  // right side. With key AB and A -> C, A is a proper part of AB and C is in no key.
  k[S::kNot2nf] = "  Not 2NF: {} ({} is a proper part of the key {}, {} is not prime)";
  // The number of sets comes first and the size reached second. Both are plain numbers, so a swap
  // would still read well and be wrong.
  k[S::kBounded] =
      "  Limit reached after {} sets (--limit), at sets of {} attributes: the dependencies above "
      "are only part of the projection; its keys and normal form are unknown.";
  // Here the dependencies were found, but reducing them to a cover ran out of steps; the numbers
  // are dependencies, then steps.
  k[S::kCoverBounded] =
      "  Limit reached (--limit): the {} dependencies found take more than {} steps to reduce to a "
      "minimal cover; the normal form is unknown.";
  // Begins like kBounded but ends differently: results do follow this line, each resting on the
  // closure of a single set rather than on the whole projection, so it must not call them unknown.
  k[S::kBoundedPart] =
      "  Limit reached after {} sets (--limit), at sets of {} attributes: the dependencies above "
      "are only part of the projection; what follows was decided by closures of single sets.";
  k[S::kCoverBoundedPart] =
      "  Limit reached (--limit): the {} dependencies found take more than {} steps to reduce to a "
      "minimal cover; what follows was decided by closures of single sets.";
  k[S::kSyn3Head] = "3NF synthesis (dekompviz input):";
  k[S::kBcnfHead] = "BCNF decomposition (dekompviz input):";
  k[S::kKeyAdded] = "the last component is a key of R, added because no other component holds one";
  k[S::kLost] = "lost dependency: {}";
  k[S::kUnchecked] = "the component made of {} was not checked for BCNF: limit reached (--limit)";
  // This and the next two messages each name one reading rule that changes a name when the printed
  // output is read as input again.
  k[S::kBackBom] =
      "the name {} does not read back from the output: a byte order mark that starts a file is "
      "dropped";
  k[S::kBackCr] =
      "the name {} does not read back from the output: a carriage return that ends a line is "
      "dropped";
  // By this rule a left side named a-b, printed as a-b->c, would be cut at the hyphen inside the
  // name and come back as a.
  k[S::kBackArrow] =
      "the name {} does not read back from the output: a dependency line splits at its first "
      "'-' and its first '>'";
  // The trailing space belongs to the message and separates the prefix from the text after it.
  k[S::kNote] = "note: ";
  k[S::kExercise] = "Exercise (--kind {} --number {} --size {}):";
  k[S::kQuestion] = "Question: {}";
  k[S::kQKeys] = "What are the candidate keys of R, and which attributes are prime?";
  // The three conditions asked for here are the ones whose failures kCoverWide, kCoverLeft and
  // kCoverRedundant report, so the wordings have to agree.
  k[S::kQCover] =
      "Give a minimal cover of F: a single name on each right side, no extraneous name on a left "
      "side, no redundant dependency.";
  k[S::kQNormalForm] =
      "What is the normal form (BCNF, 3NF, 2NF or 1NF) of each component, and which dependency "
      "violates the form above it?";
  // The middle case is the subtle one: with A -> B, B -> C, C -> A and components AB and BC, no
  // component holds both C and A, yet C -> A follows from C -> B in BC and B -> A in AB.
  k[S::kQPreservation] =
      "Is the decomposition dependency-preserving? Which dependencies hold inside a component, "
      "which follow only across components, and which are lost?";
  k[S::kQLossless] = "Is the join of the components lossless? Decide by the chase of the tableau.";
  // The key component matters when a name is in no dependency: for R = ABC with A -> B, the cover
  // gives only AB, while the key is AC, so AC has to be added.
  k[S::kQSynthesis] =
      "Give a 3NF synthesis of R from a minimal cover of F, with a key component when no other "
      "component holds a key.";
  k[S::kAnswer] = "Answer:";
  k[S::kEMemoryExercise] = "not enough memory for the exercise";
  k[S::kCheckKey] = "Holds: {} is a candidate key of R.";
  k[S::kCheckSuperkey] = "Holds: {} is a superkey of R.";
  k[S::kCheckNotSuperkey] = "Does not hold: {} is not a superkey of R.";
  // The names missing are those of R outside the closure; they are what shows that the set is no
  // superkey.
  k[S::kCheckClosure] = "  {}+ = {}; missing {}";
  // Takes the claimed set, the smaller set, then the name dropped: with R = AB and A -> B, the
  // claim AB yields A, without B.
  k[S::kCheckNotMinimal] =
      "Does not hold: {} is a superkey of R, but not a minimal one: {} is a superkey too (without "
      "{}).";
  k[S::kCheckClosureHolds] = "Holds: {}+ = {}.";
  k[S::kCheckClosureNot] = "Does not hold: {}+ = {}, not {}.";
  // The claim can be wrong in both directions at once: if A+ is AB and the claim is AC, B is
  // missing from it and C goes to kCheckExtra.
  k[S::kCheckMissing] = "  missing from the claim: {}";
  k[S::kCheckExtra] = "  not in {}+: {}";
  k[S::kCheckDerivation] = "  {} joins through {}";
  // Stands in for kCheckDerivation when the name was in the starting set, where there is no
  // dependency to list.
  k[S::kCheckInX] = "  {} is in {} itself";
  k[S::kCheckEquivalent] = "Holds: the dependencies of {0} (F) and of {1} (G) are equivalent.";
  k[S::kCheckNotEquivalent] =
      "Does not hold: the dependencies of {0} (F) and of {1} (G) are not equivalent.";
  // The closure is the proof: for A -> B against a G that holds only A -> C, A+ = AC and B is
  // missing. The third argument says which of F and G failed to imply it.
  k[S::kCheckNotImplied] = "  {0}: {1} does not follow from {2}: {3}+ = {4}; missing {5}";
  // The arguments stay F's file, then G's file, as in kCheckEquivalent; the numbered marks let the
  // sentence name G first without changing the order callers use.
  k[S::kCheckCover] = "Holds: {1} (G) is a minimal cover of {0} (F).";
  k[S::kCheckCoverMerged] =
      "Holds: {1} (G) is a minimal cover of {0} (F), right sides of several names allowed.";
  k[S::kCheckNotCover] = "Does not hold: {1} (G) is not a minimal cover of {0} (F).";
  // Ends in a colon because it introduces details; kCheckNotImplied words a dependency of one side
  // that does not follow from the other.
  k[S::kCoverNotEquivalent] = "  F and G are not equivalent:";
  k[S::kCoverWide] = "  {0}: {1} has more than one name on its right side (--merge allows that)";
  // The set in {3} is the left side already without the name. With AB -> C and A -> B, B is
  // extraneous since A+ = ABC still reaches C.
  k[S::kCoverLeft] = "  {0}: {1} is extraneous on the left side of {2}: {3}+ = {4}";
  // The left side stays whole here and the closure is taken without the name on the right. With A
  // -> BC and B -> C, C is extraneous: A -> B and B -> C still give A+ = ABC.
  k[S::kCoverRight] = "  {0}: {1} is extraneous on the right side of {2}: without it, {3}+ = {4}";
  // The closure leaves out the whole dependency: among A -> B, B -> C and A -> C, the last is
  // redundant since the other two give A+ = ABC.
  k[S::kCoverRedundant] = "  {0}: {1} is redundant: without it, {2}+ = {3}";
  // A phrase, not a sentence: it is filled with the normal form and then becomes {1} of kDecHolds,
  // kDecNot or kDecUndecided, hence no capital and no full stop.
  k[S::kDecClaim] = "a lossless {} decomposition of R";
  k[S::kDecClaimPres] = "a lossless, dependency-preserving {} decomposition of R";
  k[S::kDecHolds] = "Holds: the components of {0} form {1}.";
  k[S::kDecNot] = "Does not hold: the components of {0} do not form {1}.";
  k[S::kDecUndecided] = "Undecided within --limit {2}: whether the components of {0} form {1}.";
  k[S::kDecLossless] = "  lossless join: yes";
  // In the chase a join is lossless exactly when some row of the tableau comes to hold the symbol
  // a in each column, so the lone a at the end is that symbol and not an article.
  k[S::kDecLossy] = "  lossless join: no (chase: no row becomes all a)";
  // A name that no component holds settles the answer without a chase, as the join cannot give
  // that column back.
  k[S::kDecUncovered] = "  lossless join: no: no component holds {}";
  k[S::kDecPreserving] = "  dependency-preserving: yes";
  k[S::kDecLost] = "  dependency-preserving: no: {0}: {1} is lost: Z = {2}; missing {3}";
  k[S::kDecNfAll] = "  {}: every component";
  k[S::kDecNfNot] = "  {0}: {1} = {2} is not: {3} violates it";
  k[S::kDecNfUnknown] = "  {0}: {1} = {2} is undecided within --limit";
  k[S::kEOpen] = "cannot open {}: {}";
  k[S::kEDir] = "{}: Is a directory";
  k[S::kERead] = "error reading {}";
  k[S::kEEmpty] = "{}: the schema is empty: no component or dependency names an attribute";
  // The first argument is an option for a typed name and the claim file's name for a name found
  // there. The quotes around the unknown name come from the caller, so adding them here would
  // double them.
  k[S::kEUnknown] = "{}: {} is not an attribute of {}";
  k[S::kECheckOption] = "{} is an option of check {}";
  k[S::kENeedsClaim] = "check closure needs --claim, the set claimed to be X+";
  // The option is written into the text because only the claimed key is refused when empty, and
  // that comes from --attrs.
  k[S::kEEmptyClaim] = "--attrs: the claim names no attribute";
  k[S::kENeedsAttrs] = "check {} needs --attrs";
  // The kind of claim is used twice, which a bare {} could not do with one argument.
  k[S::kENeedsOther] = "check {0} needs a second file: check {0} INPUT {1}";
  k[S::kEOneFile] = "check {} reads one file";
  k[S::kENeedsNf] = "check decomposition needs --nf 3nf or --nf bcnf";
  k[S::kEOtherEmpty] =
      "{}: no dependency: a claim file holds its dependencies after a first blank line";
  // What stands before the first blank line is read as components, so a cover file that lacks the
  // blank line ends up here; for check equivalent the same slip leads to kEOtherEmpty.
  k[S::kECoverComponents] =
      "{0}: {1} is a component: a cover holds dependencies only, after a first blank line";
  k[S::kENoComponents] = "{}: no component: the components are the decomposition checked";
  k[S::kECsv] = "--format csv is available for grade";
  k[S::kEGradeFormat] = "grade writes json (one line per file) or csv";
  k[S::kEGradeFiles] = "grade {} needs the problem's file and at least one submission";
  k[S::kEWrite] = "error writing standard output";
  k[S::kEMemory] = "not enough memory for {}";
  k[S::kEDot] = "--format dot is available for closure, cover, keys and synthesize";
  return k;
}();

constexpr SzovegekT kMagyar = [] {
  SzovegekT k;
  k[S::kClosureStart] = "  kiindul\u00E1s: {}";
  k[S::kClosureStep] =
      "  {}. l\u00E9p\u00E9s: a(z) {}. f\u00FCgg\u0151s\u00E9g ({}) hozz\u00E1adja: {}";
  k[S::kCoverHead] = "F minim\u00E1lis fed\u00E9se ({} f\u00FCgg\u0151s\u00E9g):";
  k[S::kCoverMergedHead] =
      "F minim\u00E1lis fed\u00E9se, bal oldal szerint \u00F6sszevonva ({} sor):";
  k[S::kKeysHead] = "R kulcsai ({}):";
  k[S::kPrime] = "Els\u0151dleges attrib\u00FAtumok: {}";
  k[S::kKeysCapped] =
      "A keres\u00E9s {} kulcs ut\u00E1n le\u00E1llt (--max-keys): t\u00F6bb kulcs is van, \u00E9s "
      "az els\u0151dleges attrib\u00FAtumok csak a megtal\u00E1lt kulcsok\u00E9i.";
  k[S::kComponent] = "R{} komponens: {}";
  k[S::kWhole] = "A f\u00E1jlban nincs komponens; R eg\u00E9szben: {}";
  k[S::kDepsHead] = "  Benne \u00E9rv\u00E9nyes f\u00FCgg\u0151s\u00E9gek ({}):";
  k[S::kKeysLine] = "  Kulcsok ({}): {}";
  k[S::kPrimeLine] = "  Els\u0151dleges attrib\u00FAtumok: {}";
  k[S::kNf] = "  Norm\u00E1lforma: {}";
  k[S::kNfPartial] = "  Norm\u00E1lforma: nem {}, a(z) {} ismeretlen";
  k[S::kNfUnknown] = "  Norm\u00E1lforma: ismeretlen";
  k[S::kKeysUnknown] = "  Kulcsok: ismeretlenek";
  k[S::kNotBcnf] = "  Nem BCNF: {} ({} nem szuperkulcs)";
  k[S::kNot3nf] = "  Nem 3NF: {} ({} nem szuperkulcs, {} nem els\u0151dleges)";
  k[S::kNot2nf] = "  Nem 2NF: {} ({} a(z) {} kulcs val\u00F3di r\u00E9sze, {} nem els\u0151dleges)";
  k[S::kBounded] =
      "  A korl\u00E1t {} halmaz ut\u00E1n elfogyott (--limit), a(z) {} attrib\u00FAtumos "
      "halmazokn\u00E1l: a fenti f\u00FCgg\u0151s\u00E9gek a vet\u00FCletnek csak egy r\u00E9sze; "
      "kulcsai \u00E9s norm\u00E1lform\u00E1ja ismeretlen.";
  k[S::kCoverBounded] =
      "  A korl\u00E1t elfogyott (--limit): a tal\u00E1lt {} f\u00FCgg\u0151s\u00E9g "
      "minim\u00E1lis fed\u00E9s\u00E9hez {} l\u00E9p\u00E9s nem el\u00E9g; a norm\u00E1lforma "
      "ismeretlen.";
  k[S::kBoundedPart] =
      "  A korl\u00E1t {} halmaz ut\u00E1n elfogyott (--limit), a(z) {} attrib\u00FAtumos "
      "halmazokn\u00E1l: a fenti f\u00FCgg\u0151s\u00E9gek a vet\u00FCletnek csak egy r\u00E9sze; "
      "a tov\u00E1bbiakat egyes halmazok lez\u00E1r\u00E1sa d\u00F6nt\u00F6tte el.";
  k[S::kCoverBoundedPart] =
      "  A korl\u00E1t elfogyott (--limit): a tal\u00E1lt {} f\u00FCgg\u0151s\u00E9g "
      "minim\u00E1lis fed\u00E9s\u00E9hez {} l\u00E9p\u00E9s nem el\u00E9g; a tov\u00E1bbiakat "
      "egyes halmazok lez\u00E1r\u00E1sa d\u00F6nt\u00F6tte el.";
  k[S::kSyn3Head] = "3NF szint\u00E9zis (dekompviz bemenet):";
  k[S::kBcnfHead] = "BCNF sz\u00E9tv\u00E1g\u00E1s (dekompviz bemenet):";
  k[S::kKeyAdded] =
      "az utols\u00F3 komponens R egy kulcsa, mert m\u00E1s komponens nem tartalmaz kulcsot";
  k[S::kLost] = "elveszett f\u00FCgg\u0151s\u00E9g: {}";
  k[S::kUnchecked] =
      "a(z) {} komponens BCNF-s\u00E9g\u00E9t a korl\u00E1t miatt nem ellen\u0151rizt\u00FCk "
      "(--limit)";
  k[S::kBackBom] =
      "a(z) {} n\u00E9v nem olvashat\u00F3 vissza a kimenetb\u0151l: a f\u00E1jl elej\u00E9n "
      "\u00E1ll\u00F3 b\u00E1jtsorrend-jelet az olvas\u00E1s elhagyja";
  k[S::kBackCr] =
      "a(z) {} n\u00E9v nem olvashat\u00F3 vissza a kimenetb\u0151l: a sor v\u00E9gi "
      "kocsivissza-jelet az olvas\u00E1s elhagyja";
  k[S::kBackArrow] =
      "a(z) {} n\u00E9v nem olvashat\u00F3 vissza a kimenetb\u0151l: a f\u00FCgg\u0151s\u00E9g "
      "sora az els\u0151 '-' \u00E9s az els\u0151 '>' jeln\u00E9l v\u00E1lik kett\u00E9";
  k[S::kNote] = "megjegyz\u00E9s: ";
  k[S::kExercise] = "Feladat (--kind {} --number {} --size {}):";
  k[S::kQuestion] = "K\u00E9rd\u00E9s: {}";
  k[S::kQKeys] = "Melyek R kulcsai, \u00E9s mely attrib\u00FAtumok els\u0151dlegesek?";
  k[S::kQCover] =
      "Adja meg F egy minim\u00E1lis fed\u00E9s\u00E9t: minden jobb oldalon egy attrib\u00FAtum, "
      "a bal oldalakon nincs f\u00F6l\u00F6sleges attrib\u00FAtum, \u00E9s nincs "
      "elhagyhat\u00F3 f\u00FCgg\u0151s\u00E9g.";
  k[S::kQNormalForm] =
      "Mi az egyes komponensek norm\u00E1lform\u00E1ja (BCNF, 3NF, 2NF vagy 1NF), \u00E9s melyik "
      "f\u00FCgg\u0151s\u00E9g s\u00E9rti a k\u00F6vetkez\u0151, er\u0151sebb form\u00E1t?";
  k[S::kQPreservation] =
      "F\u00FCgg\u0151s\u00E9g\u0151rz\u0151-e a sz\u00E9tv\u00E1g\u00E1s? Melyik "
      "f\u00FCgg\u0151s\u00E9g \u00E9rv\u00E9nyes egy komponensen bel\u00FCl, melyik "
      "vezethet\u0151 le csak t\u00F6bb komponensen \u00E1t, \u00E9s melyik v\u00E9sz el?";
  k[S::kQLossless] =
      "Vesztes\u00E9gmentes-e a komponensek \u00F6sszekapcsol\u00E1sa? D\u00F6ntse el a "
      "tabl\u00F3val.";
  k[S::kQSynthesis] =
      "Adja meg R egy 3NF szint\u00E9zis\u00E9t F egy minim\u00E1lis fed\u00E9s\u00E9b\u0151l, "
      "kulcskomponenssel, ha egyik komponens sem tartalmaz kulcsot.";
  k[S::kAnswer] = "Megold\u00E1s:";
  k[S::kEMemoryExercise] = "nincs el\u00E9g mem\u00F3ria a feladathoz";
  k[S::kCheckKey] = "Igaz: {} az R kulcsa.";
  k[S::kCheckSuperkey] = "Igaz: {} az R szuperkulcsa.";
  k[S::kCheckNotSuperkey] = "Nem igaz: {} nem szuperkulcsa R-nek.";
  k[S::kCheckClosure] = "  {}+ = {}, hi\u00E1nyzik: {}";
  k[S::kCheckNotMinimal] =
      "Nem igaz: {} az R szuperkulcsa, de nem minim\u00E1lis: {} is szuperkulcs ({} "
      "n\u00E9lk\u00FCl).";
  k[S::kCheckClosureHolds] = "Igaz: {}+ = {}.";
  k[S::kCheckClosureNot] = "Nem igaz: {}+ = {}, nem {}.";
  k[S::kCheckMissing] = "  hi\u00E1nyzik az \u00E1ll\u00EDt\u00E1sb\u00F3l: {}";
  k[S::kCheckExtra] = "  {}+ nem tartalmazza: {}";
  k[S::kCheckDerivation] = "  {} \u00EDgy ker\u00FCl be: {}";
  k[S::kCheckInX] = "  {} m\u00E1r {} eleme";
  k[S::kCheckEquivalent] = "Igaz: {0} (F) \u00E9s {1} (G) f\u00FCgg\u0151s\u00E9gei ekvivalensek.";
  k[S::kCheckNotEquivalent] =
      "Nem igaz: {0} (F) \u00E9s {1} (G) f\u00FCgg\u0151s\u00E9gei nem ekvivalensek.";
  k[S::kCheckNotImplied] =
      "  {0}: {1} nem k\u00F6vetkezik {2}-b\u0151l: {3}+ = {4}, hi\u00E1nyzik: {5}";
  k[S::kCheckCover] =
      "Igaz: {1} (G) a(z) {0} (F) f\u00FCgg\u0151s\u00E9geinek minim\u00E1lis fed\u00E9se.";
  k[S::kCheckCoverMerged] =
      "Igaz: {1} (G) a(z) {0} (F) f\u00FCgg\u0151s\u00E9geinek minim\u00E1lis fed\u00E9se "
      "(t\u00F6bb nev\u0171 jobb oldalakkal).";
  k[S::kCheckNotCover] =
      "Nem igaz: {1} (G) nem minim\u00E1lis fed\u00E9se a(z) {0} (F) "
      "f\u00FCgg\u0151s\u00E9geinek.";
  k[S::kCoverNotEquivalent] = "  F \u00E9s G nem ekvivalens:";
  k[S::kCoverWide] =
      "  {0}: {1} jobb oldal\u00E1n t\u00F6bb n\u00E9v \u00E1ll (a --merge ezt megengedi)";
  k[S::kCoverLeft] = "  {0}: {1} felesleges a(z) {2} bal oldal\u00E1n: {3}+ = {4}";
  k[S::kCoverRight] =
      "  {0}: {1} felesleges a(z) {2} jobb oldal\u00E1n: n\u00E9lk\u00FCle is {3}+ = {4}";
  k[S::kCoverRedundant] = "  {0}: {1} redund\u00E1ns: n\u00E9lk\u00FCle is {2}+ = {3}";
  k[S::kDecClaim] = "R vesztes\u00E9gmentes {} sz\u00E9tv\u00E1g\u00E1s\u00E1t";
  k[S::kDecClaimPres] =
      "R vesztes\u00E9gmentes, f\u00FCgg\u0151s\u00E9g\u0151rz\u0151 {} "
      "sz\u00E9tv\u00E1g\u00E1s\u00E1t";
  k[S::kDecHolds] = "Igaz: {0} komponensei {1} alkotj\u00E1k.";
  k[S::kDecNot] = "Nem igaz: {0} komponensei nem {1} alkotj\u00E1k.";
  // The limit comes first in the sentence although it is the third argument, which is why the
  // marks are numbered.
  k[S::kDecUndecided] =
      "Eld\u00F6ntetlen a --limit {2} korl\u00E1ton bel\u00FCl, hogy {0} komponensei {1} "
      "alkotj\u00E1k-e.";
  k[S::kDecLossless] = "  vesztes\u00E9gmentes: igen";
  k[S::kDecLossy] = "  vesztes\u00E9gmentes: nem (tabl\u00F3: egyik sor sem lesz csupa a)";
  k[S::kDecUncovered] = "  vesztes\u00E9gmentes: nem: egyik komponens sem tartalmazza: {}";
  k[S::kDecPreserving] = "  f\u00FCgg\u0151s\u00E9g\u0151rz\u0151: igen";
  k[S::kDecLost] =
      "  f\u00FCgg\u0151s\u00E9g\u0151rz\u0151: nem: {0}: {1} elveszett: Z = {2}, "
      "hi\u00E1nyzik: {3}";
  k[S::kDecNfAll] = "  {}: minden komponens";
  k[S::kDecNfNot] = "  {0}: {1} = {2} nem: {3} s\u00E9rti";
  k[S::kDecNfUnknown] = "  {0}: {1} = {2} eld\u00F6ntetlen a --limit korl\u00E1ton bel\u00FCl";
  k[S::kEOpen] = "nem nyithat\u00F3 meg: {}: {}";
  k[S::kEDir] = "{}: k\u00F6nyvt\u00E1r";
  k[S::kERead] = "olvas\u00E1si hiba: {}";
  k[S::kEEmpty] =
      "{}: a s\u00E9ma \u00FCres: egyetlen komponens vagy f\u00FCgg\u0151s\u00E9g sem nevez meg "
      "attrib\u00FAtumot";
  k[S::kEUnknown] = "{}: {} nem attrib\u00FAtuma a(z) {} s\u00E9m\u00E1j\u00E1nak";
  k[S::kECheckOption] = "{} a check {} kapcsol\u00F3ja";
  k[S::kENeedsClaim] =
      "a check closure --claim kapcsol\u00F3t k\u00E9r: az X+-nak \u00E1ll\u00EDtott halmazt";
  k[S::kEEmptyClaim] = "--attrs: az \u00E1ll\u00EDt\u00E1s egy attrib\u00FAtumot sem nevez meg";
  k[S::kENeedsAttrs] = "a check {} --attrs kapcsol\u00F3t k\u00E9r";
  k[S::kENeedsOther] = "a check {0} m\u00E1sodik f\u00E1jlt k\u00E9r: check {0} INPUT {1}";
  k[S::kEOneFile] = "a check {} egy f\u00E1jlt olvas";
  k[S::kENeedsNf] = "a check decomposition --nf 3nf vagy --nf bcnf kapcsol\u00F3t k\u00E9r";
  k[S::kEOtherEmpty] =
      "{}: nincs f\u00FCgg\u0151s\u00E9g: az \u00E1ll\u00EDt\u00E1s f\u00E1jlj\u00E1ban a "
      "f\u00FCgg\u0151s\u00E9gek az els\u0151 \u00FCres sor ut\u00E1n \u00E1llnak";
  k[S::kECoverComponents] =
      "{0}: a(z) {1} komponens: a fed\u00E9s csak f\u00FCgg\u0151s\u00E9geket tartalmaz, az "
      "els\u0151 \u00FCres sor ut\u00E1n";
  k[S::kENoComponents] =
      "{}: nincs komponens: a komponensek alkotj\u00E1k a vizsg\u00E1lt "
      "sz\u00E9tv\u00E1g\u00E1st";
  k[S::kECsv] = "--format csv csak a grade parancsn\u00E1l v\u00E1laszthat\u00F3";
  k[S::kEGradeFormat] =
      "a grade json (f\u00E1jlonk\u00E9nt egy sor) vagy csv form\u00E1tumban \u00EDr";
  k[S::kEGradeFiles] =
      "a grade {} a feladat f\u00E1jlj\u00E1t \u00E9s legal\u00E1bb egy megold\u00E1st k\u00E9r";
  k[S::kEWrite] = "hiba a szabv\u00E1nyos kimenet \u00EDr\u00E1sakor";
  k[S::kEMemory] = "nincs el\u00E9g mem\u00F3ria: {}";
  k[S::kEDot] =
      "--format dot csak a closure, cover, keys \u00E9s synthesize parancsn\u00E1l "
      "v\u00E1laszthat\u00F3";
  return k;
}();

}  // namespace

// Any language other than Hungarian gets English. The tables are constants of static lifetime, so
// the reference can be kept.
const SzovegekT& szovegek(NyelvT nyelv) { return nyelv == NyelvT::kMagyar ? kMagyar : kAngol; }

}  // namespace dekompviz::course
