// course_messages: every text dekompviz-course prints, in English and in Hungarian.
//
// The Hungarian texts carry accents as UTF-8 bytes, written as escapes (the sources stay ASCII)
// and split after each escape so that no later edit glues a hex digit onto one. A text with "{}"
// is a template: kitolt puts its arguments in place of the "{}" in order, and never looks into
// the arguments (a printed empty set is "{}" too). JSON keys are English in both languages and
// are not here. Tested by tests/course_e2e_test.cpp (both languages, exact bytes).
#ifndef DEKOMPVIZ_KIT_COURSE_MESSAGES_H_
#define DEKOMPVIZ_KIT_COURSE_MESSAGES_H_

#include "kit/language.h"

namespace dekompviz::course {

struct SzovegekT {
  const char* closure_start;
  const char* closure_step;
  const char* cover_head;
  const char* cover_merged_head;
  const char* keys_head;
  const char* prime;
  const char* keys_capped;
  const char* component;
  const char* whole;
  const char* deps_head;
  const char* keys_line;
  const char* prime_line;
  const char* nf;
  const char* nf_none;
  const char* not_bcnf;
  const char* not_3nf;
  const char* not_2nf;
  const char* bounded;
  const char* cover_bounded;
  const char* syn3_head;
  const char* bcnf_head;
  const char* key_added;
  const char* lost;
  const char* unchecked;
  const char* note;
  const char* e_open;
  const char* e_dir;
  const char* e_read;
  const char* e_empty;
  const char* e_unknown;
  const char* e_write;
  const char* e_memory;
  const char* e_dot;
  const char* stdin;
};

constexpr SzovegekT kAngol{
    "  start: {}",
    "  {}. dependency {} ({}) adds {}",
    "Minimal cover of F ({} dependencies):",
    "Minimal cover of F, merged by left side ({} lines):",
    "Candidate keys of R ({}):",
    "Prime attributes: {}",
    "Stopped after {} keys (--max-keys): there are more, and the prime attributes are those of the "
    "keys found.",
    "Component {}: {}",
    "No components in the file; R as a whole: {}",
    "  Dependencies that hold in it ({}):",
    "  Keys ({}): {}",
    "  Prime attributes: {}",
    "  Normal form: {}",
    "none of 2NF, 3NF and BCNF",
    "  Not BCNF: {} ({} is not a superkey)",
    "  Not 3NF: {} ({} is not a superkey, {} is not prime)",
    "  Not 2NF: {} ({} is part of a key, {} is not prime)",
    "  Limit reached after {} sets (--limit), at sets of {} attributes: the dependencies above are "
    "only part of the projection; its keys and normal form are unknown.",
    "  Limit reached (--limit): the {} dependencies found take more than {} steps to reduce to a "
    "minimal cover; the normal form is unknown.",
    "3NF synthesis (dekompviz input):",
    "BCNF decomposition (dekompviz input):",
    "the last component is a key of R, added because no other component holds one",
    "lost dependency: {}",
    "component {} was not checked for BCNF: limit reached (--limit)",
    "note: ",
    "cannot open {}: {}",
    "{}: Is a directory",
    "error reading {}",
    "{}: the schema is empty: no component or dependency names an attribute",
    "--attrs: {} is not an attribute of {}",
    "error writing standard output",
    "not enough memory for {}",
    "--format dot is available for closure, cover, keys and synthesize",
    "standard input",
};

constexpr SzovegekT kMagyar{
    "  kiindul\xC3\xA1s: {}",
    "  {}. l\xC3\xA9p\xC3\xA9s: a(z) {}. f\xC3\xBCgg\xC5\x91s\xC3\xA9g ({}) hozz\xC3\xA1"
    "adja: {}",
    "F minim\xC3\xA1lis fed\xC3\xA9se ({} f\xC3\xBCgg\xC5\x91s\xC3\xA9g):",
    "F minim\xC3\xA1lis fed\xC3\xA9se, bal oldal szerint \xC3\xB6sszevonva ({} sor):",
    "R kulcsai ({}):",
    "Els\xC5\x91"
    "dleges attrib\xC3\xBAtumok: {}",
    "A keres\xC3\xA9s {} kulcs ut\xC3\xA1n le\xC3\xA1llt (--max-keys): t\xC3\xB6"
    "bb kulcs is van, \xC3\xA9s az els\xC5\x91"
    "dleges attrib\xC3\xBAtumok csak a megtal\xC3\xA1lt kulcsok\xC3\xA9i.",
    "{}. v\xC3\xA1g\xC3\xA1s: {}",
    "A f\xC3\xA1jlban nincs v\xC3\xA1g\xC3\xA1s; R eg\xC3\xA9szben: {}",
    "  Benne \xC3\xA9rv\xC3\xA9nyes f\xC3\xBCgg\xC5\x91s\xC3\xA9gek ({}):",
    "  Kulcsok ({}): {}",
    "  Els\xC5\x91"
    "dleges attrib\xC3\xBAtumok: {}",
    "  Norm\xC3\xA1lforma: {}",
    "se 2NF, se 3NF, se BCNF",
    "  Nem BCNF: {} ({} nem szuperkulcs)",
    "  Nem 3NF: {} ({} nem szuperkulcs, {} nem els\xC5\x91"
    "dleges)",
    "  Nem 2NF: {} ({} egy kulcs val\xC3\xB3"
    "di r\xC3\xA9sze, {} nem els\xC5\x91"
    "dleges)",
    "  A korl\xC3\xA1t {} halmaz ut\xC3\xA1n elfogyott (--limit), a(z) {} attrib\xC3\xBAtumos "
    "halmazokn\xC3\xA1l: a fenti f\xC3\xBCgg\xC5\x91s\xC3\xA9gek a vet\xC3\xBCletnek csak egy "
    "r\xC3\xA9sze; kulcsai \xC3\xA9s norm\xC3\xA1lform\xC3\xA1ja ismeretlen.",
    "  A korl\xC3\xA1t elfogyott (--limit): a tal\xC3\xA1lt {} f\xC3\xBCgg\xC5\x91s\xC3\xA9g "
    "minim\xC3\xA1lis fed\xC3\xA9s\xC3\xA9hez {} l\xC3\xA9p\xC3\xA9s nem el\xC3\xA9g; a "
    "norm\xC3\xA1lforma ismeretlen.",
    "3NF szint\xC3\xA9zis (dekompviz bemenet):",
    "BCNF felbont\xC3\xA1s (dekompviz bemenet):",
    "az utols\xC3\xB3 v\xC3\xA1g\xC3\xA1s R egy kulcsa, mert m\xC3\xA1s v\xC3\xA1g\xC3\xA1s nem "
    "tartalmaz kulcsot",
    "elveszett f\xC3\xBCgg\xC5\x91s\xC3\xA9g: {}",
    "a(z) {} v\xC3\xA1g\xC3\xA1s BCNF-s\xC3\xA9g\xC3\xA9t a korl\xC3\xA1t miatt nem "
    "ellen\xC5\x91rizt\xC3\xBCk (--limit)",
    "megjegyz\xC3\xA9s: ",
    "nem nyithat\xC3\xB3 meg: {}: {}",
    "{}: k\xC3\xB6nyvt\xC3\xA1r",
    "olvas\xC3\xA1si hiba: {}",
    "{}: a s\xC3\xA9ma \xC3\xBCres: egyetlen v\xC3\xA1g\xC3\xA1s vagy "
    "f\xC3\xBCgg\xC5\x91s\xC3\xA9g sem nevez meg attrib\xC3\xBAtumot",
    "--attrs: {} nem attrib\xC3\xBAtuma a(z) {} s\xC3\xA9m\xC3\xA1j\xC3\xA1nak",
    "hiba a szabv\xC3\xA1nyos kimenet \xC3\xADr\xC3\xA1sakor",
    "nincs el\xC3\xA9g mem\xC3\xB3ria: {}",
    "--format dot csak a closure, cover, keys \xC3\xA9s synthesize parancsn\xC3\xA1l "
    "v\xC3\xA1laszthat\xC3\xB3",
    "szabv\xC3\xA1nyos bemenet",
};

inline const SzovegekT& szovegek(NyelvT ny) { return ny == NyelvT::kMagyar ? kMagyar : kAngol; }

}  // namespace dekompviz::course

#endif  // DEKOMPVIZ_KIT_COURSE_MESSAGES_H_
