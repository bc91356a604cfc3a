// End-to-end tests: the real dekompviz binary, run in a fresh temporary directory, compared by
// the exact bytes of its standard output, of every file it leaves, and by its exit status.
//
// A fixture is a folder under tests/e2e:
//   args     the arguments, one per line (no file: no arguments)
//   stdout   the expected standard output
//   status   the expected exit status (no file: 0)
//   before/  the files in the working directory before the run (symbolic links are followed,
//            so a fixture can point at a file under examples/)
//   after/   every file expected in the working directory after the run, byte for byte
// Cases that need a link, a device, a closed descriptor or bytes that a fixture file would hide
// are written out below, as the fault matrix. The inputs of a million lines and of one 50 MB
// line are in e2e_large_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/preservation.h"
#include "e2e_util.h"

namespace dekompviz {

namespace e2e {
namespace {

class Fixture : public ::testing::TestWithParam<std::string> {};

TEST_P(Fixture, MatchesExactBytes) {
  const fs::path dir = fs::path(DEKOMPVIZ_FIXTURES) / GetParam();
  TempDir tmp;
  for (const auto& [name, bytes] : snapshot(dir / "before")) writeFile(tmp.work() / name, bytes);

  const RunResult r = runTool(tmp, readLines(dir / "args"));

  const int want_status = fs::exists(dir / "status") ? std::stoi(readFile(dir / "status")) : 0;
  EXPECT_EQ(readFile(dir / "stdout"), r.out);
  EXPECT_EQ(want_status, r.status);
  EXPECT_EQ(snapshot(dir / "after"), snapshot(tmp.work()));
}

INSTANTIATE_TEST_SUITE_P(E2e, Fixture, ::testing::ValuesIn(subfolders(DEKOMPVIZ_FIXTURES)),
                         [](const auto& info) { return testName(info.param); });

// The same file under two names must be refused before anything is opened for writing.
constexpr char kInput[] = "A, B\n\nA -> B\n";
constexpr char kOldReport[] = "old report";
constexpr char kSameFile[] = "Az inputfajl es az outputfajl ugyanaz:in.txt\n";

TEST(E2eSameFile, RefusedByEveryKindOfSecondName) {
  const struct {
    const char* name;
    const char* report;
    void (*make)(const fs::path& work);
  } kCases[] = {
      {"same name", "in.txt", [](const fs::path&) {}},
      {"dot slash", "./in.txt", [](const fs::path&) {}},
      {"hard link", "hard.txt",
       [](const fs::path& w) { fs::create_hard_link(w / "in.txt", w / "hard.txt"); }},
      {"symbolic link", "sym.txt",
       [](const fs::path& w) { fs::create_symlink("in.txt", w / "sym.txt"); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    writeFile(tmp.work() / "in.txt", kInput);
    c.make(tmp.work());
    const auto before = snapshot(tmp.work());
    const RunResult r = runTool(tmp, {"in.txt", c.report});
    EXPECT_EQ(kSameFile, r.out);
    EXPECT_EQ("", r.err);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(before, snapshot(tmp.work()));
  }
}

// Every failure stops the run with one line and status 1. A failure found before the report is
// opened (the input cannot be opened, input and report are one file, the report cannot be
// opened) leaves every file as it was; after that the report holds what was read so far.
// The working directory holds in.txt (kInput), out.txt (kOldReport) and an empty folder dir.
TEST(E2eFaults, FailureChangesNoFile) {
  const std::string kKonzolHiba = "dekompviz: Hiba a standard kimenet irasa kozben\n";
  const struct {
    const char* name;
    std::vector<std::string> args;
    Stdout mode;
    std::string out;
    std::string err;
    // Files that the run has written before it failed; every other file stays as it was.
    std::map<std::string, std::string> changed = {};
  } kCases[] = {
      {"missing input",
       {"missing.txt", "out.txt"},
       Stdout::kCapture,
       "Nem sikerult a fajlt megnyitni:missing.txt\n",
       ""},
      {"input is a directory",
       {"dir", "out.txt"},
       Stdout::kCapture,
       "Nem sikerult a fajlt megnyitni:dir\n",
       ""},
      {"report in a missing directory",
       {"in.txt", "nodir/out.txt"},
       Stdout::kCapture,
       "Nem sikerult a fajlt megnyitni:nodir/out.txt\n",
       ""},
      {"report is a directory",
       {"in.txt", "dir"},
       Stdout::kCapture,
       "Nem sikerult a fajlt megnyitni:dir\n",
       ""},
      // The echo is flushed before anything is listed: the run stops there.
      {"report on a full device",
       {"in.txt", "/dev/full"},
       Stdout::kCapture,
       "Nem sikerult a fajlt irni:/dev/full\n",
       ""},
      // Offset 0 of a process's own memory is never mapped: the open succeeds, the read fails.
      // The report was opened, and emptied, before the input was read.
      {"read error, old report",
       {"/proc/self/mem", "out.txt"},
       Stdout::kCapture,
       "Hiba a fajl olvasasa kozben:/proc/self/mem\n",
       "",
       {{"out.txt", ""}}},
      {"read error, new report",
       {"/proc/self/mem", "new.txt"},
       Stdout::kCapture,
       "Hiba a fajl olvasasa kozben:/proc/self/mem\n",
       "",
       {{"new.txt", ""}}},
      // The report holds what was read, and no verdict, since none reached the console.
      {"standard output full",
       {"in.txt", "out.txt"},
       Stdout::kDevFull,
       "",
       kKonzolHiba,
       {{"out.txt", std::string(kInput) + "\n"}}},
      {"standard output full, new report",
       {"in.txt", "new.txt"},
       Stdout::kDevFull,
       "",
       kKonzolHiba,
       {{"new.txt", std::string(kInput) + "\n"}}},
      {"standard output full, usage lines", {}, Stdout::kDevFull, "", kKonzolHiba},
      // A closed descriptor 1 would be handed to the report: the run stops before any open,
      // with the one line on standard error.
      {"standard output closed", {"in.txt", "out.txt"}, Stdout::kClosed, "", kKonzolHiba},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    writeFile(tmp.work() / "in.txt", kInput);
    writeFile(tmp.work() / "out.txt", kOldReport);
    fs::create_directory(tmp.work() / "dir");
    const RunResult r = runTool(tmp, c.args, c.mode);
    EXPECT_EQ(c.out, r.out);
    EXPECT_EQ(c.err, r.err);
    EXPECT_EQ(1, r.status);
    std::map<std::string, std::string> want{{"in.txt", kInput}, {"out.txt", kOldReport}};
    for (const auto& [name, bytes] : c.changed) want[name] = bytes;
    EXPECT_EQ(want, snapshot(tmp.work()));
    EXPECT_TRUE(fs::is_directory(tmp.work() / "dir"));
  }
}

// Bytes that editors, scripts and the wrong file bring: each is an ordinary name byte. The run
// completes, the input stays as it was, and the old report is replaced by the echo and verdict.
TEST(E2eOddBytes, ReadAsNameBytes) {
  using namespace std::string_literals;
  const std::string kNem = kNemFuggosegorzo;
  const std::string kIgen = kFuggosegorzo;
  const struct {
    const char* name;
    std::string input;
    std::string out;
    std::string report;
  } kCases[] = {
      {"nul bytes", "A\0B, C\n\n\0 -> A\0B\n"s,
       "Vagasok:\nA\0B,C,\n\nfuggosegek:\n\0, -> A\0B,\n"s + kNem + "\nNormal EXIT\n",
       "A\0B, C\n\n\0 -> A\0B\n\n\n"s + kNem},
      // Without a line feed the whole file is one component line; a CR ends no line.
      {"carriage returns without line feeds", "A, B\rB, C\r\rA -> B\r",
       "Vagasok:\nA,B\rB,C\r\rA -> B\r,\n\nfuggosegek:\n" + kIgen + "\nNormal EXIT\n",
       "A, B\rB, C\r\rA -> B\r\n\n" + kIgen},
      // Names ascend by unsigned byte: 0xC3 < 0xE9 < 0xFF.
      {"bytes above 0x7F that are not UTF-8",
       "\xC3\x28, \xFF\xFE, \xE9\n\n\xC3\x28 -> \xFF\xFE\n\xE9 -> \xC3\x28\n",
       "Vagasok:\n\xC3\x28,\xE9,\xFF\xFE,\n\nfuggosegek:\n\xE9, -> \xC3\x28,\n"
       "\xC3\x28, -> \xFF\xFE,\n" +
           kIgen + "\nNormal EXIT\n",
       "\xC3\x28, \xFF\xFE, \xE9\n\n\xC3\x28 -> \xFF\xFE\n\xE9 -> \xC3\x28\n\n\n" + kIgen},
      // A UTF-8 byte order mark before the first line is not part of the first
      // name; the echo keeps it. Anywhere else it is an ordinary name byte.
      {"byte order mark",
       "\xEF\xBB\xBF"
       "A, B\nB, C\n\nA -> B\nB -> C\n",
       "Vagasok:\nA,B,\nB,C,\n\nfuggosegek:\nB, -> C,\nA, -> B,\n" + kIgen + "\nNormal EXIT\n",
       "\xEF\xBB\xBF"
       "A, B\nB, C\n\nA -> B\nB -> C\n\n\n" +
           kIgen},
      {"byte order mark alone on the first line is a blank line", "\xEF\xBB\xBF\nA -> B\n",
       "Vagasok:\n\nfuggosegek:\nA, -> B,\n" + kNem + "\nNormal EXIT\n",
       "\xEF\xBB\xBF\nA -> B\n\n\n" + kNem},
      {"byte order mark on a later line",
       "A\n\xEF\xBB\xBF"
       "A\n",
       "Vagasok:\nA,\n\xEF\xBB\xBF"
       "A,\n\nfuggosegek:\n" +
           kIgen + "\nNormal EXIT\n",
       "A\n\xEF\xBB\xBF"
       "A\n\n\n" +
           kIgen},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    writeFile(tmp.work() / "in.txt", c.input);
    writeFile(tmp.work() / "out.txt", kOldReport);
    const RunResult r = runTool(tmp, {"in.txt", "out.txt"});
    EXPECT_EQ(c.out, r.out);
    EXPECT_EQ("", r.err);
    EXPECT_EQ(0, r.status);
    const std::map<std::string, std::string> want{{"in.txt", c.input}, {"out.txt", c.report}};
    EXPECT_EQ(want, snapshot(tmp.work()));
  }
}

// An endless line (/dev/zero) ends in the memory message, whether the system refuses
// memory (an address-space cap, as ulimit -v sets) or the run's own budget is reached first;
// never in a read error, and never in the kernel stopping the run.
TEST(E2eMemory, EndlessLineEndsInMemoryMessage) {
  if (!kCountsMemory) GTEST_SKIP() << "a sanitizer owns the allocator";
  constexpr size_t kCap = size_t{512} << 20;
  const struct {
    const char* name;
    ChildT child;
    const char* out;
  } kCases[] = {
      {"address space capped", {kCap, {}}, "Nincs eleg memoria a fajl feldolgozasahoz:/dev/zero\n"},
      {"budget from the environment",
       {0, {{"DEKOMPVIZ_MEMORY_LIMIT", "64M"}}},
       "Nincs eleg memoria a fajl feldolgozasahoz:/dev/zero\n"
       "Memoriakorlat: 64 MiB (DEKOMPVIZ_MEMORY_LIMIT)\n"},
      {"budget below the cap",
       {kCap, {{"DEKOMPVIZ_MEMORY_LIMIT", "32m"}}},
       "Nincs eleg memoria a fajl feldolgozasahoz:/dev/zero\n"
       "Memoriakorlat: 32 MiB (DEKOMPVIZ_MEMORY_LIMIT)\n"},
      {"unreadable budget",
       {0, {{"DEKOMPVIZ_MEMORY_LIMIT", "lots"}}},
       "Hibas memoriakorlat:lots (DEKOMPVIZ_MEMORY_LIMIT)\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    const RunResult r = runTool(tmp, {"/dev/zero", "out.txt"}, Stdout::kCapture, c.child);
    EXPECT_EQ(c.out, r.out);
    EXPECT_EQ("", r.err);
    EXPECT_EQ(1, r.status);
  }
}

// The report is finished before the verdict is printed, so a report that fails
// after the listing (here: a file size cap that the echo fits in but the verdict does not)
// leaves the listing and the error line, no verdict, and the echo in the report.
TEST(E2eFaults, ReportFailingAfterListingLeavesNoVerdict) {
  // The cap holds for standard output's file too: blank lines make the echo the larger.
  const std::string input = std::string(kInput) + std::string(200, '\n');
  TempDir tmp;
  writeFile(tmp.work() / "in.txt", input);
  const std::string echo = input + "\n";
  // Also when part of the verdict fits, which is cut off again.
  for (const size_t room : {0, 1, 5}) {
    SCOPED_TRACE(room);
    ChildT child;
    child.file_size = echo.size() + room;
    const RunResult r = runTool(tmp, {"in.txt", "out.txt"}, Stdout::kCapture, child);
    EXPECT_EQ("Vagasok:\nA,B,\n\nfuggosegek:\nA, -> B,\nNem sikerult a fajlt irni:out.txt\n",
              r.out);
    EXPECT_EQ("", r.err);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(echo, readFile(tmp.work() / "out.txt"));
  }
}

// The lines before a line larger than the budget are in the report, as on a read error.
TEST(E2eMemory, LinesBeforeAnOversizedLineStayInTheReport) {
  if (!kCountsMemory) GTEST_SKIP() << "a sanitizer owns the allocator";
  TempDir tmp;
  writeFile(tmp.work() / "in.txt", "A, B\n\n" + std::string(40 << 20, 'x') + " -> A\n");
  const RunResult r = runTool(tmp, {"in.txt", "out.txt"}, Stdout::kCapture,
                              ChildT{0, {{"DEKOMPVIZ_MEMORY_LIMIT", "16M"}}});
  EXPECT_EQ(
      "Nincs eleg memoria a fajl feldolgozasahoz:in.txt\n"
      "Memoriakorlat: 16 MiB (DEKOMPVIZ_MEMORY_LIMIT)\n",
      r.out);
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("A, B\n\n", readFile(tmp.work() / "out.txt"));
}

// A cap smaller than anything the run allocates, the copy of a long report name
// included, still ends in the memory message and status 1, never in an abort.
TEST(E2eMemory, TinyBudgetEndsInMemoryMessage) {
  if (!kCountsMemory) GTEST_SKIP() << "a sanitizer owns the allocator";
  const struct {
    const char* limit;
    const char* shown;
  } kCases[] = {{"1", "1 bytes"}, {"512", "512 bytes"}, {"64K", "64 KiB"}};
  const std::string report = "report-with-a-long-name-" + std::string(100, 'r') + ".txt";
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.limit);
    TempDir tmp;
    writeFile(tmp.work() / "in.txt", kInput);
    const RunResult r = runTool(tmp, {"in.txt", report}, Stdout::kCapture,
                                ChildT{0, {{"DEKOMPVIZ_MEMORY_LIMIT", c.limit}}});
    EXPECT_EQ(std::string("Nincs eleg memoria a fajl feldolgozasahoz:in.txt\nMemoriakorlat: ") +
                  c.shown + " (DEKOMPVIZ_MEMORY_LIMIT)\n",
              r.out);
    EXPECT_EQ("", r.err);
    EXPECT_EQ(1, r.status);
  }
}

// A budget that the input fits in changes nothing.
TEST(E2eMemory, BudgetThatFitsChangesNothing) {
  if (!kCountsMemory) GTEST_SKIP() << "a sanitizer owns the allocator";
  TempDir tmp;
  writeFile(tmp.work() / "in.txt", kInput);
  const RunResult r = runTool(tmp, {"in.txt", "out.txt"}, Stdout::kCapture,
                              ChildT{0, {{"DEKOMPVIZ_MEMORY_LIMIT", "16M"}}});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(std::string(kInput) + "\n\n" + kFuggosegorzo, readFile(tmp.work() / "out.txt"));
}

}  // namespace
}  // namespace e2e

}  // namespace dekompviz
