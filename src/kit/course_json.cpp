// course_json: written as it is read, keys in the order the manual page lists them.
#include "kit/course_json.h"

#include "kit/course_text.h"
#include "kit/json_writer.h"
#include "kit/tableau.h"
#include "kit/warning_text.h"

namespace dekompviz::course {

namespace {

// One dependency as a complete object. Where more keys must stand beside the two sides (a closure
// step, the 2NF violation), the caller opens the object itself and calls w.sides directly, because
// this function has already closed its object when it returns.
void fuggoseg(JsonWriter& w, const SemaT& sema, const IdFuggosegT& f) {
  w.beginObject();
  w.sides(nevek(sema, f.X), nevek(sema, f.Y));
  w.endObject();
}

void fuggosegek(JsonWriter& w, const SemaT& sema, const std::vector<IdFuggosegT>& F) {
  w.beginArray();
  for (const IdFuggosegT& f : F) fuggoseg(w, sema, f);
  w.endArray();
}

void halmazok(JsonWriter& w, const SemaT& sema, const std::vector<IdSet>& v) {
  w.beginArray();
  for (const IdSet& x : v) w.names(nevek(sema, x));
  w.endArray();
}

// Callers write the key first, so a value has to follow in both cases: no witness becomes null,
// not a missing key.
void tanu(JsonWriter& w, const SemaT& sema, const std::optional<IdFuggosegT>& f) {
  if (f) {
    fuggoseg(w, sema, *f);
  } else {
    w.null();
  }
}

void lezaras(JsonWriter& w, const SemaT& sema, const LezarasJelentesT& l) {
  w.beginObject();
  w.key("attributes");
  w.names(nevek(sema, l.X));
  w.key("closure");
  w.names(nevek(sema, l.zart));
  if (l.nyommal) {
    // Without nyommal the key "steps" is absent. With it, an empty array says that the steps were
    // asked for and there were none.
    w.key("steps");
    w.beginArray();
    for (const ZarLepesT& s : l.lepesek) {
      w.beginObject();
      w.key("dependency");
      // s.g is a zero-based index into sema.F and is written from one: g = 0 gives 1. This is a
      // position in the dependency list, not a line of the input file.
      w.number(s.g + 1);
      w.sides(nevek(sema, sema.F[s.g].X), nevek(sema, sema.F[s.g].Y));
      w.key("adds");
      w.names(nevek(sema, s.uj));
      w.endObject();
    }
    w.endArray();
  }
  w.endObject();
}

// i is the entry's position in j.normal and serves only to number the component. An input without
// components has nothing to number, so "component" is then null.
void normal(JsonWriter& w, const JelentesT& j, const NormalFormT& nf, size_t i) {
  const VetitesT& v = nf.vetites;
  w.beginObject();
  w.key("component");
  if (j.sema.vagasok.empty()) {
    w.null();
  } else {
    w.number(i + 1);
  }
  w.key("attributes");
  w.names(nevek(j.sema, v.R));
  w.key("dependencies");
  fuggosegek(w, j.sema, v.G);
  w.key("bounded");
  w.boolean(v.korlatos);
  w.key("sets_visited");
  w.number(v.meglatogatott);
  // The next two keys exist only in a bounded result; a reader of the JSON has to look at
  // "bounded" before expecting them.
  if (v.korlatos) {
    w.key("stopped_at_size");
    w.number(v.szint);
    w.key("cover_bounded");
    w.boolean(v.fedes_korlatos);
  }
  // Bounded, what single closures decided: keys and prime null when unknown, the form null
  // when unknown, and a violation null when none was found.
  w.key("keys");
  // An empty array would state that there are no keys, so unknown keys are written as null. The
  // same flag guards "prime" below, so both are known or both are null.
  if (nf.kulcsok_ismertek) {
    halmazok(w, j.sema, v.kulcsok);
  } else {
    w.null();
  }
  w.key("prime");
  if (nf.kulcsok_ismertek) {
    w.names(nevek(j.sema, nf.elsodleges));
  } else {
    w.null();
  }
  w.key("normal_form");
  const char* forma = normalFormaNev(nf.forma);
  if (forma != nullptr) {
    w.string(forma);
  } else {
    w.null();
  }
  w.key("violations");
  w.beginObject();
  w.key("BCNF");
  tanu(w, j.sema, nf.bcnf_tanu);
  w.key("3NF");
  tanu(w, j.sema, nf.nf3_tanu);
  w.key("2NF");
  // This does not go through tanu, which would close the object before the key could be added.
  // nf2_kulcs is read only when nf2_tanu is set.
  if (nf.nf2_tanu) {
    // The key it breaks: its left side is a proper part of that key.
    w.beginObject();
    w.sides(nevek(j.sema, nf.nf2_tanu->X), nevek(j.sema, nf.nf2_tanu->Y));
    w.key("key");
    w.names(nevek(j.sema, nf.nf2_kulcs));
    w.endObject();
  } else {
    w.null();
  }
  w.endObject();
  w.endObject();
}

// Both the 3NF synthesis and the BCNF decomposition are written here, so a key added or renamed
// changes both parts of the output.
void szintezis(JsonWriter& w, const JelentesT& j, const SzintezisT& s) {
  w.beginObject();
  w.key("components");
  halmazok(w, j.sema, s.vagasok);
  w.key("dependencies");
  fuggosegek(w, j.sema, s.F);
  w.key("key_added");
  w.boolean(s.kulcs_hozzaadva);
  w.key("lost");
  fuggosegek(w, j.sema, s.elveszett);
  w.key("unchecked");
  halmazok(w, j.sema, s.korlatos);
  // dekompviz input, byte for byte: the lossless form carries the names' bytes.
  w.key("input");
  w.name(bemenetkent(j.sema, s));
  w.endObject();
}

// The check of a claimed key: the claim, whether it holds, and the witness when it does not
// ("not-superkey": the closure and what it misses; "not-minimal": a smaller superkey and the
// name it goes without).
// The opening of every check: what is claimed, and of which set.
void allitasFej(JsonWriter& w, const SemaT& sema, const char* claim, const IdSet& X) {
  // The object stays open: the caller adds its own keys and must close it. The key and closure
  // checks start here; the checks that involve a second file start with ketFajlFej.
  w.beginObject();
  w.key("claim");
  w.name(claim);
  w.key("attributes");
  w.names(nevek(sema, X));
}

// The witness is chosen in order: null when the claim holds, then the missing names, and only then
// minimality. The last branch dereferences felesleges, so a failed claim with an empty hianyzo
// must have it set.
void kulcsAllitas(JsonWriter& w, const SemaT& sema, const KulcsAllitasT& k) {
  allitasFej(w, sema, k.csak_szuperkulcs ? "superkey" : "key", k.X);
  w.key("holds");
  w.boolean(k.teljesul());
  w.key("witness");
  if (k.teljesul()) {
    w.null();
  } else if (!k.hianyzo.empty()) {
    w.beginObject();
    w.key("reason");
    w.name("not-superkey");
    w.key("closure");
    w.names(nevek(sema, k.lezart));
    w.key("missing");
    w.names(nevek(sema, k.hianyzo));
    w.endObject();
  } else {
    w.beginObject();
    w.key("reason");
    w.name("not-minimal");
    w.key("superkey");
    w.names(nevek(sema, k.kisebb()));
    w.key("without");
    w.name(sema.nevek[*k.felesleges]);
    w.endObject();
  }
  w.endObject();
}

// The check of a claimed closure: the claim, X+, whether they agree, and the witness when they
// do not (the names missing from the claim and those too many; the derivation of the first
// missing name, or null).
void lezarasAllitas(JsonWriter& w, const SemaT& sema, const LezarasAllitasT& k) {
  allitasFej(w, sema, "closure", k.X);
  w.key("claimed");
  w.names(nevek(sema, k.allitott));
  w.key("closure");
  w.names(nevek(sema, k.zart));
  w.key("holds");
  w.boolean(k.teljesul());
  w.key("witness");
  if (k.teljesul()) {
    w.null();
  } else {
    w.beginObject();
    // Both lists are written even when one is empty. If the closure is A, B, C and the claim says
    // A, B, D, then C is missing and D is extra.
    w.key("missing");
    w.names(nevek(sema, k.hianyzo));
    w.key("extra");
    w.names(nevek(sema, k.tobblet));
    w.key("derivation");
    if (k.levezetett) {
      w.beginObject();
      w.key("name");
      w.name(sema.nevek[*k.levezetett]);
      w.key("dependencies");
      w.beginArray();
      // levezetes holds indices into sema.F; the dependencies are written in the order in which it
      // lists them.
      for (const std::uint32_t g : k.levezetes) fuggoseg(w, sema, sema.F[g]);
      w.endArray();
      w.endObject();
    } else {
      w.null();
    }
    w.endObject();
  }
  w.endObject();
}

// {"of": "F", "line": 4, "dependency": {...}, "closure": [...], "missing": [...]}: a dependency
// of one list that the other does not imply, inside the witness object.
void nemKovetkezik(JsonWriter& w, const JelentesT& j, const FajlokT& f, const NemKovetkezikT& t) {
  // The keys go into an object the caller has already opened, after its "reason". t.index counts
  // within the list that G_bol selects, so F_sorok must run parallel to sema.F and G_sorok to j.G;
  // reordering one alone would pair a dependency with another's line.
  w.key("of");
  w.name(t.G_bol ? "G" : "F");
  w.key("line");
  w.number((t.G_bol ? f.G_sorok : f.F_sorok)[t.index]);
  w.key("dependency");
  fuggoseg(w, j.sema, t.G_bol ? j.G[t.index] : j.sema.F[t.index]);
  w.key("closure");
  w.names(nevek(j.sema, t.lezart));
  w.key("missing");
  w.names(nevek(j.sema, t.hianyzo));
}

// The opening of a check of two files.
void ketFajlFej(JsonWriter& w, const char* claim, const FajlokT& f) {
  // Leaves the object open for the caller to finish and close. Only the second file is named here.
  w.beginObject();
  w.key("claim");
  w.name(claim);
  w.key("other");
  w.name(f.G_fajl);
}

void ekvivalenciaAllitas(JsonWriter& w, const JelentesT& j, const FajlokT& f) {
  const EkvivalenciaT& e = *j.ekvivalencia_allitas;
  ketFajlFej(w, "equivalent", f);
  w.key("holds");
  w.boolean(e.teljesul());
  w.key("witness");
  if (e.tanu) {
    w.beginObject();
    w.key("reason");
    w.name("not-implied");
    nemKovetkezik(w, j, f, *e.tanu);
    w.endObject();
  } else {
    w.null();
  }
  w.endObject();
}

// There is no default case, so a compiler that checks enum switches can point out a new enumerator
// without a name. kNincs is no failure and gives the empty string.
const char* fedesHibaNev(FedesHibaT h) {
  switch (h) {
    case FedesHibaT::kNemEkvivalens:
      return "not-equivalent";
    case FedesHibaT::kTobbNevJobb:
      return "right-side-not-single";
    case FedesHibaT::kFeleslegesBal:
      return "extraneous-left";
    case FedesHibaT::kFeleslegesJobb:
      return "extraneous-right";
    case FedesHibaT::kRedundans:
      return "redundant";
    case FedesHibaT::kNincs:
      break;
  }
  return "";
}

void fedesAllitas(JsonWriter& w, const JelentesT& j, const FajlokT& f) {
  const FedesAllitasT& k = *j.fedes_allitas;
  ketFajlFej(w, "cover", f);
  w.key("merged");
  w.boolean(k.osszevont);
  w.key("holds");
  w.boolean(k.teljesul());
  w.key("witness");
  // This early return has to close the check's object itself, since the endObject calls at the end
  // are skipped.
  if (k.teljesul()) {
    w.null();
    w.endObject();
    return;
  }
  w.beginObject();
  w.key("reason");
  w.name(fedesHibaNev(k.hiba));
  // A failed equivalence can point at either list, so its witness says which one. The other
  // reasons concern a dependency of the claimed cover, and k.index then counts in j.G and G_sorok.
  if (k.hiba == FedesHibaT::kNemEkvivalens) {
    nemKovetkezik(w, j, f, *k.ekvivalencia.tanu);
  } else {
    w.key("line");
    w.number(f.G_sorok[k.index]);
    w.key("dependency");
    fuggoseg(w, j.sema, j.G[k.index]);
    w.key("name");
    if (k.nev) {
      w.name(j.sema.nevek[*k.nev]);
    } else {
      w.null();
    }
    w.key("closure");
    // A right side with several names is visible without computing a closure, so there is none to
    // show; the key stays, as null, so that these reasons share one set of keys.
    if (k.hiba == FedesHibaT::kTobbNevJobb) {
      w.null();
    } else {
      w.names(nevek(j.sema, k.lezart));
    }
  }
  w.endObject();
  w.endObject();
}

void szetvagasAllitas(JsonWriter& w, const JelentesT& j, const FajlokT& f) {
  const SzetvagasAllitasT& k = *j.szetvagas_allitas;
  w.beginObject();
  w.key("claim");
  w.name("decomposition");
  w.key("normal_form");
  w.name(normalFormaNev(k.cel));
  w.key("limit");
  w.number(j.keres.korlat);
  w.key("holds");
  // Three outcomes: true when the claim holds, false when it is refuted, and null when neither
  // could be decided.
  if (k.teljesul() || k.hamis()) {
    w.boolean(k.teljesul());
  } else {
    w.null();
  }
  w.key("lossless");
  w.beginObject();
  w.key("holds");
  w.boolean(k.vesztesegmentes());
  w.key("not_covered");
  w.names(nevek(j.sema, k.nem_fedett));
  w.key("tableau");
  // Names in no component already explain the loss, so the tableau is written only when every name
  // is covered and the join is still lossy.
  if (k.nem_fedett.empty() && !k.vesztesegmentes()) {
    tabloJson(w, k.tablo);
  } else {
    w.null();
  }
  w.endObject();
  w.key("preserving");
  // Null here means that preservation was not part of the check, which differs from an object
  // whose "holds" is false.
  if (k.megorzessel) {
    w.beginObject();
    w.key("holds");
    w.boolean(k.megorzo());
    w.key("lost");
    if (k.elveszett) {
      w.beginObject();
      w.key("line");
      w.number(f.F_sorok[*k.elveszett]);
      w.key("dependency");
      fuggoseg(w, j.sema, j.sema.F[*k.elveszett]);
      w.key("Z");
      w.names(nevek(j.sema, k.Z));
      w.key("missing");
      w.names(nevek(j.sema, k.hianyzik));
      w.endObject();
    } else {
      w.null();
    }
    w.endObject();
  } else {
    w.null();
  }
  w.key("normal_form_holds");
  // One violation settles the question even if other components are undecided: one in rossz and
  // two in eldontetlen give false. Both empty give true; only undecided ones give null.
  if (!k.rossz.empty() || k.eldontetlen.empty()) {
    w.boolean(k.rossz.empty());
  } else {
    w.null();
  }
  w.key("violations");
  w.beginArray();
  for (const KomponensHibaT& h : k.rossz) {
    w.beginObject();
    w.key("component");
    // Components are counted from one in the output, here and under "undecided", while h.vagas
    // indexes sema.vagasok from zero.
    w.number(h.vagas + 1);
    w.key("attributes");
    w.names(nevek(j.sema, j.sema.vagasok[h.vagas]));
    w.key("dependency");
    fuggoseg(w, j.sema, h.tanu);
    w.endObject();
  }
  w.endArray();
  w.key("undecided");
  w.beginArray();
  for (const size_t c : k.eldontetlen) w.number(c + 1);
  w.endArray();
  w.endObject();
}
}  // namespace

void kiirJson(std::ostream& out, const JelentesT& j,
              const std::vector<FigyelmeztetesT>& figyelmeztetesek, const std::string& input_nev,
              const FajlokT* fajlok, const std::vector<FigyelmeztetesT>* G_figyelmeztetesek) {
  JsonWriter w(out);
  w.documentHead("dekompviz-course");
  w.key("input");
  w.name(input_nev);
  if (!figyelmeztetesek.empty()) {
    w.key("warnings");
    w.beginArray();
    for (const FigyelmeztetesT& f : figyelmeztetesek) figyelmeztetesJson(w, f);
    w.endArray();
  }
  // The pointer may be null; a null pointer and an empty list both leave the key out.
  if (G_figyelmeztetesek && !G_figyelmeztetesek->empty()) {
    w.key("other_warnings");
    w.beginArray();
    for (const FigyelmeztetesT& f : *G_figyelmeztetesek) figyelmeztetesJson(w, f);
    w.endArray();
  }
  w.key("schema");
  w.names(j.sema.nevek);
  kiirElemzesek(w, j, fajlok);
  w.endObject();
  out << '\n';
}

// Writes keys into an object that is already open and leaves it open. fajlok may be null only when
// j holds none of the equivalence, cover and decomposition checks, which dereference it. The five
// checks share the key "check", so a report with two of them would repeat it.
void kiirElemzesek(JsonWriter& w, const JelentesT& j, const FajlokT* fajlok) {
  if (j.kulcs_allitas) {
    w.key("check");
    kulcsAllitas(w, j.sema, *j.kulcs_allitas);
  }
  if (j.lezaras_allitas) {
    w.key("check");
    lezarasAllitas(w, j.sema, *j.lezaras_allitas);
  }
  if (j.ekvivalencia_allitas) {
    w.key("check");
    ekvivalenciaAllitas(w, j, *fajlok);
  }
  if (j.fedes_allitas) {
    w.key("check");
    fedesAllitas(w, j, *fajlok);
  }
  if (j.szetvagas_allitas) {
    w.key("check");
    szetvagasAllitas(w, j, *fajlok);
  }
  if (j.lezaras) {
    w.key("closure");
    lezaras(w, j.sema, *j.lezaras);
  }
  // The request flag decides, not the result, so an empty cover still appears, as an empty array.
  // The normal forms below work the same way.
  if (j.keres.fedes) {
    w.key("cover");
    w.beginObject();
    w.key("merged");
    w.boolean(j.keres.osszevon);
    w.key("dependencies");
    fuggosegek(w, j.sema, j.fedes);
    w.endObject();
  }
  if (j.kulcsok) {
    w.key("keys");
    w.beginObject();
    w.key("keys");
    halmazok(w, j.sema, j.kulcsok->kulcsok);
    w.key("prime");
    w.names(nevek(j.sema, j.kulcsok->elsodleges));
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
}

}  // namespace dekompviz::course
