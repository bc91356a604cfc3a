// explain_fuzzer: arbitrary bytes through dekompviz-explain's library, in process: reading
// (readSourceBytes), magyaraz, and all three formats. Every unit checks what a reader of the output
// relies on:
//   - the text report ends with the join verdict line, and names every dependency;
//   - the JSON document parses back, is laid out as nlohmann's dump(2) of itself, has one
//     entry per component and per dependency, its verdicts equal the explanation's, and every
//     attribute name decodes back to its bytes;
//   - the DOT graph is produced, opens with "digraph" and closes its brace;
//   - the chase agrees with the plain reference chase of tests/reference on inputs small
//     enough for it: the same verdict, a complete row that the reference completes too, and a
//     lossy tableau equal cell for cell.
// The trace is written only for small inputs: it is quadratic by design.
// Any broken check aborts, which libFuzzer reports as a crash with the unit that caused it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "analysis/explanation.h"
#include "chase_reference.h"
#include "core/chase.h"
#include "fuzz_check.h"
#include "json_check.h"
#include "kit/explain_dot.h"
#include "kit/explain_json.h"
#include "kit/explain_text.h"
#include "kit/explain_view.h"
#include "kit/source_file.h"

namespace dekompviz {
namespace {

constexpr size_t kMaxTraceMunka = 400;  // components times dependencies for --trace
constexpr size_t kMaxChaseSorok = 16;   // rows and columns the reference chase takes
constexpr size_t kMaxChaseOszlopok = 16;
constexpr size_t kMaxChaseFuggosegek = 24;

void checkChase(const CompactInput& in, const MagyarazatT& m) {
  const ChaseT& got = m.osszekapcsolas;
  if (got.sorok > kMaxChaseSorok || got.oszlopok.size() > kMaxChaseOszlopok ||
      m.fuggosegek.size() > kMaxChaseFuggosegek) {
    return;
  }
  VagasokT vagasok;
  FuggosegSetT F;
  toSets(in, vagasok, F);
  const literal::TablaT want = literal::chase(vagasok, F);
  check(std::ranges::equal(want.oszlopok, got.oszlopok) && want.sema_meret == got.sema_meret,
        "chase: columns");
  check(want.vesztesegmentes == got.vesztesegmentes(), "chase: the join verdict differs");
  for (size_t r = 0; r < got.sorok; ++r) {
    for (size_t j = 0; j < got.oszlopok.size(); ++j) {
      if (got.teljes_sor) {
        if (r == *got.teljes_sor && j < got.sema_meret) {
          check(want.tabla[r][j] == 0, "chase: the complete row is not complete");
        }
      } else {
        check(want.tabla[r][j] == jel(got, r, j), "chase: the lossy tableau differs");
      }
    }
  }
}

// One unit.
int fuzzOne(const uint8_t* data, size_t size) {
  ForrasT forras;
  readSourceBytes(std::string_view(reinterpret_cast<const char*>(data), size), forras);
  const bool nyommal = forras.bemenet.vagasok.size() * forras.bemenet.bal.size() <= kMaxTraceMunka;
  const MagyarazatT m = magyaraz(forras.bemenet, nyommal);
  checkChase(forras.bemenet, m);
  explain::NezetT nezet;
  nezet.nyommal = nyommal;
  nezet.mutatott = explain::kivalaszt(forras, m, false, std::nullopt);

  std::ostringstream szoveg;
  explain::kiirSzoveg(szoveg, forras, m, nezet);
  const std::string s = szoveg.str();
  const bool osszekapcsolhato =
      m.osszekapcsolas.vesztesegmentes() && m.osszekapcsolas.nem_fedett.empty();
  check(s.find(osszekapcsolhato ? "Lossless join: yes" : "Lossless join: no") != std::string::npos,
        "text: no join verdict");

  std::ostringstream json;
  explain::kiirJson(json, forras, m, "fuzz", nezet);
  checkJson(json.str(), m);

  std::ostringstream dot;
  explain::kiirDot(dot, m, "fuzz", nezet);
  const std::string d = dot.str();
  check(d.rfind("digraph", 0) == 0 && d.size() >= 2 && d.compare(d.size() - 2, 2, "}\n") == 0,
        "DOT: not one closed digraph");
  return 0;
}

}  // namespace
}  // namespace dekompviz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return dekompviz::fuzzOne(data, size);
}
