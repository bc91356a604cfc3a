// exercise_json: written as it is read, keys in the order the header lists them.
#include "kit/exercise_json.h"

#include "kit/course_json.h"
#include "kit/exercise_text.h"
#include "kit/explain_json.h"
#include "kit/json_writer.h"

namespace dekompviz::course {

void kiirFeladatJson(std::ostream& out, const FeladatT& f, const FeladatValaszT* v) {
  JsonWriter w(out);
  w.documentHead("dekompviz-course");
  w.key("exercise");
  w.beginObject();
  w.key("kind");
  w.string(fajtaNev(f.fajta));
  w.key("number");
  w.number(f.number);
  w.key("size");
  w.string(meretNev(f.meret));
  w.key("input");
  w.name(feladatBemenet(f));
  w.key("question");
  w.beginObject();
  w.key("en");
  w.string(kerdes(f.fajta, NyelvT::kAngol));
  w.key("hu");
  w.string(kerdes(f.fajta, NyelvT::kMagyar));
  w.endObject();
  w.endObject();
  if (v != nullptr) {
    w.key("answer");
    w.beginObject();
    if (v->jelentes) {
      kiirElemzesek(w, *v->jelentes);
    } else {
      // The language of the view changes nothing in the document.
      explain::kiirMagyarazat(w, *v->forras, *v->magyarazat, valaszNezet(*v, NyelvT::kAngol));
    }
    w.endObject();
  }
  w.endObject();
  out << '\n';
}

}  // namespace dekompviz::course
