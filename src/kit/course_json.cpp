// course_json: written as it is read, keys in the order the manual page lists them.
#include "kit/course_json.h"

#include "kit/course_text.h"
#include "kit/json_writer.h"
#include "kit/warning_text.h"

namespace dekompviz::course {

namespace {

void fuggoseg(JsonWriter& w, const SemaT& S, const IdFuggosegT& f) {
  w.beginObject();
  w.sides(nevek(S, f.X), nevek(S, f.Y));
  w.endObject();
}

void fuggosegek(JsonWriter& w, const SemaT& S, const std::vector<IdFuggosegT>& F) {
  w.beginArray();
  for (const IdFuggosegT& f : F) fuggoseg(w, S, f);
  w.endArray();
}

void halmazok(JsonWriter& w, const SemaT& S, const std::vector<IdSet>& v) {
  w.beginArray();
  for (const IdSet& x : v) w.names(nevek(S, x));
  w.endArray();
}

void tanu(JsonWriter& w, const SemaT& S, const std::optional<IdFuggosegT>& f) {
  if (f) {
    fuggoseg(w, S, *f);
  } else {
    w.null();
  }
}

void lezaras(JsonWriter& w, const SemaT& S, const LezarasJelentesT& l) {
  w.beginObject();
  w.key("attributes");
  w.names(nevek(S, l.X));
  w.key("closure");
  w.names(nevek(S, l.zart));
  if (l.nyommal) {
    w.key("steps");
    w.beginArray();
    for (const ZarLepesT& s : l.lepesek) {
      w.beginObject();
      w.key("dependency");
      w.number(s.g + 1);
      w.sides(nevek(S, S.F[s.g].X), nevek(S, S.F[s.g].Y));
      w.key("adds");
      w.names(nevek(S, s.uj));
      w.endObject();
    }
    w.endArray();
  }
  w.endObject();
}

void normal(JsonWriter& w, const JelentesT& j, const NormalFormT& nf, size_t i) {
  const VetitesT& v = nf.vetites;
  w.beginObject();
  w.key("component");
  if (j.S.vagasok.empty()) {
    w.null();
  } else {
    w.number(i + 1);
  }
  w.key("attributes");
  w.names(nevek(j.S, v.S));
  w.key("dependencies");
  fuggosegek(w, j.S, v.G);
  w.key("bounded");
  w.boolean(v.korlatos);
  w.key("sets_visited");
  w.number(v.meglatogatott);
  if (v.korlatos) {
    w.key("stopped_at_size");
    w.number(v.szint);
    w.key("cover_bounded");
    w.boolean(v.fedes_korlatos);
    w.key("normal_form");
    w.null();
  } else {
    w.key("keys");
    halmazok(w, j.S, v.kulcsok);
    w.key("prime");
    w.names(nevek(j.S, nf.elsodleges));
    w.key("normal_form");
    const char* forma = normalFormaNev(nf.forma);
    w.string(forma != nullptr ? forma : "none");
    w.key("violations");
    w.beginObject();
    w.key("BCNF");
    tanu(w, j.S, nf.bcnf_tanu);
    w.key("3NF");
    tanu(w, j.S, nf.nf3_tanu);
    w.key("2NF");
    tanu(w, j.S, nf.nf2_tanu);
    w.endObject();
  }
  w.endObject();
}

void szintezis(JsonWriter& w, const JelentesT& j, const SzintezisT& s) {
  w.beginObject();
  w.key("components");
  halmazok(w, j.S, s.vagasok);
  w.key("dependencies");
  fuggosegek(w, j.S, s.F);
  w.key("key_added");
  w.boolean(s.kulcs_hozzaadva);
  w.key("lost");
  fuggosegek(w, j.S, s.elveszett);
  w.key("unchecked");
  halmazok(w, j.S, s.korlatos);
  // dekompviz input, byte for byte: the lossless form carries the names' bytes.
  w.key("input");
  w.name(bemenetkent(j.S, s));
  w.endObject();
}

}  // namespace

void kiirJson(std::ostream& out, const JelentesT& j,
              const std::vector<FigyelmeztetesT>& figyelmeztetesek, const std::string& input_nev) {
  JsonWriter w(out);
  w.beginObject();
  w.key("format_version");
  w.number(static_cast<size_t>(kJsonFormatVersion));
  w.key("input");
  w.name(input_nev);
  if (!figyelmeztetesek.empty()) {
    w.key("warnings");
    w.beginArray();
    for (const FigyelmeztetesT& f : figyelmeztetesek) figyelmeztetesJson(w, f);
    w.endArray();
  }
  w.key("schema");
  w.names(j.S.nevek);
  if (j.lezaras) {
    w.key("closure");
    lezaras(w, j.S, *j.lezaras);
  }
  if (j.keres.fedes) {
    w.key("cover");
    w.beginObject();
    w.key("merged");
    w.boolean(j.keres.osszevon);
    w.key("dependencies");
    fuggosegek(w, j.S, j.fedes);
    w.endObject();
  }
  if (j.kulcsok) {
    w.key("keys");
    w.beginObject();
    w.key("keys");
    halmazok(w, j.S, j.kulcsok->kulcsok);
    w.key("prime");
    w.names(nevek(j.S, j.kulcsok->elsodleges));
    w.key("capped");
    w.boolean(j.kulcsok->korlatos);
    w.key("max_keys");
    w.number(j.keres.max_kulcs);
    w.endObject();
  }
  if (j.keres.normal) {
    w.key("normal_forms");
    w.beginObject();
    w.key("limit");
    w.number(j.keres.korlat);
    w.key("components");
    w.beginArray();
    for (size_t i = 0; i < j.normal.size(); ++i) normal(w, j, j.normal[i], i);
    w.endArray();
    w.endObject();
  }
  if (j.szintezis3) {
    w.key("synthesis_3nf");
    szintezis(w, j, *j.szintezis3);
  }
  if (j.bontas) {
    w.key("decomposition_bcnf");
    szintezis(w, j, *j.bontas);
  }
  w.endObject();
  out << '\n';
}

}  // namespace dekompviz::course
