// The summary picture (kiirOsszegzoDot): what it draws of an input too large for the full one,
// and that it stays within its bounds whatever the input. The full picture is tested end to end
// (tests/explain_e2e_test.cpp), rendered by dot itself.
#include "kit/explain_dot.h"

#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <utility>

#include "analysis/explanation.h"
#include "kit/source_file.h"

namespace dekompviz::explain {
namespace {

// n components {a_i, b_i}; a_i -> b_i holds inside one; for i < lost, b_i -> a_(i+1) is lost.
std::string pairs(size_t n, size_t lost) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += "a" + std::to_string(i) + ", b" + std::to_string(i) + "\n";
  s += "\n";
  for (size_t i = 0; i < n; ++i) {
    s += "a" + std::to_string(i) + " -> b" + std::to_string(i) + "\n";
    if (i < lost) s += "b" + std::to_string(i) + " -> a" + std::to_string((i + 1) % n) + "\n";
  }
  return s;
}

std::string summary(const std::string& input, NyelvT nyelv) {
  ForrasT f;
  readSourceBytes(input, f);
  const MagyarazatT m = magyaraz(f.bemenet, false);
  std::ostringstream out;
  kiirOsszegzoDot(out, m, "in.txt", nyelv);
  return out.str();
}

size_t count(const std::string& dot, const std::string& pattern) {
  const std::regex re(pattern);
  return static_cast<size_t>(
      std::distance(std::sregex_iterator(dot.begin(), dot.end(), re), std::sregex_iterator()));
}

TEST(KiirOsszegzoDot, DrawsComponentsAndLostDependenciesWithinItsBounds) {
  const struct {
    const char* what;
    std::string input;
    size_t components;              // boxes of components
    size_t lost;                    // red boxes of lost dependencies
    const char* hidden_components;  // the dashed box's label, or "" for none
    const char* hidden_lost;
  } kCases[] = {
      {"few, nothing lost", pairs(3, 0), 3, 0, "", ""},
      {"few, all lost", pairs(3, 3), 3, 3, "", ""},
      {"31 components", pairs(31, 0), 30, 0, "\u2026 (1)", ""},
      // The first 40 lost start from R1 to R40: those join the first 30.
      {"60 lost of 120", pairs(60, 60), 40, 40, "\u2026 (20)", "\u2026 (20)"},
      // A lost dependency from a component past the first 30 brings that one in.
      {"one lost, far down", pairs(50, 0) + "b45 -> a0\n", 31, 1, "\u2026 (19)", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::string dot = summary(c.input, NyelvT::kAngol);
    EXPECT_EQ(c.components, count(dot, "\n  k[1-9][0-9]* \\[label=\"R"));
    EXPECT_EQ(c.lost, count(dot, "\n  d[1-9][0-9]* \\[label="));
    // The dashed boxes that count what is left out, found as plain text.
    const auto box = [&dot](const char* node, const char* label) {
      return dot.find(std::string("\n  ") + node + " [label=\"" + label + "\"") !=
             std::string::npos;
    };
    for (const auto& [node, label] :
         {std::pair{"k0", c.hidden_components}, std::pair{"d0", c.hidden_lost}}) {
      EXPECT_EQ(*label != '\0', dot.find(std::string("\n  ") + node + " ") != std::string::npos)
          << node;
      if (*label != '\0') {
        EXPECT_TRUE(box(node, label)) << dot;
      }
    }
    // The legend names the red boxes, and only when there are some.
    EXPECT_EQ(c.lost > 0, dot.find(">lost</TD>") != std::string::npos);
    // Every edge joins a lost dependency to its component: no node of a name is drawn.
    EXPECT_EQ(c.lost, count(dot, " -> d[1-9][0-9]* \\[arrowhead=none"));
    EXPECT_EQ(0u, count(dot, "cluster"));
  }
}

TEST(KiirOsszegzoDot, BreaksALongComponentAfterACommaAndTitlesInTheLanguage) {
  std::string wide;
  for (int i = 0; i < 20; ++i)
    wide += (i ? ", " : "") + std::string("attribute_") + std::to_string(i);
  const std::string input = wide + "\n\nattribute_0 -> attribute_1\n";
  const std::string en = summary(input, NyelvT::kAngol);
  EXPECT_NE(std::string::npos, en.find("R1: attribute_0, attribute_1,")) << en;
  // Lines of about 60 bytes, each broken after a comma, the space dropped.
  EXPECT_NE(std::string::npos, en.find(",\\nattribute_")) << en;
  EXPECT_EQ(std::string::npos, en.find(", \\n")) << en;
  EXPECT_NE(std::string::npos, en.find("dependency-preserving")) << en;
  EXPECT_NE(std::string::npos, summary(input, NyelvT::kMagyar).find("vesztes\u00E9gmentes"));
}

}  // namespace
}  // namespace dekompviz::explain
