// The one glossary: every message of every catalog, in both languages, is there and uses the
// glossary's words, and so do the page's labels.
#include "kit/glossary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "kit/course_messages.h"
#include "kit/explain_messages.h"
#include "kit/program_messages.h"
#include "kit/warning_text.h"

namespace dekompviz {
namespace {

// Whether text holds word where a word starts: after its start or a byte that is no letter
// (bytes of 0x80 and above are parts of letters), so that "sz\u00E9tv\u00E1g\u00E1s" does not hold
// "v\u00E1g\u00E1s". A word that starts with no letter matches anywhere.
bool holdsWord(std::string_view text, std::string_view word) {
  const auto letter = [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 0x80;
  };
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    if (at == 0 || !letter(word[0]) || !letter(text[at - 1])) return true;
  }
  return false;
}

struct Message {
  std::string where;
  NyelvT nyelv;
  std::string text;
};

template <typename Kulcs>
void collect(const char* name, const KatalogusT<Kulcs>& (*catalog)(NyelvT),
             std::vector<Message>& out) {
  for (const NyelvT nyelv : {NyelvT::kAngol, NyelvT::kMagyar}) {
    const KatalogusT<Kulcs>& k = catalog(nyelv);
    for (size_t i = 0; i < k.sablonok.size(); ++i) {
      const std::string where = std::string(name) + " #" + std::to_string(i);
      ASSERT_NE(nullptr, k.sablonok[i]) << where << " has no message";
      ASSERT_NE('\0', k.sablonok[i][0]) << where << " is empty";
      out.push_back({where, nyelv, k.sablonok[i]});
    }
  }
}

// The page's labels, each language's block as one text.
void collectPage(std::vector<Message>& out) {
  std::ifstream in(DEKOMPVIZ_SOURCE_DIR "/web/page/labels.js", std::ios::binary);
  const std::string js((std::istreambuf_iterator<char>(in)), {});
  const size_t hu = js.find("\n  hu: {");
  const size_t en = js.find("\n  en: {");
  ASSERT_NE(std::string::npos, hu);
  ASSERT_NE(std::string::npos, en);
  ASSERT_LT(hu, en);
  out.push_back({"web/page/labels.js, hu", NyelvT::kMagyar, js.substr(hu, en - hu)});
  out.push_back({"web/page/labels.js, en", NyelvT::kAngol, js.substr(en)});
}

TEST(Glossary, EveryMessageIsThereAndUsesTheGlossarysWords) {
  std::vector<Message> messages;
  collect("glossary", szojegyzek, messages);
  collect("dekompviz-explain", explain::szovegek, messages);
  collect("dekompviz-course", course::szovegek, messages);
  collect("the programs", program::szovegek, messages);
  collect("warnings", mondatok, messages);
  collectPage(messages);
  for (const Message& m : messages) {
    for (const KerulendoT& k : kKerulendo) {
      if (k.nyelv != m.nyelv) continue;
      EXPECT_FALSE(holdsWord(m.text, k.szo))
          << m.where << " says \"" << k.szo << "\" where the glossary says \"" << k.helyette
          << "\": " << m.text;
    }
  }
}

TEST(Glossary, HoldsWordOnlyWhereAWordStarts) {
  const struct {
    const char* text;
    const char* word;
    bool want;
  } kCases[] = {
      {"a v\u00E1g\u00E1sok", "v\u00E1g\u00E1s", true},
      {"v\u00E1g\u00E1s", "v\u00E1g\u00E1s", true},
      {"sz\u00E9tv\u00E1g\u00E1s", "v\u00E1g\u00E1s", false},
      {"(R{}. komponens)", "}. komponens", true},
      {"inside component {}", "component {", true},
      {"inside component R{}", "component {", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, holdsWord(c.text, c.word));
  }
}

TEST(Glossary, PhrasesInBothLanguages) {
  EXPECT_EQ("R12", komponensNev(12));
  EXPECT_EQ("line 4", sorSzoveg(NyelvT::kAngol, 4));
  EXPECT_EQ("4. sor", sorSzoveg(NyelvT::kMagyar, 4));
}

}  // namespace
}  // namespace dekompviz
