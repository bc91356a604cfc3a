// End-to-end tests on large inputs: one 50 MB line and a million short lines, generated here.
// They catch a reader or a listing that is quadratic in a line or in the file (those would not
// finish), and any byte lost on the way. The outputs are compared by length and a digest, so a
// failure prints two short values instead of megabytes. No timing is asserted.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "core/preservation.h"
#include "e2e_util.h"

namespace dekompviz {

namespace e2e {
namespace {

// Length and 64-bit FNV-1a of bytes, as one printable value.
std::string digest(std::string_view bytes) {
  uint64_t h = 14695981039346656037u;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211u;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%zu bytes, fnv1a %016llx", bytes.size(),
                static_cast<unsigned long long>(h));
  return buf;
}

std::string repeat(std::string_view piece, size_t n) {
  std::string s;
  s.reserve(piece.size() * n);
  for (size_t i = 0; i < n; ++i) s += piece;
  return s;
}

// One component line of 50 MB: three names repeated, so the set stays small while the reader
// splits millions of pieces. The listing is short enough to compare byte for byte.
TEST(E2eLarge, FiftyMegabyteLine) {
  const std::string line = repeat("A, BB, CCC, ", 50'000'000 / 12);
  const std::string input = line + "\n";
  TempDir tmp;
  writeFile(tmp.work() / "in.txt", input);

  const RunResult r = runTool(tmp, {"in.txt", "out.txt"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(std::string("Vagasok:\nA,BB,CCC,\n\nfuggosegek:\n") + kFuggosegorzo + "\nNormal EXIT\n",
            r.out);
  EXPECT_EQ("", r.err);
  EXPECT_EQ(digest(input), digest(readFile(tmp.work() / "in.txt")));
  EXPECT_EQ(digest(line + "\n\n\n" + kFuggosegorzo), digest(readFile(tmp.work() / "out.txt")));
}

// A million Windows-ended component lines: a listing line for each, and an echo line for each
// plus the empty line after the final line feed.
TEST(E2eLarge, MillionShortLines) {
  constexpr size_t kSorok = 1'000'000;
  const std::string input = repeat("A, B\r\n", kSorok);
  TempDir tmp;
  writeFile(tmp.work() / "in.txt", input);

  const RunResult r = runTool(tmp, {"in.txt", "out.txt"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(digest("Vagasok:\n" + repeat("A,B,\n", kSorok) + "\nfuggosegek:\n" + kFuggosegorzo +
                   "\nNormal EXIT\n"),
            digest(r.out));
  EXPECT_EQ("", r.err);
  EXPECT_EQ(digest(input), digest(readFile(tmp.work() / "in.txt")));
  EXPECT_EQ(digest(repeat("A, B\n", kSorok) + "\n\n" + kFuggosegorzo),
            digest(readFile(tmp.work() / "out.txt")));
}

}  // namespace
}  // namespace e2e

}  // namespace dekompviz
