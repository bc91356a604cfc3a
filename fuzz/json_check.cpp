// json_check: see json_check.h.
#include "json_check.h"

#include <cstddef>
#include <nlohmann/json.hpp>

#include "fuzz_check.h"
#include "kit/names.h"

namespace dekompviz {

void checkJson(const std::string& doc, const MagyarazatT& m) {
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(doc, nullptr, false);
  check(!j.is_discarded(), "the JSON document does not parse");
  // The writer streams by hand the layout of nlohmann's dump(2), keys in their order.
  check(j.dump(2) + "\n" == doc, "JSON: the layout is not that of dump(2)");
  check(j.at("components").size() == m.vagasok.size(), "JSON: components differ in number");
  check(j.at("dependencies").size() == m.fuggosegek.size(), "JSON: dependencies differ");
  check(j.at("dependency_preserving").get<bool>() == (m.elveszett == 0), "JSON: verdict differs");
  check(j.at("lost").get<size_t>() == m.elveszett, "JSON: lost count differs");
  // The join is lossless only when the components cover every name; the chase over their union
  // is reported beside it.
  const ChaseT& c = m.osszekapcsolas;
  check(j.at("lossless_join").at("chase").at("lossless").get<bool>() == c.vesztesegmentes(),
        "JSON: the chase's verdict differs");
  check(j.at("lossless_join").at("lossless").get<bool>() ==
            (c.vesztesegmentes() && c.nem_fedett.empty()),
        "JSON: join verdict differs");
  for (size_t i = 0; i < m.vagasok.size(); ++i) {
    AttributumSetT vissza;
    for (const auto& nev : j["components"][i].at("attributes")) {
      vissza.insert(jsonNevVissza(nev.get<std::string>()));
    }
    check(vissza == m.vagasok[i], "JSON: a component's names do not decode to its bytes");
  }
}

}  // namespace dekompviz
