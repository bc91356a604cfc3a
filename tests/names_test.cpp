// The forms of a name: lossless for JSON, as people read it, and shortened for labels.
#include "kit/names.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/preservation.h"

namespace dekompviz {
namespace {

// A byte b outside valid UTF-8 becomes the character U+F700 + b: F5 turns into U+F7F5, written EF
// 9F B5. A valid character that already lies in that range, such as U+F700, is escaped byte by
// byte as well; left as it is, it could not be told from an escape on the way back.
TEST(JsonNev, EscapesWhatIsNotUtf8AndRoundTrips) {
  const struct {
    const char* name;
    std::string bytes;
    std::string want;
  } kCases[] = {
      {"ascii", "AB c", "AB c"},
      {"valid UTF-8 stays", "\xC5\x91", "\xC5\x91"},
      {"ISO 8859-2 byte", "\xF5", "\xEF\x9F\xB5"},
      {"truncated sequence", "\xC5", "\xEF\x9F\x85"},
      {"overlong NUL", "\xC0\x80", "\xEF\x9F\x80\xEF\x9E\x80"},
      {"surrogate", "\xED\xA0\x80", "\xEF\x9F\xAD\xEF\x9E\xA0\xEF\x9E\x80"},
      {"the escape range itself", "\xEF\x9C\x80", "\xEF\x9F\xAF\xEF\x9E\x9C\xEF\x9E\x80"},
      {"just below the range", "\xEF\x9B\xBF", "\xEF\x9B\xBF"},
      {"four bytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\xEF\x9F\xB4\xEF\x9E\x90\xEF\x9E\x80\xEF\x9E\x80"},
      {"NUL", std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.want, jsonNev(c.bytes));
    EXPECT_EQ(c.bytes, jsonNevVissza(jsonNev(c.bytes)));
  }
  // The fixed seed gives the same 2000 names in each run, so a failure can be repeated.
  std::mt19937 rng(99);
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    // The length, 0 to 11 bytes, is drawn once, before the loop; the cast keeps the low 8 bits of
    // each draw.
    for (int i = static_cast<int>(rng() % 12); i > 0; --i) bytes += static_cast<char>(rng());
    const std::string text = jsonNev(bytes);
    // nlohmann refuses invalid UTF-8: dumping proves the text is valid.
    const nlohmann::json j = text;
    ASSERT_EQ(bytes, jsonNevVissza(nlohmann::json::parse(j.dump()).get<std::string>()));
  }
}

// The choice is made for the whole name: in C3 A1 E1 the last byte is not valid UTF-8, so C3 A1 is
// no longer read as one a-acute but as two ISO 8859-2 letters. Control characters come out as
// visible \xHH text.
TEST(Megjelenit, Utf8AsItIsOtherNamesAsIso88592) {
  const struct {
    const char* name;
    std::string bytes;
    std::string want;
  } kCases[] = {
      {"ascii", "A B", "A B"},
      {"UTF-8 stays", "Tant\xC3\xA1rgy", "Tant\xC3\xA1rgy"},
      {"ISO 8859-2 a-acute", "Tant\xE1rgy", "Tant\xC3\xA1rgy"},
      {"ISO 8859-2 o-double-acute, u-double-acute", "\xF5\xFB", "\xC5\x91\xC5\xB1"},
      {"the verdict bytes", kFuggosegorzo, "f\xC3\xBCgg\xC5\x91s\xC3\xA9g\xC5\x91rz\xC5\x91"},
      {"one stray byte turns the whole name", "\xC3\xA1\xE1", "\xC4\x82\xC4\x84\xC3\xA1"},
      {"tab", "a\tb", "a\\x09b"},
      {"C1 control in ISO 8859-2", "\x85x\xE1", "\\x85x\xC3\xA1"},
      {"DEL", "\x7F", "\\x7F"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.want, megjelenit(c.bytes));
  }
  EXPECT_EQ("{}", halmazSzoveg(AttributumSetT{}));
  // The elements come out in the set's order, not as listed, and each in its readable form: F5
  // prints as o-double-acute.
  EXPECT_EQ("{A, B, \xC5\x91}", halmazSzoveg(AttributumSetT{"B", "A", "\xF5"}));
}

// The limit counts the bytes kept, without the three of the ellipsis: at 6, ten letters keep 4 in
// front and 2 behind. In the accented row 4 bytes in front would split the second two-byte letter,
// so only 3 stay.
TEST(Rovidit, KeepsBothEndsAtCharacterBoundaries) {
  const struct {
    std::string s;
    size_t max;
    std::string want;
  } kCases[] = {
      {"abc", 3, "abc"},
      {"abcdefghij", 6, "abcd\xE2\x80\xA6ij"},
      // Never half of a character: the cut moves back to where one starts.
      {"a\xC5\x91\xC5\x91\xC5\x91\xC5\x91", 6, "a\xC5\x91\xE2\x80\xA6\xC5\x91"},
      {"", 0, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.s);
    EXPECT_EQ(c.want, rovidit(c.s, c.max));
  }
}

// roviditettMegjelenit keeps only the two ends of a long display form while it walks the name;
// it must cut exactly where rovidit cuts the whole form, also when a multi-byte character, a
// \xNN escape or an ISO 8859-2 letter (two bytes shown for one) straddles a cut, at every
// offset around both cuts and across the lengths where it switches from the whole form.
TEST(RoviditettMegjelenit, CutsAsRoviditOnTheWholeForm) {
  const std::string kDarabok[] = {"a",    "\xC5\x91", "\xE2\x80\xA6", "\xF0\x9F\x98\x80",
                                  "\x01", "\xE1",     "\xF5\x01"};
  for (const std::string& darab : kDarabok) {
    for (size_t elotag = 0; elotag < 8; ++elotag) {
      for (const size_t hossz : {10, 30, 39, 40, 41, 60, 200}) {
        const size_t max = 20;
        std::string nev(elotag, 'x');
        while (nev.size() < hossz) nev += darab;
        // A lone byte among UTF-8 ("\xE1") turns the whole name into ISO 8859-2.
        SCOPED_TRACE(testing::PrintToString(nev));
        EXPECT_EQ(rovidit(megjelenit(nev), max), roviditettMegjelenit(nev, max));
        EXPECT_EQ(rovidit(megjelenit(nev + "tail"), max), roviditettMegjelenit(nev + "tail", max));
      }
    }
  }
}

// A set or a list written to a stream reads as the one built as text, empty names and separators
// included.
TEST(IrHalmaz, WritesWhatTheTextFormsBuild) {
  const std::vector<std::vector<std::string>> kCases = {
      {}, {"A"}, {"A", "B"}, {"", "A"}, {"A", "", ""}, {"", ""}, {"\xE1", "\x01", "\xC5\x91"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c));
    std::ostringstream out;
    irHalmaz(out, c);
    EXPECT_EQ(halmazSzoveg(c), out.str());
    std::ostringstream lista;
    irNevLista(lista, c);
    EXPECT_EQ(nevLista(c), lista.str());
  }
}

}  // namespace
}  // namespace dekompviz
