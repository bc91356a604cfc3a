// explain_json: the machine-readable report, a JSON document whose layout the README states
// and keeps stable (a new field may be added; none is renamed or removed without a new
// "format_version").
//
// Attribute names are bytes, JSON strings are Unicode. A name that is valid UTF-8 is written as
// it is. Every byte that is not part of a valid UTF-8 sequence becomes the private-use code
// point U+F700 + byte (0xFF -> U+F7FF); so that this stays lossless, a name's own characters in
// U+F700..U+F7FF are written the same way, byte by byte (three code points each). Decoding is
// therefore: U+F7XX is the byte 0xXX, every other character is its UTF-8 bytes.
// Tested by tests/explain_test.cpp (round trip) and tests/explain_e2e_test.cpp.
#ifndef DEKOMPVIZ_EXPLAIN_EXPLAIN_JSON_H_
#define DEKOMPVIZ_EXPLAIN_EXPLAIN_JSON_H_

#include <ostream>
#include <string>
#include <string_view>

#include "explain.h"

// The document's "format_version".
constexpr int kJsonFormatVersion = 1;

// The UTF-8 text that stands for the bytes of nev, as described above.
std::string jsonNev(std::string_view nev);

// The bytes that jsonNev(bytes) stands for. REQUIRES: szoveg is valid UTF-8.
std::string jsonNevVissza(std::string_view szoveg);

// Writes the document for m, named input_nev, followed by '\n'. out is not flushed.
// REQUIRES: magyaraz(m, nyommal).
void kiirJson(std::ostream& out, const MagyarazatT& m, const std::string& input_nev, bool nyommal);

#endif  // DEKOMPVIZ_EXPLAIN_EXPLAIN_JSON_H_
