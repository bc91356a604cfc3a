// The compact reader against the line parsers it shares with the set reader: the same echo, the
// same sets, the same listing bytes and the same verdict, however the file is cut into blocks.
#include "core/compact_input.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/input_reader.h"
#include "core/listing.h"
#include "core/preservation.h"
#include "test_util.h"

namespace dekompviz {

namespace {

struct Read {
  std::string echo;
  VagasokT vagasok;
  FuggosegSetT fuggosegek;
  std::string listing;
  CompactInput in;
};

// Reads text in blocks of the given sizes (the last one repeated to the end).
void readCompact(std::string_view text, const std::vector<size_t>& blocks, Read& r) {
  CompactReader reader(r.in, [&](std::string_view bytes) {
    r.echo.append(bytes);
    return true;
  });
  for (size_t at = 0, i = 0; at < text.size(); ++i) {
    const size_t n = std::min(blocks[std::min(i, blocks.size() - 1)], text.size() - at);
    ASSERT_TRUE(reader.feed(text.substr(at, n)));
    at += n;
  }
  ASSERT_TRUE(reader.finish());
  toSets(r.in, r.vagasok, r.fuggosegek);
  kiiras(r.in, [&](std::string_view bytes) {
    r.listing.append(bytes);
    return true;
  });
}

// What the file means, from the line parsers alone: lines cut at '\n', a CR before it dropped,
// a byte order mark off the first line, components until the first blank line.
void readByLines(std::string_view text, Read& r) {
  bool vagasok_jonnek = true;
  for (size_t at = 0, n = 0;; at += n + 1) {
    const size_t lf = text.find('\n', at);
    const bool last = lf == std::string_view::npos;
    n = (last ? text.size() : lf) - at;
    std::string_view line = text.substr(at, n);
    if (!last && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    r.echo.append(line).push_back('\n');
    if (at == 0) line = stripBom(line);
    if (isBlank(line)) {
      vagasok_jonnek = false;
    } else if (vagasok_jonnek) {
      r.vagasok.push_back(readAttributumSet(std::string(line) + ","));
    } else {
      r.fuggosegek.push_front(readFuggoseg(line));
    }
    if (last) break;
  }
  std::ostringstream out;
  kiiras(r.vagasok, r.fuggosegek, out);
  r.listing = out.str();
}

// Random files over the bytes that matter to the format.
std::string randomText(std::mt19937& rng) {
  static const char* const kPieces[] = {"A", "B",  "C",  "D",  "\xC3\xA9", ",",  ", ",   " ",   "-",
                                        ">", "->", "\n", "\n", "\r\n",     "\r", "\n\n", "\xFF"};
  std::uniform_int_distribution<size_t> piece(0, std::size(kPieces) - 1);
  std::string text = rng() % 4 == 0 ? "\xEF\xBB\xBF" : "";
  const size_t n = rng() % 60;
  for (size_t i = 0; i < n; ++i) text += kPieces[piece(rng)];
  return text;
}

TEST(CompactReader, AgreesWithLineParsersInAnyBlocks) {
  std::mt19937 rng(7);
  for (int i = 0; i < 2000; ++i) {
    const std::string text = randomText(rng);
    SCOPED_TRACE(::testing::PrintToString(text));
    Read want;
    readByLines(text, want);
    for (const std::vector<size_t>& blocks :
         {std::vector<size_t>{1 << 20}, {1}, {2}, {3, 1, 7}, {rng() % 9 + 1}}) {
      Read got;
      readCompact(text, blocks, got);
      EXPECT_EQ(want.echo, got.echo);
      EXPECT_EQ(want.vagasok, got.vagasok);
      EXPECT_EQ(want.fuggosegek, got.fuggosegek);
      EXPECT_EQ(want.listing, got.listing);
      EXPECT_EQ(megoriz(want.vagasok, want.fuggosegek), megoriz(compile(got.in)));
    }
  }
}

// Blocks of half the echo's block and more echo their whole lines as the block's own bytes;
// the lines that lost a CR, lines that span two blocks and the last line are copied. Every mix
// of the two must echo the lines in their order.
TEST(CompactReader, LongBlocksEchoTheirLinesInOrder) {
  // Lines of different lengths and contents, so that two swapped pieces of echo show; one in
  // cr_every loses a CR, one in 7 keeps a CR inside.
  const auto lines = [](unsigned cr_every) {
    std::mt19937 rng(11);
    std::string text = "A, B\n\n";
    while (text.size() < 3 * CompactReader::kEchoBlock) {
      text += "A" + std::to_string(rng() % 100000) + ", B -> C";
      if (rng() % 7 == 0) text += "\r x";
      text += std::string(rng() % 3 == 0 ? rng() % 3000 : 0, 'Z');
      text += rng() % cr_every == 0 ? "\r\n" : "\n";
    }
    return text;
  };
  const std::string sparse = lines(5000);
  const struct {
    const char* name;
    std::string text;
  } kCases[] = {
      {"no CR LF", lines(UINT32_MAX)},
      {"a CR LF now and then", sparse},
      {"a CR LF every other line", lines(2)},
      {"ends without a line feed", sparse + "D -> E"},
      {"ends with a CR", sparse + "D -> E\r"},
      {"a line longer than a block",
       "A\r\n\r\n" + std::string(CompactReader::kEchoBlock, 'x') + " -> A\r\nA -> B\r\n" + sparse}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Read want;
    readByLines(c.text, want);
    for (const std::vector<size_t>& blocks : {std::vector<size_t>{1 << 20},
                                              {700001},
                                              {c.text.size()},
                                              {CompactReader::kEchoBlock / 2, 5}}) {
      SCOPED_TRACE(blocks[0]);
      Read got;
      readCompact(c.text, blocks, got);
      EXPECT_EQ(want.echo, got.echo);
      EXPECT_EQ(want.listing, got.listing);
    }
  }
}

// A refused write of a block's own bytes stops the reader at that block.
TEST(CompactReader, RefusedRunStopsTheReader) {
  std::string text;
  while (text.size() < CompactReader::kEchoBlock) text += "A, B\n";
  CompactInput in;
  size_t writes = 0;
  CompactReader reader(in, [&](std::string_view) {
    ++writes;
    return false;
  });
  EXPECT_FALSE(reader.feed(text));
  EXPECT_EQ(1u, writes);
}

// Each list holds a name once, in the order in which its line first names it; ids follow the
// file's first appearances.
TEST(CompactReader, ListsHoldEachNameOnce) {
  Read r;
  readCompact("B, A, B, A, C\n\nA, A -> C, C, B\n", {1 << 20}, r);
  ASSERT_EQ(3u, r.in.nevek.size());
  EXPECT_EQ("B", r.in.nevek[0]);
  EXPECT_EQ("C", r.in.nevek[2]);
  const auto ids = [](std::span<const AttrId> s) {
    return std::vector<AttrId>(s.begin(), s.end());
  };
  EXPECT_EQ((std::vector<AttrId>{0, 1, 2}), ids(r.in.vagasok[0]));
  EXPECT_EQ((std::vector<AttrId>{1}), ids(r.in.bal[0]));
  EXPECT_EQ((std::vector<AttrId>{2, 0}), ids(r.in.jobb[0]));
}

// A refused echo stops the reader at once, in feed or in finish.
TEST(CompactReader, RefusedEchoStopsTheReader) {
  CompactInput in;
  CompactReader small(in, [](std::string_view) { return false; });
  EXPECT_TRUE(small.feed("A\nB\n"));  // still in the buffer
  EXPECT_FALSE(small.finish());

  const std::string line(CompactReader::kEchoBlock, 'A');
  CompactInput in2;
  CompactReader large(in2, [](std::string_view) { return false; });
  EXPECT_FALSE(large.feed(line + "\n"));
}

// A line longer than the echo's block goes out in one piece, byte for byte.
TEST(CompactReader, LongLineEchoedWhole) {
  const std::string line(3 * CompactReader::kEchoBlock + 5, 'A');
  Read r;
  readCompact("x\n" + line + "\r\ny", {4096}, r);
  EXPECT_EQ("x\n" + line + "\ny\n", r.echo);
  EXPECT_EQ(3u, r.vagasok.size());
}

// The compiled form of the compact input decides like the compiled sets, also where names of
// components never reach a dependency and where sides repeat names.
TEST(CompileCompact, KeepsOnlyDependencyNames) {
  Read r;
  readCompact("A, B, X, Y\nB, C, Z\n\nA -> B, B\nB -> C\n", {1 << 20}, r);
  const Compiled K = compile(r.in);
  EXPECT_EQ(3u, K.nevek.size());
  EXPECT_EQ(std::string(kFuggosegorzo), megoriz(K));
  // Newest first: B -> C is dependency 0, and its names get the first ids.
  EXPECT_EQ("B", K.nevek[0]);
  EXPECT_EQ("C", K.nevek[1]);
  EXPECT_EQ(attrs("A, B"), decode(K, K.vagasok[0]));
}

}  // namespace

}  // namespace dekompviz
