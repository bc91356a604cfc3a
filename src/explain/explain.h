// explain: what dekompviz-explain says about one input, gathered once and printed by the
// formatters (explain_text, explain_json, explain_dot). The verdict on every dependency comes
// from megorizReszletesen, the computation behind megoriz, so the explanation cannot disagree
// with the main tool; the trace is what that computation recorded while it ran, never a second
// computation. Everything is kept in file order and addressed by index.
// Tested by tests/explain_test.cpp and tests/explain_e2e_test.cpp.
#ifndef DEKOMPVIZ_EXPLAIN_EXPLAIN_H_
#define DEKOMPVIZ_EXPLAIN_EXPLAIN_H_

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chase.h"
#include "core/compact_input.h"
#include "core/input_reader.h"
#include "core/preservation.h"
#include "core/types.h"

namespace dekompviz {

// The kinds of input that read into something other than what the writer most likely meant.
// None of them changes a verdict; they are reported beside it.
enum class FigyelmeztetesFajtaT {
  kNyilANevben,           // a name holds '>': a missing blank line, or an arrow misplaced
  kKotojel,               // the left side was cut at a '-' before the arrow
  kRovidites,             // "AB" where A and B are names of their own
  kNemFedett,             // a dependency names what no component holds
  kIsmetlodoKomponens,    // a component equal to an earlier one
  kBennfoglaltKomponens,  // a component within another
  kIsmetlodoFuggoseg,     // a dependency equal to an earlier one
  kNincsNyil,             // a dependency line without "->"
  kBennfoglalasKorlat,    // the containment search stopped at its budget, at this component
};

// One warning, about input line sor (from 1).
struct FigyelmeztetesT {
  FigyelmeztetesFajtaT fajta{};
  size_t sor = 0;
  std::vector<std::string> nevek;  // the names involved, in the order the message names them
  // kIsmetlodoKomponens, kBennfoglaltKomponens: this component and the earlier or larger one
  // (indices from 0); kIsmetlodoFuggoseg: masik_sor only; kBennfoglalasKorlat: komponens.
  size_t komponens = 0;
  size_t masik = 0;
  size_t masik_sor = 0;
  bool komponens_szakaszban = false;  // kNyilANevben: on a component line
  size_t oszlop = 0;                  // kKotojel: the column (from 1) of the '-'
  FuggosegT olvasott;                 // kKotojel, kNincsNyil: what the line was read as
};

// The components and the dependencies of a compact input (compact_input.h) in file order, each
// decoded to the sets of types.h when asked for: the explanation holds the file as ids, about
// four bytes a name where sets of strings took some 80, and a formatter decodes what it prints
// as it prints it. Every call decodes afresh, in O(|names| log |names|).
class VagasNezetT {
 public:
  explicit VagasNezetT(const CompactInput* in) : in_(in) {}
  size_t size() const { return in_->vagasok.size(); }
  AttributumSetT operator[](size_t i) const;

 private:
  const CompactInput* in_;
};

class FuggosegNezetT {
 public:
  explicit FuggosegNezetT(const CompactInput* in) : in_(in) {}
  size_t size() const { return in_->bal.size(); }
  FuggosegT operator[](size_t i) const;

 private:
  const CompactInput* in_;
};

// Everything the formatters print, in file order. Moved, never copied: the views point into
// bemenet, which stays where it is when the explanation moves.
struct MagyarazatT {
  MagyarazatT() = default;
  MagyarazatT(const MagyarazatT&) = delete;
  MagyarazatT& operator=(const MagyarazatT&) = delete;
  MagyarazatT(MagyarazatT&&) = default;
  MagyarazatT& operator=(MagyarazatT&&) = default;
  ~MagyarazatT() = default;

  // The file as dekompviz holds it: the names interned once, each list a run of their ids,
  // here in ascending order of names as in the sets.
  std::unique_ptr<CompactInput> bemenet = std::make_unique<CompactInput>();
  VagasNezetT vagasok{bemenet.get()};
  std::vector<size_t> vagas_sorok;                // the input line (from 1) of each component
  FuggosegNezetT fuggosegek{bemenet.get()};       // file order
  std::vector<size_t> fuggoseg_sorok;             // the input line of each dependency
  std::vector<FigyelmeztetesT> figyelmeztetesek;  // ascending by line
  // File order, from megorizReszletesen; with a trace each holds the steps that computation
  // took (naplo).
  std::vector<MegorzesT> megorzes;
  size_t elveszett = 0;  // how many are lost
  // The lossless-join test over the union of the components. The decomposition joins
  // losslessly only when it also covers every attribute (osszekapcsolas.nem_fedett empty).
  ChaseT osszekapcsolas;
  // With a trace: the chase's equations, at most kChaseNaploKorlat of them.
  ChaseNaploT chase_naplo;

  bool lefedi() const { return osszekapcsolas.nem_fedett.empty(); }
  bool vesztesegmentes() const { return lefedi() && osszekapcsolas.vesztesegmentes(); }
};

// The most chase equations a trace keeps; it counts the rest.
constexpr size_t kChaseNaploKorlat = 10000;

// The most rows of the final tableau that text and JSON show; both say how many they leave out.
constexpr size_t kTablaKorlat = 100;

// The language of the text and DOT outputs; JSON keys stay English.
enum class NyelvT { kAngol, kMagyar };

// What the user asked to see: the dependencies shown (indices in file order), the language,
// the trace and the warnings. The verdicts and the exit status always cover the whole file.
struct NezetT {
  NyelvT nyelv = NyelvT::kAngol;
  bool nyommal = false;
  bool figyelmeztetesekkel = true;
  std::vector<size_t> mutatott;
  std::optional<size_t> sor;  // --line: the warnings of this line only
};

// Reads input as the main tool does (read_input), numbers the lines of the components and the
// dependencies, and gathers the warnings. On kOlvasasiHiba m holds what was read so far.
OlvasasT beolvas(std::istream& input, MagyarazatT& m);

// Fills megorzes (with their steps when nyommal), elveszett, osszekapcsolas and, when
// nyommal, chase_naplo. REQUIRES: beolvas.
void magyaraz(MagyarazatT& m, bool nyommal);

// Every dependency, or with csak_elveszett the lost ones only, or with sor the one on that
// line; in file order. REQUIRES: magyaraz.
std::vector<size_t> kivalaszt(const MagyarazatT& m, bool csak_elveszett, std::optional<size_t> sor);

// The chase's equations as people read them: one per dependency and pair of rows, with every
// column equated there.
struct EgyenlitesT {
  size_t fuggoseg = 0;  // file order
  size_t sor1 = 0;      // the rows (from 0), sor1 < sor2
  size_t sor2 = 0;
  AttributumSetT Y;
};
std::vector<EgyenlitesT> egyenlitesek(const MagyarazatT& m);

// True when the dependency's right side lies within its left side: preserved whatever the
// components are, and said so before "inside a component".
inline bool trivialis(const FuggosegT& f) { return MyIsSubSet(f.right, f.left); }

// elotag followed by n in decimal, as in "b3" or "row 2". Spelled out because g++ 12 warns
// falsely (-Wrestrict) on "literal" + std::to_string(n) in optimised builds.
inline std::string elotagSzam(std::string_view elotag, size_t n) {
  std::string s(elotag);
  s += std::to_string(n);
  return s;
}

}  // namespace dekompviz

#endif  // DEKOMPVIZ_EXPLAIN_EXPLAIN_H_
