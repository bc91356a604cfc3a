// End-to-end tests of dekompviz-explain --format dot: the teaching picture checked line by line,
// long names shortened, and every picture rendered by Graphviz where it is installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "explain_e2e_util.h"
#include "kit/dot_writer.h"

namespace dekompviz {
namespace explain_e2e {
namespace {

namespace fs = std::filesystem;

// The dot program on PATH, or empty.
std::string findDot() {
  const char* path = std::getenv("PATH");
  std::string rest = path ? path : "";
  while (!rest.empty()) {
    const size_t colon = rest.find(':');
    const fs::path p = fs::path(rest.substr(0, colon)) / "dot";
    if (access(p.c_str(), X_OK) == 0) return p.string();
    rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
  }
  return "";
}

// The graph the program draws, checked line by line for what a reader must see.
TEST(ExplainDot, TeachingPicture) {
  // The five-component chase example: C, E -> A is drawn from component 5, which holds both.
  const RunResult r =
      explain("A, B\nB, C\nC, D\nD, E\nC, E, F\n\nA -> B\nB -> C\nC, E -> A\nA -> D\nD -> Q\n",
              {"-f", "dot", "in.txt"});
  ASSERT_EQ(1, r.status);
  const std::string& g = r.out;
  const auto van = [&](const std::string& s) {
    EXPECT_NE(std::string::npos, g.find(s)) << s << "\n" << g;
  };
  van("in.txt: not dependency-preserving (3 of 5 lost); lossless join: no");
  van("    label=\"R1: A, B\";\n");
  van("    label=\"R5: C, E, F\";\n");
  EXPECT_LT(g.find("cluster_1 "), g.find("cluster_2 "));
  EXPECT_LT(g.find("cluster_4 "), g.find("cluster_5 "));
  van("d3 [label=\"C, E \xE2\x86\x92 A\"");
  van("  c5_2 -> d3 [arrowhead=none");
  van("  c5_4 -> d3 [arrowhead=none");
  van("  c1_1 -> c2_1 [dir=none, style=dotted");  // B in components 1 and 2
  van("  u6 [label=\"Q\", style=dashed");
  for (const char* jel : {"preserved inside a component", "derived through components", "lost",
                          "held by no component", "one attribute in two components"}) {
    van(jel);
  }
  // A derived dependency's path: A -> D through components 1, 2 and 3.
  const RunResult d = explain("A, B\nB, C\nC, D\n\nA -> B\nB -> C\nC -> D\nA -> D\n",
                              {"-f", "dot", "--lang", "hu", "in.txt"});
  ASSERT_EQ(0, d.status);
  for (const char* el :
       {"c1_0 -> c1_1 [style=dashed", "c2_1 -> c2_2 [style=dashed", "c3_2 -> c3_3 [style=dashed",
        "label=\"3: A \xE2\x86\x92 D\"", "d4 -> c3_3 [color=\"#1f5fbf\"]",
        "in.txt: f" HU_UE "gg" HU_OO "s" HU_E "g" HU_OO "rz" HU_OO}) {
    EXPECT_NE(std::string::npos, d.out.find(el)) << el << "\n" << d.out;
  }
}

// Names of 20 KB: shortened in labels, keeping both ends, so that two of them that differ only
// at the end still look different; their nodes stay apart.
TEST(ExplainDot, LongNamesAreShortened) {
  const std::string h(20000, 'x');
  const RunResult r =
      explain(h + "1, " + h + "2\n\n" + h + "1 -> " + h + "2\n", {"-f", "dot", "in.txt"});
  ASSERT_EQ(0, r.status);
  const std::string kEllipszis = "\xE2\x80\xA6";
  const std::string rovid = std::string(kDotNevMax - kDotNevMax / 3, 'x') + kEllipszis +
                            std::string(kDotNevMax / 3 - 1, 'x');
  EXPECT_NE(std::string::npos, r.out.find("c1_0 [label=\"" + rovid + "1\"];")) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("c1_1 [label=\"" + rovid + "2\"];")) << r.out;
  EXPECT_GT(4000u, r.out.size());
}

TEST(ExplainDot, RendersWithGraphviz) {
  const std::string dot = findDot();
  if (dot.empty()) GTEST_SKIP() << "graphviz (dot) is not installed";
  const std::string hosszu(20000, 'x');
  const struct {
    const char* name;
    std::string input;
    std::vector<std::string> args;
    int status;
  } kCases[] = {
      {"lost dependency", kLost, {}, 1},
      {"quotes, backslash, uncovered and non-UTF-8 names",
       "A \"x\", B\\\n\nA \"x\" -> \xF5\n-> B\\\n",
       {},
       1},
      {"no components", "\nA -> B\n", {}, 1},
      {"Hungarian, with every kind of warning", kWarnInput, {"--lang", "hu"}, 1},
      {"two 20 KB names that differ at their end",
       hosszu + "1, " + hosszu + "2\n\n" + hosszu + "1 -> " + hosszu + "2\n" + hosszu + "2 -> Q\n",
       {},
       1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    writeFile(tmp.work() / "in.txt", c.input);
    std::vector<std::string> args{"--format=dot", "in.txt"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult r = run(tmp, DEKOMPVIZ_EXPLAIN_BIN, args);
    ASSERT_EQ(c.status, r.status);
    EXPECT_GT(16000u, r.out.size() / 4);  // no label near Graphviz's limit
    const RunResult png = run(tmp, dot, {"-Tpng", "-o", "out.png"}, r.out);
    EXPECT_EQ(0, png.status) << png.err;
    EXPECT_EQ("", png.err);
    EXPECT_EQ("\x89PNG", readFile(tmp.work() / "out.png").substr(0, 4));
  }
}

// The pictures of the examples, rendered as a user renders them; where a developer wants to
// look at them, DEKOMPVIZ_PICTURES names a folder to keep them in.
TEST(ExplainDot, ExamplesRender) {
  const std::string dot = findDot();
  if (dot.empty()) GTEST_SKIP() << "graphviz (dot) is not installed";
  const char* keep = std::getenv("DEKOMPVIZ_PICTURES");
  for (const auto& e : fs::directory_iterator(fs::path(DEKOMPVIZ_SOURCE_DIR) / "examples")) {
    for (const char* nyelv : {"en", "hu"}) {
      const std::string nev = e.path().stem().string() + "-" + nyelv + ".png";
      SCOPED_TRACE(nev);
      TempDir tmp;
      writeFile(tmp.work() / "in.txt", readFile(e.path()));
      const RunResult r = run(tmp, DEKOMPVIZ_EXPLAIN_BIN, {"-f", "dot", "--lang", nyelv, "in.txt"});
      ASSERT_GE(1, r.status);
      const RunResult png = run(tmp, dot, {"-Tpng", "-o", "out.png"}, r.out);
      EXPECT_EQ(0, png.status) << png.err;
      EXPECT_EQ("", png.err);
      const std::string bytes = readFile(tmp.work() / "out.png");
      EXPECT_EQ("\x89PNG", bytes.substr(0, 4));
      if (keep) writeFile(fs::path(keep) / nev, bytes);
    }
  }
}

}  // namespace
}  // namespace explain_e2e
}  // namespace dekompviz
