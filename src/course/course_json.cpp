// course_json: the JSON document. See the header.
#include "course/course_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "course/course_synthesis.h"

namespace dekompviz {

namespace {

using Json = nlohmann::ordered_json;

// Keeps the order of ids, so the names ascend only if the ids do. Each id must be below S.n, since
// it indexes S.nevek unchecked. Starting from Json::array() makes an empty set print as [] instead
// of null.
Json nevek(const SemaT& S, const IdSetT& ids) {
  Json a = Json::array();
  for (const AttrId i : ids) a.push_back(S.nevek[i]);
  return a;
}

Json fuggoseg(const SemaT& S, const FdT& f) {
  return {{"left", nevek(S, f.X)}, {"right", nevek(S, f.Y)}};
}

Json fuggosegek(const SemaT& S, const std::vector<FdT>& F) {
  Json a = Json::array();
  for (const FdT& f : F) a.push_back(fuggoseg(S, f));
  return a;
}

// A missing witness becomes null, so its key is still present in the output.
Json vagy(const SemaT& S, const std::optional<FdT>& f) {
  return f ? fuggoseg(S, *f) : Json(nullptr);
}

// Gives a null pointer for kUnknown, which must not be turned into a Json string. normal() calls
// this only after its early return for bounded projections, and normalForma assigns one of the
// four named levels to all the others.
const char* formaNev(NormalFormaT f) {
  switch (f) {
    case NormalFormaT::kBCNF:
      return "BCNF";
    case NormalFormaT::k3NF:
      return "3NF";
    case NormalFormaT::k2NF:
      return "2NF";
    case NormalFormaT::kNone:
      return "none";
    case NormalFormaT::kUnknown:
      break;
  }
  return nullptr;
}

Json normal(const JelentesT& j, const NormalFormT& nf, size_t i) {
  const VetitesT& v = nf.vetites;
  Json c;
  // Components are numbered from 1 in file order. With no components, elemez analyses R as a
  // single entry, which gets null here instead of a number.
  c["component"] = j.S.vagasok.empty() ? Json(nullptr) : Json(i + 1);
  c["attributes"] = nevek(j.S, v.S);
  c["dependencies"] = fuggosegek(j.S, v.G);
  c["bounded"] = v.korlatos;
  c["sets_visited"] = v.meglatogatott;
  // Keys and witnesses from a search cut short would be incomplete, so "keys", "prime" and
  // "violations" are left out altogether and the level is null.
  if (v.korlatos) {
    c["stopped_at_size"] = v.szint;
    c["normal_form"] = nullptr;
    return c;
  }
  Json kulcsok = Json::array();
  for (const IdSetT& K : v.kulcsok) kulcsok.push_back(nevek(j.S, K));
  c["keys"] = std::move(kulcsok);
  c["prime"] = nevek(j.S, nf.elsodleges);
  c["normal_form"] = formaNev(nf.forma);
  c["violations"] = {{"BCNF", vagy(j.S, nf.bcnf_tanu)},
                     {"3NF", vagy(j.S, nf.nf3_tanu)},
                     {"2NF", vagy(j.S, nf.nf2_tanu)}};
  return c;
}

Json szintezis(const JelentesT& j, const SzintezisT& s) {
  Json o;
  Json v = Json::array();
  for (const IdSetT& C : s.vagasok) v.push_back(nevek(j.S, C));
  o["components"] = std::move(v);
  o["dependencies"] = fuggosegek(j.S, s.F);
  o["key_added"] = s.kulcs_hozzaadva;
  o["lost"] = fuggosegek(j.S, s.elveszett);
  Json k = Json::array();
  // Filled only by the BCNF decomposition, with components whose check hit the limit; szintezis3NF
  // leaves it empty, so its list prints as [].
  for (const IdSetT& C : s.korlatos) k.push_back(nevek(j.S, C));
  o["unchecked"] = std::move(k);
  o["input"] = bemenetkent(j.S, s);
  return o;
}

}  // namespace

void kiirJson(std::ostream& out, const JelentesT& j, const std::string& input_nev) {
  Json d;
  // ordered_json keeps insertion order, so the order of these assignments is the order of keys in
  // the output.
  d["format_version"] = kCourseJsonVersion;
  d["input"] = input_nev;
  IdSetT R(j.S.n);
  for (AttrId a = 0; a < j.S.n; ++a) R[a] = a;
  d["schema"] = nevek(j.S, R);
  if (j.lezaras) {
    const LezarasJelentesT& l = *j.lezaras;
    Json c{{"attributes", nevek(j.S, l.X)}, {"closure", nevek(j.S, l.zart)}};
    if (l.nyommal) {
      Json lepesek = Json::array();
      for (const ZarLepesT& s : l.lepesek) {
        // Sorted on a copy because the report is const and nevek() does not sort.
        IdSetT uj = s.uj;
        std::sort(uj.begin(), uj.end());
        // s.g counts from 0 in S.F, so index 0 prints as dependency 1. It can index S.F directly
        // because elemez traces the closure on the file's own dependencies, not on the cover.
        lepesek.push_back({{"dependency", s.g + 1},
                           {"left", nevek(j.S, j.S.F[s.g].X)},
                           {"right", nevek(j.S, j.S.F[s.g].Y)},
                           {"adds", nevek(j.S, uj)}});
      }
      c["steps"] = std::move(lepesek);
    }
    d["closure"] = std::move(c);
  }
  // Tests the request and not the vector, so a requested cover that turns out empty still prints.
  if (j.keres.fedes) {
    d["cover"] = {{"merged", j.keres.osszevon}, {"dependencies", fuggosegek(j.S, j.fedes)}};
  }
  if (j.kulcsok) {
    Json kulcsok = Json::array();
    for (const IdSetT& K : j.kulcsok->kulcsok) kulcsok.push_back(nevek(j.S, K));
    d["keys"] = {{"keys", std::move(kulcsok)},
                 {"prime", nevek(j.S, j.kulcsok->elsodleges)},
                 {"capped", j.kulcsok->korlatos},
                 {"max_keys", j.keres.max_kulcs}};
  }
  if (j.keres.normal) {
    Json a = Json::array();
    for (size_t i = 0; i < j.normal.size(); ++i) a.push_back(normal(j, j.normal[i], i));
    d["normal_forms"] = {{"limit", j.keres.korlat}, {"components", std::move(a)}};
  }
  if (j.szintezis3) d["synthesis_3nf"] = szintezis(j, *j.szintezis3);
  if (j.bontas) d["decomposition_bcnf"] = szintezis(j, *j.bontas);
  // The default error handler throws on invalid UTF-8; replace lets the dump finish. The false
  // argument leaves non-ASCII names unescaped.
  out << d.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace dekompviz
