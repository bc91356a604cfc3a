// names: the one place where an attribute name's bytes become text, for every output of every
// program but dekompviz itself, which prints names as the file has them. Names are bytes (the
// reader takes any byte but the comma); the outputs are UTF-8. Two forms:
//  - for programs (JSON), lossless: valid UTF-8 is written as it is; every byte that is not
//    part of a valid UTF-8 sequence becomes the private-use code point U+F700 + byte, and so
//    that this stays reversible, a name's own characters in U+F700..U+F7FF are written byte by
//    byte the same way;
//  - for people (text, DOT): a name that is valid UTF-8 is shown as it is; any other name is
//    read as ISO 8859-2, the character set of dekompviz's own verdicts, so "Tant\xE1rgy" shows
//    as Tantargy with an a-acute. Control bytes, and the ISO 8859-2 bytes 0x80..0x9F that are
//    control codes there too, show as the text \xNN. Two different names can look alike in
//    this form (the same word in UTF-8 and in ISO 8859-2); JSON keeps them apart.
// The trap: the decision "UTF-8 or not" is per whole name, never per byte, or a UTF-8 name
// with one stray byte would be shown half in each reading.
// Cost: linear in the length of the name. Tested by tests/names_test.cpp.
#ifndef DEKOMPVIZ_KIT_NAMES_H_
#define DEKOMPVIZ_KIT_NAMES_H_

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/types.h"

namespace dekompviz {

// Receives a form of a name piece by piece; a piece is a view that lives only for the call and
// holds whole characters.
using NameSink = std::function<void(std::string_view piece)>;

// The UTF-8 text that stands for the bytes of nev, losslessly, as described above.
std::string jsonNev(std::string_view nev);
// The same text handed to write in pieces, in order, without ever holding it whole: how a writer
// puts out a name as long as the file without a copy of it.
void jsonNevDarabok(std::string_view nev, const NameSink& write);

// The bytes that jsonNev(bytes) stands for. REQUIRES: szoveg is valid UTF-8.
std::string jsonNevVissza(std::string_view szoveg);

// nev as people read it, in UTF-8, as described above.
std::string megjelenit(std::string_view nev);
// The same text handed to write in pieces, as jsonNevDarabok does.
void megjelenitDarabok(std::string_view nev, const NameSink& write);

// rovidit(megjelenit(nev), max), holding no more of the long form than the ends it keeps.
std::string roviditettMegjelenit(std::string_view nev, size_t max);

// The names of a set for people, in its order, separated by ", ", appended to out.
// The separator comes before a name only once some text is out, so an empty name at the front
// adds none: the lists have always been printed so.
template <typename Names>
void nevListaHozza(std::string& out, const Names& nevek) {
  const size_t kezdet = out.size();
  for (const auto& a : nevek) {
    if (out.size() != kezdet) out += ", ";
    megjelenitDarabok(a, [&out](std::string_view piece) { out.append(piece); });
  }
}

// The names of a set for people, as nevLista builds them, written to out without building the
// text: a set that holds a long name costs no copy of it.
template <typename Names>
void irNevLista(std::ostream& out, const Names& nevek) {
  size_t kiirt = 0;  // bytes of names written, for the separator rule of nevListaHozza
  const NameSink write = [&out, &kiirt](std::string_view piece) {
    out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    kiirt += piece.size();
  };
  for (const auto& a : nevek) {
    if (kiirt != 0) out << ", ";
    megjelenitDarabok(a, write);
  }
}

// The same in braces, as halmazSzoveg builds it: "{A, B}".
template <typename Names>
void irHalmaz(std::ostream& out, const Names& nevek) {
  out << '{';
  irNevLista(out, nevek);
  out << '}';
}

// The names of a set for people, in its order, separated by ", ": "A, B". Empty for an empty
// set. Names is any range of names (an AttributumSetT, views of names).
template <typename Names>
std::string nevLista(const Names& nevek) {
  std::string out;
  nevListaHozza(out, nevek);
  return out;
}

// The names of a set for people in braces: "{A, B}", an empty set "{}". Appended in place:
// "{" + std::string makes g++ 12 warn falsely (-Wrestrict) at -O3.
template <typename Names>
std::string halmazSzoveg(const Names& nevek) {
  std::string out(1, '{');
  nevListaHozza(out, nevek);
  out += '}';
  return out;
}

// An argument of kitoltKi (language.h) that writes a set as irHalmaz does. The set must
// outlive the call that the writer is given to.
template <typename Names>
auto halmazIro(const Names& nevek) {
  return [&nevek](std::ostream& out) { irHalmaz(out, nevek); };
}

// s (UTF-8) shortened to about max bytes: its first two thirds and its last third, cut at
// character boundaries, with an ellipsis (U+2026) between; s itself when it fits.
std::string rovidit(std::string_view s, size_t max);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_NAMES_H_
