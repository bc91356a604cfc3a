// explain_json: written as it is read, keys in the order the manual page lists them, with
// two-space indentation. Cost: linear in the document, and memory for one name at a time.
#include "kit/explain_json.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/progress.h"
#include "kit/json_writer.h"
#include "kit/names.h"
#include "kit/tableau.h"
#include "kit/warning_text.h"

namespace dekompviz::explain {

// The order of the tests picks the witness kind: lost, then trivial, then inside, and derived for
// what remains. The optional veszteseg is dereferenced in the lost branch alone, and vagas only
// after it has been tested, so a new kind must keep those guards in front of its reads.
void kiirFuggoseg(JsonWriter& w, const ForrasT& forras, const MagyarazatT& m, size_t i,
                  bool nyommal) {
  const MegorzesT& e = m.megorzes[i];
  const FuggosegT& f = m.fuggosegek[i];
  w.beginObject();
  w.key("line");
  // The same i indexes m.fuggosegek, m.megorzes and the line numbers in forras, so forras and m
  // must come from the same input.
  w.number(forras.fuggoseg_sorok[i]);
  w.sides(f.left, f.right);
  w.key("preserved");
  w.boolean(e.megorzott);
  w.key("witness");
  w.beginObject();
  w.key("kind");
  if (!e.megorzott) {
    w.string("lost");
    w.key("reached");
    w.names(e.veszteseg->Z);
    w.key("missing");
    w.names(e.veszteseg->hianyzik);
  } else if (trivialis(f)) {
    w.string("trivial");
  } else if (e.vagas) {
    w.string("inside");
    w.key("component");
    // Components are counted from 0 in memory and from 1 in the document: a vagas of 0 is written
    // as 1.
    w.number(*e.vagas + 1);
  } else {
    w.string("derived");
    w.key("components");
    w.beginArray();
    for (const LepesT& l : e.lepesek) {
      if (!l.fuggoseg) w.number(l.vagas + 1);
    }
    w.endArray();
    // The lines of the dependencies shown preserved that the derivation reuses, in step order.
    w.key("reused");
    w.beginArray();
    for (const LepesT& l : e.lepesek) {
      if (l.fuggoseg) w.number(forras.fuggoseg_sorok[*l.fuggoseg]);
    }
    w.endArray();
  }
  w.endObject();
  // The trace walks naplo, not lepesek, and does not depend on the witness kind, so an empty log
  // gives an empty array rather than a missing key.
  if (nyommal) {
    w.key("trace");
    w.beginArray();
    for (const ZLepesT& l : e.naplo) {
      w.beginObject();
      if (l.fuggoseg) {
        w.key("line");
        w.number(forras.fuggoseg_sorok[*l.fuggoseg]);
        w.key("whole");
        w.boolean(l.teljes);
      } else {
        w.key("component");
        w.number(l.vagas + 1);
      }
      w.key("common");
      w.names(l.Z_metszet_R);
      w.key("added");
      w.names(l.hozzaadott);
      w.endObject();
    }
    w.endArray();
  }
  w.endObject();
}

void kiirOsszekapcsolas(JsonWriter& w, const ForrasT& forras, const MagyarazatT& m, bool nyommal) {
  const ChaseT& c = m.osszekapcsolas;
  w.beginObject();
  w.key("lossless");
  // This is the verdict on the whole explanation, while the "lossless" inside "chase" is the
  // chase's own, reached over the union of the components. They are asked of different objects and
  // must not be merged, since the chase has no say about names outside that union.
  w.boolean(m.vesztesegmentes());
  w.key("covers");
  w.boolean(m.lefedi());
  w.key("not_covered");
  w.names(c.nem_fedett);
  // The schema's columns ascend by name: they are the union of the components as a set.
  w.key("components_union");
  // Only the first sema_meret entries of oszlopok belong to the schema, so the span stops there
  // instead of taking the whole array.
  w.names(std::span<const std::string_view>(c.oszlopok.data(), c.sema_meret));
  w.key("chase");
  w.beginObject();
  w.key("lossless");
  w.boolean(c.vesztesegmentes());
  w.key("row");
  // Without a complete row the key stays and holds null, so a reader can rely on finding it.
  if (c.teljes_sor) {
    w.number(*c.teljes_sor + 1);
  } else {
    w.null();
  }
  if (nyommal) {
    w.key("steps");
    w.beginArray();
    for (const EgyenlitesT& e : egyenlitesek(m)) {
      w.beginObject();
      w.key("line");
      w.number(forras.fuggoseg_sorok[e.fuggoseg]);
      w.key("rows");
      w.beginArray();
      w.number(e.sor1 + 1);
      w.number(e.sor2 + 1);
      w.endArray();
      w.key("equated");
      w.names(e.Y);
      w.endObject();
    }
    w.endArray();
    w.key("steps_not_shown");
    // Written even when it is 0, so a reader can tell a full list of steps from a shortened one.
    w.number(m.chase_naplo.kihagyott);
  }
  // The condition asks the chase, not m.vesztesegmentes(): when the chase succeeds, no tableau is
  // written, even if some names are not covered.
  if (nyommal && !c.vesztesegmentes()) {
    w.key("tableau");
    tabloJson(w, c);
  }
  w.endObject();
  w.endObject();
}

void kiirKomponens(JsonWriter& w, const ForrasT& forras, const MagyarazatT& m, size_t i) {
  w.beginObject();
  w.key("component");
  w.number(i + 1);
  w.key("line");
  w.number(forras.vagas_sorok[i]);
  w.key("attributes");
  w.names(m.vagasok[i]);
  w.endObject();
}

void kiirJson(std::ostream& out, const ForrasT& forras, const MagyarazatT& m,
              const std::string& input_nev, const NezetT& v) {
  JsonWriter w(out);
  w.documentHead("dekompviz-explain");
  w.key("input");
  w.name(input_nev);
  if (v.figyelmeztetesekkel) {
    w.key("warnings");
    w.beginArray();
    // When v.sor lets no warning through, the array is still written, empty.
    for (const FigyelmeztetesT& f : forras.figyelmeztetesek) {
      if (!v.sor || f.sor == *v.sor) figyelmeztetesJson(w, f);
    }
    w.endArray();
  }
  // This adds keys to the object opened by documentHead, so it has to run before endObject closes
  // it.
  kiirMagyarazat(w, forras, m, v);
  w.endObject();
  out << '\n';
}

void kiirMagyarazat(JsonWriter& w, const ForrasT& forras, const MagyarazatT& m, const NezetT& v) {
  w.key("components");
  w.beginArray();
  for (size_t i = 0; i < m.vagasok.size(); ++i) kiirKomponens(w, forras, m, i);
  w.endArray();
  // Counts all dependencies, whereas the array after it holds just those in v.mutatott: with 3
  // selected out of 12, the count is 12 and the array has 3 elements.
  w.key("dependency_count");
  w.number(m.fuggosegek.size());
  w.key("dependencies");
  w.beginArray();
  for (const size_t i : v.mutatott) {
    progress::advance();
    kiirFuggoseg(w, forras, m, i, v.nyommal);
  }
  w.endArray();
  w.key("dependency_preserving");
  w.boolean(m.elveszett == 0);
  w.key("lost");
  w.number(m.elveszett);
  w.key("lossless_join");
  kiirOsszekapcsolas(w, forras, m, v.nyommal);
}

}  // namespace dekompviz::explain
