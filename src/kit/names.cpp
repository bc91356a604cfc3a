// names: one UTF-8 scanner and one encoder serve both forms, so that JSON and the
// forms for people agree on which bytes are UTF-8.
#include "kit/names.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "kit/utf8.h"

namespace dekompviz {

namespace {

constexpr std::uint32_t kMenekules = 0xF700;  // U+F700 + byte stands for a raw byte

// ISO 8859-2, bytes 0xA0..0xFF, as code points (0x00..0x7F are ASCII, 0x80..0x9F controls).
constexpr std::array<std::uint16_t, 96> kLatin2 = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7,  //
    0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B,  //
    0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,  //
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C,  //
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  //
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  //
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  //
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  //
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  //
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  //
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  //
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Gathers small pieces in a buffer of its own and hands a long piece on as it is, so that a
// name goes out in a few writes of some KiB instead of one per character, and is never held
// whole.
class Pieces {
 public:
  explicit Pieces(const NameSink& write) : write_(write) {}
  ~Pieces() { flush(); }
  Pieces(const Pieces&) = delete;
  Pieces& operator=(const Pieces&) = delete;

  void add(std::string_view piece) {
    if (used_ + piece.size() > sizeof buf_) flush();
    if (piece.size() >= sizeof buf_) {
      write_(piece);
      return;
    }
    std::memcpy(buf_ + used_, piece.data(), piece.size());
    used_ += piece.size();
  }
  void addCodePoint(char32_t cp) {
    std::string utf8;  // at most 4 bytes: held in the string itself, no allocation
    appendUtf8(utf8, cp);
    add(utf8);
  }
  void addHexByte(unsigned char c) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X", c);
    add(std::string_view(hex, 4));
  }

 private:
  void flush() {
    if (used_ > 0) write_(std::string_view(buf_, used_));
    used_ = 0;
  }

  const NameSink& write_;
  char buf_[4096];
  size_t used_ = 0;
};

bool vezerlo(std::uint32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }

}  // namespace

void jsonNevDarabok(std::string_view nev, const NameSink& write) {
  Pieces out(write);
  size_t plain = 0;  // bytes from here on are written as they are
  for (size_t i = 0; i < nev.size();) {
    std::uint32_t cp = 0;
    const size_t n = utf8Sequence(nev.substr(i), cp);
    if (n == 0 || (cp >= kMenekules && cp <= kMenekules + 0xFF)) {
      // An invalid byte, or a character of the escape range itself: byte by byte.
      out.add(nev.substr(plain, i - plain));
      const size_t hossz = n == 0 ? 1 : n;
      for (size_t j = 0; j < hossz; ++j) {
        out.addCodePoint(kMenekules + static_cast<unsigned char>(nev[i + j]));
      }
      i += hossz;
      plain = i;
    } else {
      i += n;
    }
  }
  out.add(nev.substr(plain));
}

std::string jsonNev(std::string_view nev) {
  std::string out;
  out.reserve(nev.size());
  jsonNevDarabok(nev, [&out](std::string_view piece) { out.append(piece); });
  return out;
}

std::string jsonNevVissza(std::string_view szoveg) {
  std::string out;
  for (size_t i = 0; i < szoveg.size();) {
    std::uint32_t cp = 0;
    const size_t n = std::max<size_t>(1, utf8Sequence(szoveg.substr(i), cp));
    if (n == 3 && cp >= kMenekules && cp <= kMenekules + 0xFF) {
      out += static_cast<char>(cp - kMenekules);
    } else {
      out.append(szoveg.substr(i, n));
    }
    i += n;
  }
  return out;
}

void megjelenitDarabok(std::string_view nev, const NameSink& write) {
  Pieces out(write);
  if (isUtf8(nev)) {
    size_t plain = 0;
    for (size_t i = 0; i < nev.size();) {
      std::uint32_t cp = 0;
      const size_t n = utf8Sequence(nev.substr(i), cp);
      if (vezerlo(cp)) {
        // Only the one-byte controls reach here as themselves; U+0080..U+009F are shown by
        // their code point, which is what the byte would have been in ISO 8859-2.
        out.add(nev.substr(plain, i - plain));
        out.addHexByte(static_cast<unsigned char>(cp));
        plain = i + n;
      }
      i += n;
    }
    out.add(nev.substr(plain));
    return;
  }
  for (const char ch : nev) {
    const auto c = static_cast<unsigned char>(ch);
    if (vezerlo(c)) {
      out.addHexByte(c);
    } else if (c < 0x80) {
      out.add(std::string_view(&ch, 1));
    } else {
      out.addCodePoint(c < 0xA0 ? char32_t{c} : char32_t{kLatin2[c - 0xA0]});
    }
  }
}

std::string megjelenit(std::string_view nev) {
  std::string out;
  out.reserve(nev.size());
  megjelenitDarabok(nev, [&out](std::string_view piece) { out.append(piece); });
  return out;
}

std::string roviditettMegjelenit(std::string_view nev, size_t max) {
  // One walk keeps the form's first 2 * max + 1 bytes, which hold all of a form short enough
  // to be cut from the whole, and its last max / 3 with the few bytes before them that a cut at
  // a character boundary may step back over: all that rovidit keeps of a long one.
  const size_t eleje_max = 2 * max + 1;
  const size_t hatso = max / 3 + 8;
  std::string eleje;
  std::string vege;
  size_t hossz = 0;
  megjelenitDarabok(nev, [&](std::string_view piece) {
    hossz += piece.size();
    if (eleje.size() < eleje_max) eleje.append(piece.substr(0, eleje_max - eleje.size()));
    if (piece.size() >= hatso) {
      vege.assign(piece.substr(piece.size() - hatso));
      return;
    }
    vege.append(piece);
    // Trimmed now and then, so that keeping the end stays linear in the form.
    if (vege.size() > 4 * hatso) vege.erase(0, vege.size() - hatso);
  });
  if (hossz <= 2 * max) return rovidit(eleje, max);
  vege.erase(0, vege.size() - hatso);
  // eleje and vege are the display form's first and last bytes: rovidit cuts them alike.
  const auto kezdet = [](std::string_view s, size_t i) {
    while (i > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
  };
  std::string out(eleje.substr(0, kezdet(eleje, max - max / 3)));
  appendUtf8(out, 0x2026);
  out.append(vege.substr(kezdet(vege, hatso - max / 3)));
  return out;
}

std::string rovidit(std::string_view s, size_t max) {
  if (s.size() <= max) return std::string(s);
  // Both ends stay: names that differ only at their end still look different.
  const auto kezdet = [&](size_t i) {
    while (i > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
  };
  const size_t eleje = kezdet(max - max / 3);
  const size_t vege = kezdet(s.size() - max / 3);
  std::string out(s.substr(0, eleje));
  appendUtf8(out, 0x2026);
  out.append(s.substr(std::max(vege, eleje)));
  return out;
}

}  // namespace dekompviz
