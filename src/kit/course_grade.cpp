// course_grade: see the header.
#include "kit/course_grade.h"

#include <string_view>

#include "kit/json_writer.h"
#include "kit/names.h"

namespace dekompviz::course {

namespace {

// A CSV field: quoted when it holds a comma, a quote or a line end, its quotes doubled.
std::string csvMezo(std::string_view s) {
  if (s.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(s);
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string teljesulSzoveg(const std::optional<bool>& t) {
  return t ? (*t ? "true" : "false") : "null";
}

}  // namespace

void kiirJsonSor(std::ostream& out, const OsztalyzatT& o) {
  out << "{\"file\": " << jsonString(jsonNev(o.fajl)) << ", \"claim\": " << jsonString(o.allitas)
      << ", \"status\": " << o.statusz << ", \"holds\": " << teljesulSzoveg(o.teljesul)
      << ", \"witness\": " << (o.tanu.empty() ? "null" : jsonString(o.tanu))
      << ", \"warnings\": " << o.figyelmeztetesek
      << ", \"error\": " << (o.hiba.empty() ? "null" : jsonString(o.hiba)) << "}\n";
}

void kiirCsvFej(std::ostream& out) { out << "file,claim,status,holds,witness,warnings,error\r\n"; }

// The file name as people read it: a spreadsheet shows text, not the lossless form.
void kiirCsvSor(std::ostream& out, const OsztalyzatT& o) {
  out << csvMezo(megjelenit(o.fajl)) << ',' << o.allitas << ',' << o.statusz << ','
      << (o.teljesul ? teljesulSzoveg(o.teljesul) : "") << ',' << csvMezo(o.tanu) << ','
      << o.figyelmeztetesek << ',' << csvMezo(o.hiba) << "\r\n";
}

}  // namespace dekompviz::course
