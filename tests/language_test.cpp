// The language of the environment and the filling of templates.
#include "kit/language.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "kit/glossary.h"

namespace dekompviz {
namespace {

// Inserted values are not searched for places again: the value "{}" stays as text and "x" goes
// into the template's second place. A position without a value, such as {5}, stays as written.
TEST(Kitolt, FillsInOrderOrByPositionAndLeavesSurplusPlaces) {
  EXPECT_EQ("a 1 b 2", kitolt("a {} b {}", {"1", "2"}));
  EXPECT_EQ("{} x x", kitolt("{} x {}", {"{}", "x"}));
  EXPECT_EQ("only {}", kitolt("only {}", {}));
  EXPECT_EQ("one two {}", kitolt("one {} {}", {"two"}));
  EXPECT_EQ("b a b", kitolt("{1} {0} {1}", {"a", "b"}));
  EXPECT_EQ("a {5} {x}", kitolt("{0} {5} {x}", {"a"}));
}

// LC_ALL goes before LC_MESSAGES, and that before LANG. An empty value counts as not set, while
// "C" decides for English even when the later ones are Hungarian.
TEST(NyelvKornyezetbol, FirstSetVariableDecides) {
  const struct {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    NyelvT want;
  } kCases[] = {
      {nullptr, nullptr, nullptr, NyelvT::kAngol},
      {nullptr, nullptr, "hu_HU.UTF-8", NyelvT::kMagyar},
      {"", "hu_HU", "en_US", NyelvT::kMagyar},
      {"C", "hu_HU", "hu_HU", NyelvT::kAngol},
      {"hu", nullptr, nullptr, NyelvT::kMagyar},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.lc_all ? c.lc_all : "-") + " " +
                 (c.lc_messages ? c.lc_messages : "-") + " " + (c.lang ? c.lang : "-"));
    // The environment belongs to the whole process, so each row sets or removes all three
    // variables; otherwise a value from the row before could decide.
    const auto set = [](const char* name, const char* value) {
      if (value == nullptr) {
        unsetenv(name);
      } else {
        setenv(name, value, 1);
      }
    };
    set("LC_ALL", c.lc_all);
    set("LC_MESSAGES", c.lc_messages);
    set("LANG", c.lang);
    EXPECT_EQ(c.want, nyelvKornyezetbol());
  }
}

TEST(FajlNev, StandardInputHasANameInEachLanguage) {
  EXPECT_EQ("standard input", fajlNev(NyelvT::kAngol, "-"));
  EXPECT_EQ("szabv\xC3\xA1nyos bemenet", fajlNev(NyelvT::kMagyar, "-"));
  EXPECT_EQ("in.txt", fajlNev(NyelvT::kMagyar, "in.txt"));
  // The lone byte E1 is not valid UTF-8 and comes out as the two bytes of U+00E1.
  EXPECT_EQ("Tant\xC3\xA1rgy.txt", fajlNev(NyelvT::kAngol, "Tant\xE1rgy.txt"));
}

}  // namespace
}  // namespace dekompviz
