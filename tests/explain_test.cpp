// dekompviz-explain's library side: line numbering, agreement with megoriz on random inputs
// (a lost dependency is reported exactly when megoriz says kNemFuggosegorzo, and the trace
// ends in the same Z), and the lossless escaping of names in JSON and DOT.
#include "explain.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "explain_dot.h"
#include "explain_json.h"
#include "literal.h"
#include "test_util.h"

namespace {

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
  EXPECT_EQ("A, -> B,", dump(*m.fuggosegek[0]));
  EXPECT_EQ("\t, -> \t,", dump(*m.fuggosegek[1]));
  EXPECT_EQ("C, -> C,", dump(*m.fuggosegek[3]));
}

TEST(Magyaraz, WitnessOfEachKind) {
  const MagyarazatT m = explain("A, B\nB, C\n\nA -> B\nB -> C\nA -> C\nA, C -> A\nC -> D\n", true);
  ASSERT_EQ(5u, m.megorzes.size());
  EXPECT_EQ(std::optional<size_t>(0), m.megorzes[0].vagas);
  EXPECT_EQ((std::vector<size_t>{0, 1}), m.megorzes[2].lepesek);
  EXPECT_TRUE(m.megorzes[3].megorzott);
  EXPECT_FALSE(m.megorzes[3].vagas);
  EXPECT_TRUE(m.megorzes[3].lepesek.empty());
  EXPECT_FALSE(m.megorzes[4].megorzott);
  EXPECT_EQ("C,", dump(m.megorzes[4].Z));
  EXPECT_EQ("D,", dump(m.megorzes[4].hianyzik));
  EXPECT_EQ(1u, m.elveszett);
}

TEST(Agreement, ExplainReportsLostExactlyWhenMegorizSaysSo) {
  std::mt19937 rng(20261215);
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
    for (int i = static_cast<int>(rng() % 5); i > 0; --i) input += nevek(n, 4) + "A\n";
    input += "\n";
    for (int i = static_cast<int>(rng() % 8); i > 0; --i) {
      input += nevek(n, 3) + " -> " + nevek(n, 2) + (rng() % 4 ? "\n" : "\n \n");
    }
    SCOPED_TRACE(input);
    const MagyarazatT m = explain(input, true);
    const bool megorzo = megoriz(m.vagasok, m.F) == kFuggosegorzo;
    ASSERT_EQ(megorzo, m.elveszett == 0);
    ASSERT_EQ(megorzo, literal::megoriz(m.vagasok, m.F));
    // Every dependency's line parses back into it; its trace reaches the verdict's Z.
    std::vector<std::string> lines{""};
    for (const char c : input) {
      if (c == '\n') {
        lines.emplace_back();
      } else {
        lines.back().push_back(c);
      }
    }
    for (size_t i = 0; i < m.fuggosegek.size(); ++i) {
      ASSERT_EQ(readFuggoseg(lines[m.fuggoseg_sorok[i] - 1]), *m.fuggosegek[i]);
      const MegorzesT& e = m.megorzes[i];
      AttributumSetT Z = m.fuggosegek[i]->left;
      for (const LepesT& l : m.nyomok[i]) Z.insert(l.hozzaadott.begin(), l.hozzaadott.end());
      ASSERT_EQ(e.megorzott, MyIsSubSet(m.fuggosegek[i]->right, Z));
      if (!e.megorzott) {
        ASSERT_EQ(dump(e.Z), dump(Z));
      }
    }
  }
}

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
  std::mt19937 rng(99);
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    for (int i = static_cast<int>(rng() % 12); i > 0; --i) bytes += static_cast<char>(rng());
    const std::string text = jsonNev(bytes);
    // nlohmann refuses invalid UTF-8: dumping proves the text is valid.
    const nlohmann::json j = text;
    ASSERT_EQ(bytes, jsonNevVissza(nlohmann::json::parse(j.dump()).get<std::string>()));
  }
}

TEST(DotCimke, QuotesAndEscapes) {
  const struct {
    std::string nev;
    const char* want;
  } kCases[] = {
      {"A B", "A B"},    {"say \"x\"", "say \\\"x\\\""}, {"a\\n", "a\\\\n"}, {"\xF5", "\\\\xF5"},
      {"\t", "\\\\x09"}, {"\xC5\x91", "\xC5\x91"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nev);
    EXPECT_EQ(c.want, dotCimke(c.nev));
  }
}

}  // namespace
