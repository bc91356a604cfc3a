// explain_json: the machine-readable report, a JSON document whose layout the manual page
// states and keeps stable (a new field may be added; none is renamed, removed or changes its
// meaning without a new "format_version"). Keys are English whatever the language of the
// view; names are written losslessly by jsonNev (explain_names).
// Tested by tests/explain_e2e_test.cpp (parsed back, and laid out as nlohmann's dump(2)).
#ifndef DEKOMPVIZ_KIT_EXPLAIN_JSON_H_
#define DEKOMPVIZ_KIT_EXPLAIN_JSON_H_

#include <ostream>
#include <string>

#include "kit/explain_view.h"
#include "kit/json_writer.h"
#include "kit/source_file.h"
#include "kit/warnings.h"

namespace dekompviz::explain {

// Writes the document for m, named input_nev, as v selects, followed by '\n'. out is not
// flushed. f is the input m explains. REQUIRES: magyaraz(f.bemenet, v.nyommal).
void kiirJson(std::ostream& out, const ForrasT& f, const MagyarazatT& m,
              const std::string& input_nev, const NezetT& v);

// Writes what the document says of m, from "components" to "lossless_join", into the object
// that w has open: the answer key of an exercise is the same document's part.
void kiirMagyarazat(JsonWriter& w, const ForrasT& f, const MagyarazatT& m, const NezetT& v);

// The parts of the document one at a time, as kiirMagyarazat writes them, for a reader that
// asks for a few rows of a large document (the page): element i of "components", element i
// of "dependencies" (i indexes m.fuggosegek, with "trace" when nyommal), and the value of
// "lossless_join". REQUIRES: i in range.
void kiirKomponens(JsonWriter& w, const ForrasT& f, const MagyarazatT& m, size_t i);
void kiirFuggoseg(JsonWriter& w, const ForrasT& f, const MagyarazatT& m, size_t i, bool nyommal);
void kiirOsszekapcsolas(JsonWriter& w, const ForrasT& f, const MagyarazatT& m, bool nyommal);

}  // namespace dekompviz::explain

#endif  // DEKOMPVIZ_KIT_EXPLAIN_JSON_H_
