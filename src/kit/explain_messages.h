// explain_messages: every sentence that the text and DOT outputs and the error messages say, in
// English and in Hungarian (with accents, UTF-8). The language is chosen once; the formatters
// never fork on it, they call the sentences of the table they are given. A sentence that takes
// values is a function, because the two languages put them in different places ("line 4" is
// "4. sor").
//
// The trap: the sources stay ASCII, so every Hungarian letter is a \u escape, which the
// compiler encodes as UTF-8 (its default execution character set; a static_assert in the
// source pins it). Hungarian articles change with the word that follows ("a 2." but "az 1."),
// so the Hungarian sentences name components as R1, R2 and numbers after a colon, where no
// article is needed. The verdict words are dekompviz's own bytes (kFuggosegorzo,
// kNemFuggosegorzo), converted from ISO 8859-2.
// Tested by tests/explain_e2e_test.cpp (exact bytes in both languages).
#ifndef DEKOMPVIZ_KIT_EXPLAIN_MESSAGES_H_
#define DEKOMPVIZ_KIT_EXPLAIN_MESSAGES_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kit/language.h"
#include "kit/warnings.h"

namespace dekompviz::explain {

struct SzovegekT {
  // Section headings of the text output.
  const char* komponensek;                            // "Components:"
  const char* fuggosegek;                             // "Dependencies:"
  std::string (*mutatott)(size_t db, size_t osszes);  // the heading of a selection
  std::string (*sor)(size_t n);                       // "line 4"
  std::string (*komponens)(size_t k, size_t sor);     // component k (from 1) on line sor

  // Why a dependency is, or is not, preserved; sets and lists come formatted.
  const char* trivialis;
  std::string (*belul)(size_t k);
  std::string (*levezetett)(std::span<const size_t> komponensek);  // indices from 0
  std::string (*elveszett)(std::string_view Z, std::string_view hianyzik);

  // The trace.
  std::string (*lepes)(size_t k, std::string_view kozos, std::string_view hozzaadott);
  const char* nincs_tobb;                 // after the last step of a lost dependency
  std::string (*csonkolt)(size_t tobbi);  // a trace cut at its bound: how many more
  const char* chase_lepesek;              // heading of the chase steps
  // Dependency on line sor equated rows a and b (from 1), which agree on X, on Y.
  std::string (*chase_lepes)(size_t sor, std::string_view fuggoseg, size_t a, size_t b,
                             std::string_view X, std::string_view Y);
  const char* tabla;                            // heading of the final tableau
  std::string (*tabla_sor)(size_t r);           // "row 1"
  std::string (*tabla_csonkolt)(size_t tobbi);  // rows of the tableau not shown

  // The verdicts.
  std::string (*megorzo)(size_t elveszett, size_t osszes);
  // "yes (chase: row 2 becomes all a)" or "no (...)": the chase over the components' union.
  std::string (*chase)(std::optional<size_t> teljes_sor);
  const char* vesztesegmentes;                      // "Lossless join: "
  std::string (*nem_fedi)(std::string_view nevek);  // "no (the components do not cover ...)"
  std::string (*unio_folott)(std::string_view unio);

  // The picture.
  std::string (*cim)(std::string_view fajl, size_t elveszett, size_t osszes, bool vesztesegmentes);
  const char* jelmagyarazat_belul;
  const char* jelmagyarazat_levezetett;
  const char* jelmagyarazat_elveszett;
  const char* jelmagyarazat_nem_fedett;
  const char* jelmagyarazat_masolat;

  // Error messages, after the program's name.
  std::string (*nem_nyithato)(std::string_view fajl, std::string_view ok);
  std::string (*konyvtar)(std::string_view fajl);
  std::string (*olvasasi_hiba)(std::string_view fajl);
  const char* irasi_hiba;
  std::string (*keves_memoria)(std::string_view fajl);
  std::string (*nincs_sor)(std::string_view fajl, size_t sor);
};

const SzovegekT& szovegek(NyelvT nyelv);

}  // namespace dekompviz::explain

#endif  // DEKOMPVIZ_KIT_EXPLAIN_MESSAGES_H_
