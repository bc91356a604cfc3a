// pipeline_fuzzer: arbitrary bytes through the whole run of the tool, in process, with the input
// file and the report replaced by in-memory streams: read_input, kiiras, megoriz, and the
// report's line end and verdict.
//
// Beyond "no crash, no sanitizer report", every unit checks what a user relies on:
//   - reading a stream that does not fail always succeeds, and the report echoes every line of
//     the input, each ended by '\n', with only the CR of a CR LF pair dropped: no byte is lost;
//   - the listing has one line per component and per dependency, plus its three fixed lines;
//   - the verdict is one of the two verdict texts;
//   - when the input fails after k bytes, the reader says so and the report holds exactly the
//     lines that were complete before the failure;
//   - when the report fails after k bytes, the reader says so and stops there;
//   - the tool's own way (the compact reader fed in blocks of sizes that the unit picks, the
//     listing from ids, the verdict on the compiled ids) gives the same echo, listing and
//     verdict as the sets.
// Any broken check aborts, which libFuzzer reports as a crash with the unit that caused it.
#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>

#include "core/compact_input.h"
#include "core/input_reader.h"
#include "core/listing.h"
#include "core/preservation.h"
#include "fuzz_check.h"

namespace dekompviz {
namespace {

// The report the reader must write for text: every '\n'-separated piece, a CR dropped only
// where it stood directly before a '\n', each piece followed by '\n'. Written out the long way,
// character by character, so it shares no code with the reader.
std::string expectedEcho(std::string_view text) {
  std::string echo;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    echo += text[i];
  }
  return echo + '\n';
}

// Serves text, then fails like a disk does: the read that would go past it throws, which the
// stream turns into badbit.
class FailingInput : public std::streambuf {
 public:
  explicit FailingInput(std::string_view text) : text_(text) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  int_type underflow() override { throw std::ios_base::failure("read error"); }

 private:
  std::string text_;
};

// Takes limit bytes, then refuses every further byte like a full disk. No buffer, so the
// failure shows at the exact byte.
class FullOutput : public std::streambuf {
 public:
  explicit FullOutput(size_t limit) : limit_(limit) {}
  const std::string& written() const { return written_; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (written_.size() >= limit_) return traits_type::eof();
    written_ += traits_type::to_char_type(c);
    return c;
  }

 private:
  size_t limit_;
  std::string written_;
};

size_t countLines(const std::string& text) {
  size_t n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

// The run of the tool, as main does it, on streams that never fail.
void fullRun(std::string_view text) {
  std::istringstream input{std::string(text)};
  std::ostringstream report;
  VagasokT vagasok;
  FuggosegSetT fuggosegek;
  check(read_input(input, vagasok, fuggosegek, report) == OlvasasT::kRendben, "read failed");
  const std::string echo = expectedEcho(text);
  check(report.str() == echo, "the report does not echo the input");

  std::ostringstream konzol;
  kiiras(vagasok, fuggosegek, konzol);
  check(countLines(konzol.str()) == 3 + vagasok.size() + fuggosegek.size(),
        "the listing does not have one line per component and dependency");

  const std::string verdict = megoriz(vagasok, fuggosegek);
  check(verdict == kFuggosegorzo || verdict == kNemFuggosegorzo, "not a verdict");
  report << '\n' << verdict;
  check(report.str() == echo + '\n' + verdict, "the report does not end with the verdict");

  CompactInput in;
  std::string compact_echo;
  CompactReader reader(in, [&](std::string_view bytes) {
    compact_echo.append(bytes);
    return true;
  });
  const size_t block = text.empty() ? 1 : 1 + static_cast<unsigned char>(text[0]) % 13;
  for (size_t at = 0; at < text.size(); at += block) {
    check(reader.feed(text.substr(at, block)), "the compact reader refused a block");
  }
  check(reader.finish(), "the compact reader refused its end");
  check(compact_echo == echo, "the compact reader's echo differs");
  std::string listing;
  kiiras(in, [&](std::string_view bytes) {
    listing.append(bytes);
    return true;
  });
  check(listing == konzol.str(), "the listing from ids differs");
  check(megoriz(compile(in)) == verdict, "the verdict on the compact form differs");
}

// The input fails after its first k bytes: the report holds the lines completed before.
void failingInput(std::string_view text, size_t k) {
  FailingInput buf(text.substr(0, k));
  std::istream input(&buf);
  std::ostringstream report;
  VagasokT vagasok;
  FuggosegSetT fuggosegek;
  check(read_input(input, vagasok, fuggosegek, report) == OlvasasT::kOlvasasiHiba,
        "a failed read was not reported");
  // Up to and including the last line feed before the failure; expectedEcho's own final
  // line end stands for the line the failure cut short, which is never echoed.
  const size_t last_lf = text.substr(0, k).rfind('\n');
  std::string want;
  if (last_lf != std::string_view::npos) {
    want = expectedEcho(text.substr(0, last_lf + 1));
    want.pop_back();
  }
  check(report.str() == want, "a failed read did not keep exactly the complete lines");
}

// The report refuses every byte after its first k: the reader stops with a write error.
void fullReport(std::string_view text, size_t k) {
  std::istringstream input{std::string(text)};
  FullOutput buf(k);
  std::ostream report(&buf);
  VagasokT vagasok;
  FuggosegSetT fuggosegek;
  const OlvasasT status = read_input(input, vagasok, fuggosegek, report);
  const std::string echo = expectedEcho(text);
  check((status == OlvasasT::kIrasiHiba) == (echo.size() > k), "a full report went unnoticed");
  check(echo.compare(0, buf.written().size(), buf.written()) == 0,
        "the report is not a prefix of the echo");
}

// One unit.
int fuzzOne(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fullRun(text);
  // Fault points that move with the input, so that the fuzzer reaches every position.
  failingInput(text, size / 2);
  fullReport(text, size - size / 3);
  return 0;
}

}  // namespace
}  // namespace dekompviz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return dekompviz::fuzzOne(data, size);
}
