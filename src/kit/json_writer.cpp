// json_writer: escapes as nlohmann does for valid UTF-8 without ensure_ascii: the two-character
// escapes, other control characters as \u00xx, every other byte as it is.
#include "kit/json_writer.h"

#include "kit/names.h"

namespace dekompviz {

const char kProgramVerzio[] = DEKOMPVIZ_VERSION;

namespace {

// Hands the escaped form of s, without quotes, to write in pieces. Byte by byte, so the text
// may come in pieces of any cut.
template <typename Write>
void escapeBody(std::string_view s, Write write) {
  size_t plain = 0;  // bytes from here on go out in one piece
  for (size_t i = 0; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const char* escape = nullptr;
    switch (b) {
      case '\b':
        escape = "\\b";
        break;
      case '\t':
        escape = "\\t";
        break;
      case '\n':
        escape = "\\n";
        break;
      case '\f':
        escape = "\\f";
        break;
      case '\r':
        escape = "\\r";
        break;
      case '"':
        escape = "\\\"";
        break;
      case '\\':
        escape = "\\\\";
        break;
      default:
        break;
    }
    if (escape == nullptr && b > 0x1F) continue;
    write(s.substr(plain, i - plain));
    plain = i + 1;
    if (escape != nullptr) {
      write(escape);
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      const char u[] = {'\\', 'u', '0', '0', kHex[b >> 4], kHex[b & 0xF]};
      write(std::string_view(u, sizeof u));
    }
  }
  write(s.substr(plain));
}

// The same, quotes included.
template <typename Write>
void escapeInto(std::string_view s, Write write) {
  write("\"");
  escapeBody(s, write);
  write("\"");
}

}  // namespace

std::string jsonString(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  escapeInto(s, [&out](std::string_view piece) { out.append(piece); });
  return out;
}

void JsonWriter::key(const char* k) {
  item();
  out_ << '"' << k << "\": ";
  after_key_ = true;
}

void JsonWriter::string(std::string_view s) {
  item();
  escapeInto(s, [this](std::string_view piece) {
    out_.write(piece.data(), static_cast<std::streamsize>(piece.size()));
  });
}

void JsonWriter::number(std::uint64_t n) {
  item();
  out_ << n;
}

void JsonWriter::boolean(bool b) {
  item();
  out_ << (b ? "true" : "false");
}

void JsonWriter::null() {
  item();
  out_ << "null";
}

void JsonWriter::name(std::string_view nev) {
  item();
  const auto write = [this](std::string_view piece) {
    out_.write(piece.data(), static_cast<std::streamsize>(piece.size()));
  };
  write("\"");
  jsonNevDarabok(nev, [&write](std::string_view piece) { escapeBody(piece, write); });
  write("\"");
}

// Before every value: a value after a key follows it on its line; a container's elements each
// start a line of their own, the first right after the opening bracket.
void JsonWriter::item() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (empty_.empty()) return;
  out_ << (empty_.back() ? "\n" : ",\n");
  empty_.back() = false;
  indent(empty_.size());
}

void JsonWriter::open(char c) {
  item();
  out_ << c;
  empty_.push_back(true);
}

void JsonWriter::close(char c) {
  const bool empty = empty_.back();
  empty_.pop_back();
  if (!empty) {
    out_ << '\n';
    indent(empty_.size());
  }
  out_ << c;
}

void JsonWriter::indent(size_t depth) {
  for (size_t i = 0; i < depth; ++i) out_ << "  ";
}

void JsonWriter::documentHead(std::string_view program) {
  beginObject();
  key("format_version");
  number(static_cast<size_t>(kJsonFormatVersion));
  key("program");
  string(program);
  key("version");
  string(kProgramVerzio);
}

}  // namespace dekompviz
