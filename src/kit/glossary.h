// glossary: the one word for each term of the course in each language, used by every text of
// the companion programs and the page (console, pictures, messages, the page's labels), and the
// few phrases built from them that all of them say alike:
//
//   term             English           Hungarian             not
//   component        component         komponens             v\u00E1g\u00E1s (a word of its own)
//   component k      R<k>              R<k>                  "component 2", "2. komponens"
//   decomposition    decomposition     sz\u00E9tv\u00E1g\u00E1s           felbont\u00E1s
//   tableau          tableau           tabl\u00F3                t\u00E1bl\u00E1zat
//   line n           line n            n. sor
//   "-"              standard input    szabv\u00E1nyos bemenet
//
// dekompviz itself keeps its own console texts ("Vagasok:"), which its users' scripts read.
// kKerulendo lists, per language, the words that stand for a term of the glossary elsewhere;
// tests/glossary_test.cpp checks every catalog and the page's labels against it.
// Tested by tests/glossary_test.cpp.
#ifndef DEKOMPVIZ_KIT_GLOSSARY_H_
#define DEKOMPVIZ_KIT_GLOSSARY_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "kit/language.h"

namespace dekompviz {

// The phrases of the glossary.
enum class Kifejezes : size_t {
  kKomponens,          // component k: "R{}"
  kSor,                // line n: "line {}"
  kSzabvanyosBemenet,  // how "-" is named
  kTablo,              // heading of a chase's final tableau (tableau.h)
  kTabloSor,           // its row n: "row {}"
  kTabloCsonkolt,      // how many of its rows are not shown
  kSzama,
};

const KatalogusT<Kifejezes>& szojegyzek(NyelvT nyelv);

// "R2": the name of component k (from 1), the same in every language.
std::string komponensNev(size_t k);

// "line 4" ("4. sor").
std::string sorSzoveg(NyelvT nyelv, size_t sor);

// "in.txt" as people read it (names.h), or "standard input" ("szabv\u00E1nyos bemenet") for "-".
std::string fajlNev(NyelvT nyelv, std::string_view fajl);

// A word that stands for a term of the glossary somewhere else: no text of the language may
// use it where a word starts, nor write the pattern (a component numbered without its R).
struct KerulendoT {
  NyelvT nyelv;
  const char* szo;
  const char* helyette;  // the glossary's word
};

inline constexpr KerulendoT kKerulendo[] = {
    {NyelvT::kMagyar, "v\u00E1g\u00E1s", "komponens"},
    {NyelvT::kMagyar, "felbont\u00E1s", "sz\u00E9tv\u00E1g\u00E1s"},
    {NyelvT::kMagyar, "t\u00E1bl\u00E1zat", "tabl\u00F3"},
    {NyelvT::kMagyar, "}. komponens", "R{} komponens"},
    {NyelvT::kAngol, "component {", "component R{"},
    {NyelvT::kAngol, "component ${", "component R${"},
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_GLOSSARY_H_
