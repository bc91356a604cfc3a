// The JSON and DOT writers of the kit: the JSON layout is nlohmann's dump(2) byte for byte, and
// every text is escaped for the syntax it lands in.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "kit/dot_writer.h"
#include "kit/json_writer.h"
#include "kit/names.h"

namespace dekompviz {
namespace {

// Drives the writer by hand through nested, empty and scalar values, then parses the text and
// dumps it again, so a difference in indentation, comma or escape fails the comparison.
TEST(JsonWriter, WritesTheLayoutOfDump2) {
  // The explicit length 5 keeps the zero byte and the x after it; without it the string would end
  // at "nul".
  const std::vector<std::string> names = {"A", "quote \" back \\ tab \t", std::string("nul\0x", 5),
                                          "\xF5 not UTF-8", "\x01\x1F"};
  std::ostringstream out;
  JsonWriter w(out);
  w.beginObject();
  w.key("names");
  w.names(names);
  w.key("empty_array");
  w.beginArray();
  w.endArray();
  w.key("empty_object");
  w.beginObject();
  w.endObject();
  w.key("nested");
  w.beginArray();
  w.beginObject();
  w.key("n");
  w.number(42);
  w.key("t");
  w.boolean(true);
  w.key("z");
  w.null();
  w.endObject();
  w.string("line\nbreak");
  w.endArray();
  w.endObject();
  const std::string doc = out.str();
  // The ordered type keeps keys as written; plain json would sort them, putting empty_array before
  // names, and the dump would differ.
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(doc);
  EXPECT_EQ(j.dump(2), doc);
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(i);
    // Byte F5 cannot stand in JSON text, so it travels as U+F7F5 and must be turned back before
    // comparing.
    EXPECT_EQ(names[i], jsonNevVissza(j["names"][i].get<std::string>()));
  }
}

TEST(JsonWriter, JsonStringEscapesAsTheWriterDoes) {
  const struct {
    std::string text;
    const char* want;
  } kCases[] = {
      {"plain \xC5\x91", "\"plain \xC5\x91\""},
      {"\"\\\b\f\n\r\t", "\"\\\"\\\\\\b\\f\\n\\r\\t\""},
      {std::string("\0\x1F", 2), "\"\\u0000\\u001f\""},
      {"", "\"\""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(c.want, jsonString(c.text));
    // dump throws on invalid UTF-8, so each case must be valid.
    EXPECT_EQ(nlohmann::json(c.text).dump(), jsonString(c.text));
  }
}

TEST(DotWriter, EscapesForEachSyntax) {
  // The backslash before n is doubled, so DOT does not read a line break.
  EXPECT_EQ("say \\\"x\\\" a\\\\n \xC5\x91", dotIdezett("say \"x\" a\\n \xC5\x91"));
  EXPECT_EQ("\"a\\\"b\"", dotString("a\"b"));
  EXPECT_EQ("a &amp; b &lt;c&gt; &quot;d&quot;", htmlSzoveg("a & b <c> \"d\""));
}

}  // namespace
}  // namespace dekompviz
