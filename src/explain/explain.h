// explain: what dekompviz-explain says about one input, gathered once and printed by the
// formatters (explain_text, explain_json, explain_dot). The verdict on every dependency comes
// from megorizReszletesen, the computation behind megoriz, so the explanation cannot disagree
// with the main tool; the trace is a separate hand-style recomputation with lezaras, for small
// inputs. Tested by tests/explain_test.cpp and tests/explain_e2e_test.cpp.
#ifndef DEKOMPVIZ_EXPLAIN_EXPLAIN_H_
#define DEKOMPVIZ_EXPLAIN_EXPLAIN_H_

#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "chase.h"
#include "input_reader.h"
#include "preservation.h"
#include "types.h"

// One step of the pass loop, as a student writes it: in pass menet (from 1), component vagas
// (index from 0) meets Z in kozos; the closure of kozos cut back to the component is lezart;
// the step adds hozzaadott to Z.
struct LepesT {
  size_t menet = 0;
  size_t vagas = 0;
  AttributumSetT kozos;
  AttributumSetT lezart;
  AttributumSetT hozzaadott;
};

// Everything the formatters print. Dependencies are in file order. fuggosegek points into F,
// whose nodes keep their addresses when the whole value moves; a copy would not, so there is
// none.
struct MagyarazatT {
  MagyarazatT() = default;
  MagyarazatT(const MagyarazatT&) = delete;
  MagyarazatT& operator=(const MagyarazatT&) = delete;
  MagyarazatT(MagyarazatT&&) = default;
  MagyarazatT& operator=(MagyarazatT&&) = default;

  VagasokT vagasok;
  std::vector<size_t> vagas_sorok;           // the input line (from 1) of each component
  FuggosegSetT F;                            // newest first, as the library takes it
  std::vector<const FuggosegT*> fuggosegek;  // file order, pointing into F
  std::vector<size_t> fuggoseg_sorok;        // the input line of each dependency
  std::vector<MegorzesT> megorzes;           // file order, from megorizReszletesen
  size_t elveszett = 0;                      // how many are lost
  ChaseT osszekapcsolas;                     // the lossless-join test
  // With a trace: the steps for each dependency, file order; empty otherwise.
  std::vector<std::vector<LepesT>> nyomok;
};

// Reads input as the main tool does (read_input) and numbers the lines of the components and
// the dependencies. On kOlvasasiHiba m holds what was read so far.
OlvasasT beolvas(std::istream& input, MagyarazatT& m);

// Fills megorzes, elveszett, osszekapcsolas and, when nyommal, nyomok. REQUIRES: beolvas.
void magyaraz(MagyarazatT& m, bool nyommal);

// The steps of the pass loop for f under F: Z starts as f.left; in each pass each component R
// adds lezaras(F, Z n R) n R to Z; the loop stops as soon as f.right lies within Z (before the
// next step) or when a pass adds nothing. Z after the last step is the Z of megorizReszletesen.
std::vector<LepesT> nyomoz(const VagasokT& szetvagas, const FuggosegSetT& F, const FuggosegT& f);

// elotag followed by n in decimal, as in "b3" or "row 2". Spelled out because g++ 12 warns
// falsely (-Wrestrict) on "literal" + std::to_string(n) in optimised builds.
inline std::string elotagSzam(std::string_view elotag, size_t n) {
  std::string s(elotag);
  s += std::to_string(n);
  return s;
}

#endif  // DEKOMPVIZ_EXPLAIN_EXPLAIN_H_
