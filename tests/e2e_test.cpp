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
// Cases that need a link, a device or a closed descriptor are written out below.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Every regular file under dir, by relative path, with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  if (!fs::exists(dir)) return files;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (fs::is_regular_file(e.path())) {
      files[e.path().lexically_relative(dir).string()] = readFile(e.path());
    }
  }
  return files;
}

// A fresh directory, removed with everything in it at the end of the test.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "dekompviz-e2e-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
    fs::create_directory(path_ / "work");
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  fs::path work() const { return path_ / "work"; }
  fs::path stdoutFile() const { return path_ / "stdout"; }

 private:
  fs::path path_;
};

struct RunResult {
  std::string out;
  int status = -1;
};

// How the child's standard output is set up.
enum class Stdout { kCapture, kDevFull, kClosed };

// Runs the tool in cwd with args; no shell is involved, so every byte of an argument arrives.
RunResult runTool(const fs::path& cwd, const std::vector<std::string>& args, const fs::path& out,
                  Stdout mode = Stdout::kCapture) {
  std::vector<char*> argv;
  std::string bin = DEKOMPVIZ_BIN;
  argv.push_back(bin.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(cwd.c_str()) != 0) _exit(126);
    if (mode == Stdout::kClosed) {
      close(STDOUT_FILENO);
    } else {
      const int fd = mode == Stdout::kDevFull
                         ? open("/dev/full", O_WRONLY)
                         : open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) _exit(126);
      close(fd);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  RunResult r;
  r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  if (mode == Stdout::kCapture) r.out = readFile(out);
  return r;
}

std::vector<std::string> readArgs(const fs::path& p) {
  std::vector<std::string> args;
  if (!fs::exists(p)) return args;
  std::ifstream in(p);
  for (std::string line; std::getline(in, line);) args.push_back(line);
  return args;
}

std::vector<std::string> fixtureNames() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(DEKOMPVIZ_FIXTURES)) {
    if (e.is_directory()) names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class Fixture : public ::testing::TestWithParam<std::string> {};

TEST_P(Fixture, MatchesExactBytes) {
  const fs::path dir = fs::path(DEKOMPVIZ_FIXTURES) / GetParam();
  TempDir tmp;
  for (const auto& [name, bytes] : snapshot(dir / "before")) writeFile(tmp.work() / name, bytes);

  const RunResult r = runTool(tmp.work(), readArgs(dir / "args"), tmp.stdoutFile());

  const int want_status = fs::exists(dir / "status") ? std::stoi(readFile(dir / "status")) : 0;
  EXPECT_EQ(readFile(dir / "stdout"), r.out);
  EXPECT_EQ(want_status, r.status);
  EXPECT_EQ(snapshot(dir / "after"), snapshot(tmp.work()));
}

INSTANTIATE_TEST_SUITE_P(E2e, Fixture, ::testing::ValuesIn(fixtureNames()), [](const auto& info) {
  std::string n = info.param;
  for (char& c : n) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = 'X';
  }
  return n;
});

// The same file under two names must be refused before anything is opened for writing.
constexpr char kInput[] = "A, B\n\nA -> B\n";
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
    const RunResult r = runTool(tmp.work(), {"in.txt", c.report}, tmp.stdoutFile());
    EXPECT_EQ(kSameFile, r.out);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(kInput, readFile(tmp.work() / "in.txt"));
  }
}

TEST(E2eFaults, InputIsADirectory) {
  TempDir tmp;
  fs::create_directory(tmp.work() / "dir");
  writeFile(tmp.work() / "out.txt", "old report");
  const RunResult r = runTool(tmp.work(), {"dir", "out.txt"}, tmp.stdoutFile());
  EXPECT_EQ("Nem sikerult a fajlt megnyitni:dir\n", r.out);
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("old report", readFile(tmp.work() / "out.txt"));
}

TEST(E2eFaults, ReportOnFullDevice) {
  TempDir tmp;
  writeFile(tmp.work() / "in.txt", kInput);
  const RunResult r = runTool(tmp.work(), {"in.txt", "/dev/full"}, tmp.stdoutFile());
  EXPECT_EQ("Nem sikerult a fajlt irni:/dev/full\n", r.out);
  EXPECT_EQ(1, r.status);
}

TEST(E2eFaults, InputFailsWhileReading) {
  // Offset 0 of a process's own memory is never mapped: the open succeeds, the read fails.
  TempDir tmp;
  const RunResult r = runTool(tmp.work(), {"/proc/self/mem", "out.txt"}, tmp.stdoutFile());
  EXPECT_EQ("Hiba a fajl olvasasa kozben:/proc/self/mem\n", r.out);
  EXPECT_EQ(1, r.status);
}

TEST(E2eFaults, StandardOutputFullOrClosed) {
  for (const Stdout mode : {Stdout::kDevFull, Stdout::kClosed}) {
    SCOPED_TRACE(mode == Stdout::kDevFull ? "full" : "closed");
    TempDir tmp;
    writeFile(tmp.work() / "in.txt", kInput);
    const RunResult r = runTool(tmp.work(), {"in.txt", "out.txt"}, tmp.stdoutFile(), mode);
    EXPECT_EQ(1, r.status);
    if (mode == Stdout::kClosed) {
      // Nothing was opened: the console lines cannot have landed in the report.
      EXPECT_FALSE(fs::exists(tmp.work() / "out.txt"));
    }
  }
}

}  // namespace
