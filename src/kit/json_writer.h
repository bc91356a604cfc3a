// json_writer: every JSON document of the programs and the page, written as it is read, in the
// layout of nlohmann::json::dump(2): two-space indentation, "key": value, empty containers as []
// and {}. The manual pages show that layout and readers may have matched it, so it is kept
// byte for byte; streaming keeps a document of a million components out of memory and costs a
// fraction of building one as values first. Names go through the lossless form of names.h.
// Cost: linear in the document. Tested by tests/writers_test.cpp (against nlohmann's own dump)
// and by every end-to-end test of a JSON document.
#ifndef DEKOMPVIZ_KIT_JSON_WRITER_H_
#define DEKOMPVIZ_KIT_JSON_WRITER_H_

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace dekompviz {

// The layout of every JSON document of the companion programs and the page, one number for
// all: a change that removes or renames a key, or changes a value's meaning, increases it; a
// new key does not. 3: one number for every document, and "program" and "version" after it;
// course's checks.
constexpr int kJsonFormatVersion = 3;

// The version of the programs, as --version prints it.
extern const char kProgramVerzio[];

class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) {}

  void beginObject() { open('{'); }
  void endObject() { close('}'); }
  void beginArray() { open('['); }
  void endArray() { close(']'); }
  // The key of the next value in an object. REQUIRES: k is plain ASCII without quotes.
  void key(const char* k);
  // A string of UTF-8 text.
  void string(std::string_view s);
  // 64 bits on every target: an exercise's number is, and the page's size_t has 32.
  void number(std::uint64_t n);
  void boolean(bool b);
  void null();
  // A name: its bytes in the lossless form of names.h.
  void name(std::string_view nev);
  template <typename Names>
  void names(const Names& nevek) {
    beginArray();
    for (const auto& n : nevek) name(n);
    endArray();
  }
  // The two sides of a dependency, "left": [...], "right": [...], inside an open object.
  template <typename Left, typename Right>
  void sides(const Left& bal, const Right& jobb) {
    key("left");
    names(bal);
    key("right");
    names(jobb);
  }
  // Opens a document: "format_version", then "program" (the program whose document it is)
  // and "version".
  void documentHead(std::string_view program);

 private:
  void item();
  void open(char c);
  void close(char c);
  void indent(size_t depth);

  std::ostream& out_;
  std::vector<bool> empty_;  // per open container: nothing written in it yet
  bool after_key_ = false;
};

// s as a JSON string with its quotes, escaped as the writer escapes it. REQUIRES: s is UTF-8.
std::string jsonString(std::string_view s);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_JSON_WRITER_H_
