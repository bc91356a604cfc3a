// course_json_check: see course_json_check.h. A missing key or a value of the wrong type throws
// from nlohmann's accessors; that too is a broken check.
#include "course_json_check.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/normal_forms.h"
#include "fuzz_check.h"
#include "kit/course_text.h"
#include "kit/names.h"

namespace dekompviz {

namespace {

using Json = nlohmann::ordered_json;

// The bytes of the names of a JSON array of names.
std::vector<std::string> vissza(const Json& a) {
  // Iterating a lone JSON string would yield that one value, so without this test a bare name
  // could pass for a set of one name.
  check(a.is_array(), "JSON: a set is not an array");
  std::vector<std::string> out;
  // A name that is not a JSON string makes get throw, which ends up in the catch of
  // checkCourseJson.
  for (const Json& nev : a) out.push_back(jsonNevVissza(nev.get<std::string>()));
  return out;
}

// Copies the views into owning strings, so that a list of names compares with the output of vissza
// by plain vector equality.
std::vector<std::string> bajtok(const std::vector<std::string_view>& nevek) {
  return {nevek.begin(), nevek.end()};
}

// Compares as lists rather than as sets: the document must give the names in the order of
// course::nevek, so a swapped, repeated or missing name breaks the check.
void halmaz(const Json& a, const SemaT& sema, const IdSet& ids, const char* what) {
  check(vissza(a) == bajtok(course::nevek(sema, ids)), what);
}

void halmazok(const Json& a, const SemaT& sema, const std::vector<IdSet>& v, const char* what) {
  // The length must be settled before the loop, which indexes a by positions of v; equal lengths
  // also rule out surplus entries that the loop would never visit.
  check(a.is_array() && a.size() == v.size(), what);
  for (size_t i = 0; i < v.size(); ++i) halmaz(a[i], sema, v[i], what);
}

// Looks only at the two sides, so an object with further keys, such as a closure step or the 2NF
// violation, can be passed here too.
void fuggoseg(const Json& a, const SemaT& sema, const IdFuggosegT& f, const char* what) {
  halmaz(a.at("left"), sema, f.X, what);
  halmaz(a.at("right"), sema, f.Y, what);
}

void fuggosegek(const Json& a, const SemaT& sema, const std::vector<IdFuggosegT>& F,
                const char* what) {
  check(a.is_array() && a.size() == F.size(), what);
  for (size_t i = 0; i < F.size(); ++i) fuggoseg(a[i], sema, F[i], what);
}

// An absent witness must be written as null, and a present one must not be. Only after that are
// the two sides compared.
void tanu(const Json& a, const SemaT& sema, const std::optional<IdFuggosegT>& f) {
  check(a.is_null() == !f, "JSON: a violation differs");
  if (f) fuggoseg(a, sema, *f, "JSON: a violation differs");
}

// Comparing a std::string with a null pointer is undefined, so a form without a name becomes the
// empty text.
const char* formaNev(NormalFormaT f) {
  const char* nev = normalFormaNev(f);
  return nev != nullptr ? nev : "";
}

void lezaras(const Json& a, const SemaT& sema, const LezarasJelentesT& l) {
  halmaz(a.at("attributes"), sema, l.X, "JSON: the closure's set differs");
  halmaz(a.at("closure"), sema, l.zart, "JSON: the closure differs");
  // Works both ways: steps that were not asked for are as wrong as missing ones. An empty trace
  // that was asked for still needs its key.
  check(a.contains("steps") == l.nyommal, "JSON: the closure's steps are not as asked");
  if (!l.nyommal) return;
  const Json& lepesek = a.at("steps");
  check(lepesek.size() == l.lepesek.size(), "JSON: the closure's steps differ in number");
  for (size_t i = 0; i < l.lepesek.size(); ++i) {
    const ZarLepesT& s = l.lepesek[i];
    // The document counts dependencies from 1 while s.g indexes sema.F from 0, so a step using
    // sema.F[0] must be written as 1.
    check(lepesek[i].at("dependency").get<size_t>() == s.g + 1, "JSON: a step's number differs");
    fuggoseg(lepesek[i], sema, sema.F[s.g], "JSON: a step's dependency differs");
    halmaz(lepesek[i].at("adds"), sema, s.uj, "JSON: a step's names differ");
  }
}

// Dereferences j.kulcsok unchecked; tartalom calls this only when the optional holds a value.
void kulcsok(const Json& a, const JelentesT& j) {
  const KulcsokT& k = *j.kulcsok;
  halmazok(a.at("keys"), j.sema, k.kulcsok, "JSON: the keys differ");
  halmaz(a.at("prime"), j.sema, k.elsodleges, "JSON: the prime attributes differ");
  check(a.at("capped").get<bool>() == k.korlatos, "JSON: capped differs");
  check(a.at("max_keys").get<size_t>() == j.keres.max_kulcs, "JSON: max_keys differs");
}

void normal(const Json& a, const JelentesT& j) {
  check(a.at("limit").get<size_t>() == j.keres.korlat, "JSON: the limit differs");
  const Json& komponensek = a.at("components");
  check(komponensek.size() == j.normal.size(), "JSON: normal forms differ in number");
  for (size_t i = 0; i < j.normal.size(); ++i) {
    const NormalFormT& nf = j.normal[i];
    const VetitesT& v = nf.vetites;
    const Json& c = komponensek[i];
    // Without components in the schema the number is null; otherwise it counts from 1, so the
    // entry at index 0 carries 1.
    check(j.sema.vagasok.empty() ? c.at("component").is_null()
                                 : c.at("component").get<size_t>() == i + 1,
          "JSON: a component's number differs");
    halmaz(c.at("attributes"), j.sema, v.R, "JSON: a component's names differ");
    fuggosegek(c.at("dependencies"), j.sema, v.G, "JSON: a projection differs");
    check(c.at("bounded").get<bool>() == v.korlatos, "JSON: bounded differs");
    check(c.at("sets_visited").get<size_t>() == v.meglatogatott, "JSON: sets_visited differs");
    // The size reached and the cover's flag are compared only for a bounded projection; for others
    // nothing is demanded of these keys.
    if (v.korlatos) {
      check(c.at("stopped_at_size").get<size_t>() == v.szint, "JSON: stopped_at_size differs");
      check(c.at("cover_bounded").get<bool>() == v.fedes_korlatos, "JSON: cover_bounded differs");
    }
    // Bounded, keys, prime and the form are null where single closures did not decide them.
    check(c.at("keys").is_null() == !nf.kulcsok_ismertek &&
              c.at("prime").is_null() == !nf.kulcsok_ismertek,
          "JSON: keys known, or not");
    // Null stands for unknown keys, so the lists are read only once they are known.
    if (nf.kulcsok_ismertek) {
      halmazok(c.at("keys"), j.sema, v.kulcsok, "JSON: a component's keys differ");
      halmaz(c.at("prime"), j.sema, nf.elsodleges, "JSON: a component's prime attributes differ");
    }
    if (nf.forma == NormalFormaT::kUnknown) {
      check(c.at("normal_form").is_null(), "JSON: an unknown normal form is named");
    } else {
      check(c.at("normal_form").get<std::string>() == formaNev(nf.forma),
            "JSON: a normal form differs");
    }
    // All three entries must exist even when nothing is violated, since at throws on a missing
    // key; tanu then expects null.
    const Json& tanuk = c.at("violations");
    tanu(tanuk.at("BCNF"), j.sema, nf.bcnf_tanu);
    tanu(tanuk.at("3NF"), j.sema, nf.nf3_tanu);
    tanu(tanuk.at("2NF"), j.sema, nf.nf2_tanu);
    // The 2NF witness carries one more field than the others, the key, and by now tanu has
    // established that the entry is not null.
    if (nf.nf2_tanu) {
      halmaz(tanuk.at("2NF").at("key"), j.sema, nf.nf2_kulcs,
             "JSON: the 2NF violation's key differs");
    }
  }
}

// Serves both the 3NF synthesis and the BCNF decomposition, which share one layout.
void szintezis(const Json& a, const SemaT& sema, const SzintezisT& s) {
  halmazok(a.at("components"), sema, s.vagasok, "JSON: a synthesis' components differ");
  fuggosegek(a.at("dependencies"), sema, s.F, "JSON: a synthesis' dependencies differ");
  check(a.at("key_added").get<bool>() == s.kulcs_hozzaadva, "JSON: key_added differs");
  fuggosegek(a.at("lost"), sema, s.elveszett, "JSON: the lost dependencies differ");
  halmazok(a.at("unchecked"), sema, s.korlatos, "JSON: the unchecked components differ");
  // The comparison is made on decoded bytes, so the escaping done for JSON does not matter here.
  check(jsonNevVissza(a.at("input").get<std::string>()) == course::bemenetkent(sema, s),
        "JSON: a synthesis' input does not decode to its bytes");
}

void tartalom(const Json& d, const JelentesT& j, size_t figyelmeztetesek,
              const std::string& input_nev) {
  check(jsonNevVissza(d.at("input").get<std::string>()) == input_nev, "JSON: the input differs");
  // With no warnings the key must be absent, not an empty array. Otherwise just the number is
  // compared, not the texts.
  check(
      figyelmeztetesek == 0 ? !d.contains("warnings") : d.at("warnings").size() == figyelmeztetesek,
      "JSON: the warnings differ in number");
  check(vissza(d.at("schema")) == bajtok(j.sema.nevek),
        "JSON: the schema's names do not decode to their bytes");
  // Each optional section follows this pattern: its presence must match the report in both
  // directions, and only then is its content read.
  check(d.contains("closure") == j.lezaras.has_value(), "JSON: closure present or not");
  if (j.lezaras) lezaras(d.at("closure"), j.sema, *j.lezaras);
  check(d.contains("cover") == j.keres.fedes, "JSON: cover present or not");
  if (j.keres.fedes) {
    check(d.at("cover").at("merged").get<bool>() == j.keres.osszevon, "JSON: merged differs");
    fuggosegek(d.at("cover").at("dependencies"), j.sema, j.fedes, "JSON: the cover differs");
  }
  check(d.contains("keys") == j.kulcsok.has_value(), "JSON: keys present or not");
  if (j.kulcsok) kulcsok(d.at("keys"), j);
  check(d.contains("normal_forms") == j.keres.normal, "JSON: normal forms present or not");
  if (j.keres.normal) normal(d.at("normal_forms"), j);
  check(d.contains("synthesis_3nf") == j.szintezis3.has_value(), "JSON: 3NF present or not");
  if (j.szintezis3) szintezis(d.at("synthesis_3nf"), j.sema, *j.szintezis3);
  check(d.contains("decomposition_bcnf") == j.bontas.has_value(), "JSON: BCNF present or not");
  if (j.bontas) szintezis(d.at("decomposition_bcnf"), j.sema, *j.bontas);
}

}  // namespace

void checkCourseJson(const std::string& doc, const JelentesT& j, size_t figyelmeztetesek,
                     const std::string& input_nev) {
  // With exceptions turned off, a syntax error gives a discarded value instead of a throw. The
  // ordered type keeps the keys as they were read, so the dump comparison below also covers their
  // order.
  const Json d = Json::parse(doc, nullptr, false);
  check(!d.is_discarded(), "JSON: the document does not parse");
  // The writer streams by hand the layout of nlohmann's dump(2), keys in their order.
  check(d.dump(2) + "\n" == doc, "JSON: the layout is not that of dump(2)");
  // Since check aborts rather than throws, what arrives in the catch comes from the JSON
  // accessors, and its message names the key or type at fault.
  try {
    tartalom(d, j, figyelmeztetesek, input_nev);
  } catch (const Json::exception& e) {
    check(false, e.what());
  }
}

}  // namespace dekompviz
