// explain_json: built as an nlohmann::ordered_json so that the keys come out in the order the
// README lists them, and written with two-space indentation.
#include "explain_json.h"

#include <cstddef>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

constexpr uint32_t kMenekules = 0xF700;  // U+F700 + byte stands for a raw byte

void kodol(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The length of the valid UTF-8 sequence at the start of s and its code point, or 0 when s
// does not start with one (overlong forms, surrogates and values past U+10FFFF are invalid).
size_t ervenyes(std::string_view s, uint32_t& cp) {
  const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(0);
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  size_t n = 0;
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < n || b(1) < lo || b(1) > hi) return 0;
  cp = c & (0xFF >> (n + 1));
  for (size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  return n;
}

Json nevek(const AttributumSetT& s) {
  Json a = Json::array();
  for (const std::string& n : s) a.push_back(jsonNev(n));
  return a;
}

Json szamok1tol(const std::vector<size_t>& v) {
  Json a = Json::array();
  for (const size_t i : v) a.push_back(i + 1);
  return a;
}

Json fuggoseg(const MagyarazatT& m, size_t i, bool nyommal) {
  const MegorzesT& e = m.megorzes[i];
  Json d;
  d["line"] = m.fuggoseg_sorok[i];
  d["left"] = nevek(m.fuggosegek[i]->left);
  d["right"] = nevek(m.fuggosegek[i]->right);
  d["preserved"] = e.megorzott;
  if (!e.megorzott) {
    d["witness"] = {{"kind", "lost"}, {"reached", nevek(e.Z)}, {"missing", nevek(e.hianyzik)}};
  } else if (e.vagas) {
    d["witness"] = {{"kind", "inside"}, {"component", *e.vagas + 1}};
  } else if (e.lepesek.empty()) {
    d["witness"] = {{"kind", "trivial"}};
  } else {
    d["witness"] = {{"kind", "derived"}, {"components", szamok1tol(e.lepesek)}};
  }
  if (nyommal) {
    Json t = Json::array();
    for (const LepesT& l : m.nyomok[i]) {
      t.push_back({{"pass", l.menet},
                   {"component", l.vagas + 1},
                   {"common", nevek(l.kozos)},
                   {"closure", nevek(l.lezart)},
                   {"added", nevek(l.hozzaadott)}});
    }
    d["trace"] = std::move(t);
  }
  return d;
}

Json osszekapcsolas(const ChaseT& c, bool nyommal) {
  Json j;
  j["lossless"] = c.vesztesegmentes();
  j["row"] = c.teljes_sor ? Json(*c.teljes_sor + 1) : Json(nullptr);
  AttributumSetT sema(c.oszlopok.begin(),
                      c.oszlopok.begin() + static_cast<std::ptrdiff_t>(c.sema_meret));
  j["schema"] = nevek(sema);
  j["not_covered"] = nevek(c.nem_fedett);
  if (nyommal && !c.vesztesegmentes()) {
    Json oszlopok = Json::array();
    for (const std::string& o : c.oszlopok) oszlopok.push_back(jsonNev(o));
    Json sorok = Json::array();
    for (size_t r = 0; r < c.sorok; ++r) {
      Json s = Json::array();
      for (size_t j = 0; j < c.oszlopok.size(); ++j) {
        const size_t x = jel(c, r, j);
        s.push_back(x == 0 ? std::string("a") : elotagSzam("b", x));
      }
      sorok.push_back(std::move(s));
    }
    j["tableau"] = {{"columns", std::move(oszlopok)}, {"rows", std::move(sorok)}};
  }
  return j;
}

}  // namespace

std::string jsonNev(std::string_view nev) {
  std::string out;
  out.reserve(nev.size());
  for (size_t i = 0; i < nev.size();) {
    uint32_t cp = 0;
    const size_t n = ervenyes(nev.substr(i), cp);
    if (n == 0 || (cp >= kMenekules && cp <= kMenekules + 0xFF)) {
      // An invalid byte, or a character of the escape range itself: byte by byte.
      const size_t hossz = n == 0 ? 1 : n;
      for (size_t j = 0; j < hossz; ++j)
        kodol(out, kMenekules + static_cast<unsigned char>(nev[i + j]));
      i += hossz;
    } else {
      out.append(nev.substr(i, n));
      i += n;
    }
  }
  return out;
}

std::string jsonNevVissza(std::string_view szoveg) {
  std::string out;
  for (size_t i = 0; i < szoveg.size();) {
    uint32_t cp = 0;
    const size_t n = std::max<size_t>(1, ervenyes(szoveg.substr(i), cp));
    if (n == 3 && cp >= kMenekules && cp <= kMenekules + 0xFF) {
      out += static_cast<char>(cp - kMenekules);
    } else {
      out.append(szoveg.substr(i, n));
    }
    i += n;
  }
  return out;
}

void kiirJson(std::ostream& out, const MagyarazatT& m, const std::string& input_nev, bool nyommal) {
  // The top level is written here, each value as nlohmann dumps it, so that a dependency's
  // object lives only while it is written: a document for 50,000 dependencies is never held
  // in memory as a whole. The bytes are those of doc.dump(2).
  const auto behuzva = [&](const Json& j, const char* behuzas) {
    const std::string s = j.dump(2);
    for (size_t start = 0;;) {
      const size_t nl = s.find('\n', start);
      out.write(s.data() + start, static_cast<std::streamsize>(
                                      (nl == std::string::npos ? s.size() : nl + 1) - start));
      if (nl == std::string::npos) break;
      out << behuzas;
      start = nl + 1;
    }
  };
  const auto kulcs = [&](const char* k) { out << "  \"" << k << "\": "; };
  out << "{\n";
  kulcs("format_version");
  out << kJsonFormatVersion << ",\n";
  kulcs("input");
  out << Json(jsonNev(input_nev)).dump() << ",\n";
  Json vagasok = Json::array();
  for (size_t i = 0; i < m.vagasok.size(); ++i) {
    vagasok.push_back(
        {{"component", i + 1}, {"line", m.vagas_sorok[i]}, {"attributes", nevek(m.vagasok[i])}});
  }
  kulcs("components");
  behuzva(vagasok, "  ");
  out << ",\n";
  kulcs("dependencies");
  if (m.fuggosegek.empty()) {
    out << "[]";
  } else {
    out << "[\n";
    for (size_t i = 0; i < m.fuggosegek.size(); ++i) {
      out << (i ? ",\n    " : "    ");
      behuzva(fuggoseg(m, i, nyommal), "    ");
    }
    out << "\n  ]";
  }
  out << ",\n";
  kulcs("dependency_preserving");
  out << (m.elveszett == 0 ? "true" : "false") << ",\n";
  kulcs("lost");
  out << m.elveszett << ",\n";
  kulcs("lossless_join");
  behuzva(osszekapcsolas(m.osszekapcsolas, nyommal), "  ");
  out << "\n}\n";
}
