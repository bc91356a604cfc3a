// dekompviz-explain's library side: line numbering, agreement with megoriz on random inputs
// (a lost dependency is reported exactly when megoriz says kNemFuggosegorzo, and the recorded
// trace replays to the same Z), a table of every kind of warning, and the forms of names for
// JSON (lossless), for people and for DOT.
#include "explain.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <numeric>
#include <random>
#include <sstream>

#include "core/closure.h"
#include "explain_dot.h"
#include "explain_json.h"
#include "explain_names.h"
#include "explain_warnings.h"
#include "literal.h"
#include "test_util.h"

namespace dekompviz {

namespace {

// Tests of the analysis get their data here: beolvas fills the structure from the text, then
// magyaraz adds the verdicts to the same structure, so the order of the two calls matters. In the
// result, line numbers count from 1, while vagas and lepesek hold component indices from 0. The
// tests of name forms call their conversion functions directly on byte strings and need no input.
// The status is checked with EXPECT because a gtest ASSERT cannot be used in a function that
// returns a value.
MagyarazatT explain(const std::string& input, bool nyommal) {
  MagyarazatT m;
  std::istringstream in(input);
  EXPECT_EQ(OlvasasT::kRendben, beolvas(in, m));
  magyaraz(m, nyommal);
  return m;
}

TEST(Beolvas, NumbersLinesLikeTheReader) {
  // Blank lines are spaces only: the tab line is a dependency line; CR LF is one line end.
  const MagyarazatT m = explain("A, B\r\n  B,C\n   \nA -> B\n\n\t\n  \nB -> C\nC\n", false);
  EXPECT_EQ((std::vector<size_t>{1, 2}), m.vagas_sorok);
  EXPECT_EQ((std::vector<size_t>{4, 6, 8, 9}), m.fuggoseg_sorok);
  ASSERT_EQ(4u, m.fuggosegek.size());
  EXPECT_EQ("A, -> B,", dump(m.fuggosegek[0]));
  // A line without an arrow is read with the same set on both sides; here the tab itself is the
  // name. dump writes a comma after each name.
  EXPECT_EQ("\t, -> \t,", dump(m.fuggosegek[1]));
  EXPECT_EQ("C, -> C,", dump(m.fuggosegek[3]));
}

TEST(Magyaraz, WitnessOfEachKind) {
  const MagyarazatT m = explain("A, B\nB, C\n\nA -> B\nB -> C\nA -> C\nA, C -> A\nC -> D\n", true);
  ASSERT_EQ(5u, m.megorzes.size());
  EXPECT_EQ(std::optional<size_t>(0), m.megorzes[0].vagas);
  // A -> C needs both components in this order: component 0 leads from A to B, and component 1
  // from B to C.
  EXPECT_EQ((std::vector<size_t>{0, 1}), m.megorzes[2].lepesek);
  EXPECT_TRUE(m.megorzes[3].megorzott);
  // A, C -> A is trivial. Preserved with neither a component nor steps is how such a dependency
  // looks, so code that reads the witness must allow for both being empty.
  EXPECT_FALSE(m.megorzes[3].vagas);
  EXPECT_TRUE(m.megorzes[3].lepesek.empty());
  EXPECT_FALSE(m.megorzes[4].megorzott);
  ASSERT_NE(nullptr, m.megorzes[4].veszteseg);
  // The closure of C is {C, D}, and its part within {B, C} is only C. Z therefore never grows
  // beyond the left side, and D is missing.
  EXPECT_EQ("C,", dump(m.megorzes[4].veszteseg->Z));
  EXPECT_EQ("D,", dump(m.megorzes[4].veszteseg->hianyzik));
  EXPECT_EQ(1u, m.elveszett);
}

TEST(Agreement, ExplainReportsLostExactlyWhenMegorizSaysSo) {
  // The fixed seed repeats the same draws on each run, and the trace below prints the input, so a
  // failing case can be rerun by itself.
  std::mt19937 rng(20261215);
  // Returns between 0 and max names from the first n letters, each followed by a comma. Names may
  // repeat, and the result may be empty.
  const auto nevek = [&](int n, int max) {
    std::string s;
    for (int i = std::uniform_int_distribution<int>(0, max)(rng); i > 0; --i) {
      s += std::string(1, static_cast<char>('A' + rng() % n)) + ",";
    }
    return s;
  };
  for (int round = 0; round < 2000; ++round) {
    const int n = 2 + static_cast<int>(rng() % 6);
    std::string input;
    // The closing A keeps a component line from being blank, which would end the component section
    // early. There may also be no components at all.
    for (int i = static_cast<int>(rng() % 5); i > 0; --i) input += nevek(n, 4) + "A\n";
    input += "\n";
    for (int i = static_cast<int>(rng() % 8); i > 0; --i) {
      // Either side may come out empty. About one dependency in four is followed by a line holding
      // one space, which is skipped but shifts the line numbers after it.
      input += nevek(n, 3) + " -> " + nevek(n, 2) + (rng() % 4 ? "\n" : "\n \n");
    }
    SCOPED_TRACE(input);
    const MagyarazatT m = explain(input, true);
    VagasokT v;
    FuggosegSetT F;
    toSets(*m.bemenet, v, F);
    const bool megorzo = megoriz(v, F) == kFuggosegorzo;
    ASSERT_EQ(megorzo, m.elveszett == 0);
    // A further implementation must give the same verdict, so that megoriz and the explanation
    // cannot pass merely by agreeing with each other.
    ASSERT_EQ(megorzo, literal::megoriz(v, F));
    // Every dependency's line parses back into it; its recorded steps replay, each one as
    // (Z n R)+ n R under the plain closure, to the verdict's Z.
    std::vector<std::string> lines{""};
    for (const char c : input) {
      if (c == '\n') {
        lines.emplace_back();
      } else {
        lines.back().push_back(c);
      }
    }
    for (size_t i = 0; i < m.fuggosegek.size(); ++i) {
      // Line numbers start at 1 and the vector at 0, hence the subtraction.
      ASSERT_EQ(readFuggoseg(lines[m.fuggoseg_sorok[i] - 1]), m.fuggosegek[i]);
      const MegorzesT& e = m.megorzes[i];
      // The replay works on its own copy of the left side and grows it only by what the trace
      // records.
      AttributumSetT Z = m.fuggosegek[i].left;
      for (const ZLepesT& l : e.naplo) {
        const AttributumSetT& R = m.vagasok[l.vagas];
        // The recorded intersection must fit Z as it stands after the earlier steps, so a missing
        // or misplaced step that changes it is caught here.
        ASSERT_EQ(dump(metszet(Z, R)), dump(l.Z_metszet_R));
        const AttributumSetT uj = metszet(lezaras(F, l.Z_metszet_R), R);
        // A closure contains the set it starts from, so the recorded intersection plus the added
        // names must be the whole result. With Z = {C}, R = {B, C} and a closure of {A, B, C}, the
        // result is {B, C} and the step adds B.
        ASSERT_EQ(dump(unio(l.Z_metszet_R, l.hozzaadott)), dump(uj));
        Z.insert(l.hozzaadott.begin(), l.hozzaadott.end());
      }
      // Trivial dependencies and those inside one component are left out, because their witness is
      // not a derivation and their trace need not reach the right side.
      if (e.megorzott && !trivialis(m.fuggosegek[i]) && !e.vagas) {
        ASSERT_TRUE(MyIsSubSet(m.fuggosegek[i].right, Z));
      }
      if (!e.megorzott) {
        ASSERT_NE(nullptr, e.veszteseg);
        // Equality, not mere inclusion: the trace has to account for every name the verdict says
        // was reached. With an empty trace, Z is the left side itself.
        ASSERT_EQ(dump(e.veszteseg->Z), dump(Z));
      }
    }
  }
}

TEST(JsonNev, EscapesWhatIsNotUtf8AndRoundTrips) {
  // A byte that is not part of valid UTF-8 becomes the character U+F700 plus its value, so 0xF5
  // turns into U+F7F5. Input that already holds a character of that range is escaped byte by byte
  // as well, or decoding would mistake it for an escaped byte. The NUL case passes a length, since
  // a plain literal would end at the NUL.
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
  std::mt19937 rng(99);
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    // Up to 11 bytes of any value, so stray bytes, cut sequences and control characters all mix.
    for (int i = static_cast<int>(rng() % 12); i > 0; --i) bytes += static_cast<char>(rng());
    const std::string text = jsonNev(bytes);
    // nlohmann refuses invalid UTF-8: dumping proves the text is valid.
    const nlohmann::json j = text;
    // The text also goes through JSON quoting and back, which shows that the two layers of
    // escaping do not disturb each other.
    ASSERT_EQ(bytes, jsonNevVissza(nlohmann::json::parse(j.dump()).get<std::string>()));
  }
}

TEST(Megjelenit, Utf8AsItIsOtherNamesAsIso88592) {
  // Unlike jsonNev this form cannot be reversed: Tant\xC3\xA1rgy and Tant\xE1rgy give the same
  // text, so it must not serve as a key. The choice of encoding is made for the whole name: one
  // stray \xE1 makes the valid pair before it read as two ISO 8859-2 letters. Control characters
  // become a visible backslash, x and two hex digits.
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
  EXPECT_EQ("{}", halmazSzoveg({}));
  // The names come out sorted whatever order they are given in, each converted for display.
  EXPECT_EQ("{A, B, \xC5\x91}", halmazSzoveg({"B", "A", "\xF5"}));
}

TEST(Rovidit, KeepsBothEndsAtCharacterBoundaries) {
  // max counts bytes of the original that may stay; the ellipsis comes on top. With 6, the head
  // gets 4 and the tail 2. In the accented case, byte 4 falls inside the second two-byte letter,
  // so the head shrinks to 3 bytes, and 5 are kept in all.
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

TEST(DotIdezett, EscapesQuotesAndBackslashes) {
  // The input holds a backslash followed by the letter n, not a line break. Doubling the backslash
  // keeps DOT from reading the pair as an escape. The surrounding quotes are not added here.
  EXPECT_EQ("say \\\"x\\\" a\\\\n \xC5\x91", dotIdezett("say \"x\" a\\n \xC5\x91"));
}

// Each warning as one line: kind, line, names, and what was read where the kind says it.
std::string dump(const FigyelmeztetesT& w) {
  std::string s = std::string(figyelmeztetesFajta(w.fajta)) + " " + std::to_string(w.sor);
  for (const std::string& n : w.nevek) s += " [" + n + "]";
  if (w.fajta == FigyelmeztetesFajtaT::kKotojel || w.fajta == FigyelmeztetesFajtaT::kNincsNyil) {
    s += " read " + dump(w.olvasott);
  }
  // Lines count from 1, so 0 can stand for no other line.
  if (w.masik_sor) s += " other " + std::to_string(w.masik_sor);
  return s;
}

TEST(Figyelmeztetesek, EachKind) {
  // Expected lines follow from how a dependency is split, at its first '-' and its first '>'. A -
  // B -> C gives {A} -> {C}, and B is dropped. A > B has no '-', so its left side is the whole
  // text and its right side B, which leads to three warnings on one line. Comparisons use the sets
  // as read: A,A -> B, repeats A -> B, and a component line of commas alone is an empty set that
  // lies within component 1.
  const struct {
    const char* name;
    const char* input;
    std::vector<std::string> want;
  } kCases[] = {
      {"clean input", "A, B\nB, C\n\nA -> B\nB -> C\n", {}},
      {"missing blank line: the dependency is a component name",
       "A, B\nA -> B\n",
       {"arrow-in-name 2 [A -> B]"}},
      {"a second arrow on a dependency line",
       "A, B, C\n\nA -> B -> C\n",
       {"arrow-in-name 3 [B -> C]", "not-covered 3 [B -> C]"}},
      {"hyphenated names",
       "customer-id, zip-code, city\n\ncustomer-id, zip-code -> city\n",
       {"hyphen 3 [customer-id] read customer, -> city,", "not-covered 3 [customer]"}},
      {"a spaced hyphen before the arrow",
       "A, B, C\n\nA - B -> C\n",
       {"hyphen 3 [-] read A, -> C,"}},
      {"shorthand over single names",
       "A, B, C\n\nAB -> C\n",
       {"shorthand 3 [AB] [A] [B]", "not-covered 3 [AB]"}},
      {"shorthand of UTF-8 letters, a repeated letter named once",
       "\xC3\xA1, b\n\n\xC3\xA1"
       "b\xC3\xA1 -> b\n",
       {"shorthand 3 [\xC3\xA1"
        "b\xC3\xA1] [\xC3\xA1] [b]",
        "not-covered 3 [\xC3\xA1"
        "b\xC3\xA1]"}},
      {"no shorthand when a letter is no name of its own", "AB, C\n\nAB -> C\n", {}},
      {"each uncovered name once, at its first line",
       "A\n\nA -> D\nD -> E\n",
       {"not-covered 3 [D]", "not-covered 4 [E]"}},
      {"repeated and contained components",
       "A, B, C\nB, A\nA, B, C\n,,\n\nA -> B\n",
       {"contained-component 2 [A] [B] other 1", "duplicate-component 3 [A] [B] [C] other 1",
        "contained-component 4 other 1"}},
      {"repeated dependency, however written",
       "A, B\n\nA -> B\nA,A -> B,\n",
       {"duplicate-dependency 4 other 3"}},
      {"no arrow",
       "A, B\n\nA, B\nA > B\n",
       {"no-arrow 3 read A,B, -> A,B,", "no-arrow 4 read A > B, -> B,", "arrow-in-name 4 [A > B]",
        "not-covered 4 [A > B]"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const MagyarazatT m = explain(c.input, false);
    std::vector<std::string> got;
    for (const FigyelmeztetesT& w : m.figyelmeztetesek) got.push_back(dump(w));
    // The lists are compared whole, so an extra warning or a different order fails too; the clean
    // input must give none.
    EXPECT_EQ(c.want, got);
  }
}

TEST(Figyelmeztetesek, ContainmentSearchStopsAtItsBudget) {
  // Sets of 10 and of 11 names out of 20: every small set's rarest name sits in about half the
  // large ones and almost none contains it, so the search would compare ~10^7 names.
  std::mt19937 rng(13);
  std::string input;
  for (const int meret : {10, 11}) {
    for (int i = 0; i < 3000; ++i) {
      std::vector<int> nevek(20);
      std::iota(nevek.begin(), nevek.end(), 0);
      // Shuffling all 20 numbers and taking the first ones gives a random set without repeats, so
      // each line has exactly the intended size.
      std::shuffle(nevek.begin(), nevek.end(), rng);
      for (int j = 0; j < meret; ++j) input += "N" + std::to_string(nevek[j]) + ",";
      input += "\n";
    }
  }
  const MagyarazatT m = explain(input, false);
  size_t korlat = 0;
  for (const FigyelmeztetesT& w : m.figyelmeztetesek) {
    korlat += w.fajta == FigyelmeztetesFajtaT::kBennfoglalasKorlat ? 1 : 0;
  }
  // Giving up is reported once for the whole input, not once per component. Only this kind is
  // counted, because the random sets may also yield genuine repeats or containments.
  EXPECT_EQ(1u, korlat);
}

}  // namespace

}  // namespace dekompviz
