// Helpers of the end-to-end tests: a temporary working directory, file snapshots, and a runner
// that starts a real binary (dekompviz, dekompviz-explain, dot) with exact arguments and
// captures what it prints.
#ifndef DEKOMPVIZ_TESTS_E2E_UTIL_H_
#define DEKOMPVIZ_TESTS_E2E_UTIL_H_

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace dekompviz {

namespace e2e {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The lines of the file p without their line ends; none when there is no such file.
inline std::vector<std::string> readLines(const fs::path& p) {
  std::vector<std::string> lines;
  std::ifstream in(p);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The names of the folders in dir, sorted: the fixtures of a parameterised test.
inline std::vector<std::string> subfolders(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.is_directory()) names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// name as GoogleTest takes the name of a test: every byte that is no letter or digit is 'X'.
inline std::string testName(std::string name) {
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = 'X';
  }
  return name;
}

// Every regular file under dir, by relative path, with its bytes.
inline std::map<std::string, std::string> snapshot(const fs::path& dir) {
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
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  fs::path root() const { return path_; }
  fs::path work() const { return path_ / "work"; }
  fs::path stdinFile() const { return path_ / "stdin"; }
  fs::path stdoutFile() const { return path_ / "stdout"; }
  fs::path stderrFile() const { return path_ / "stderr"; }

 private:
  fs::path path_;
};

struct RunResult {
  std::string out;  // standard output, when it was captured
  std::string err;  // standard error
  int status = -1;
};

// How the child's standard output is set up.
// kCapture: into a regular file; kPipe: through a pipe, as a shell pipeline gives it;
// kWithStderr: standard error into the same file, as 2>&1 gives it (out holds both).
enum class Stdout { kCapture, kPipe, kWithStderr, kDevFull, kClosed };

// What else the child gets: a cap on its address space (setrlimit, as ulimit -v does; 0 for
// none) and environment variables.
struct ChildT {
  size_t address_space = 0;
  std::vector<std::pair<std::string, std::string>> env;
  // A cap on the size of the files it writes (ulimit -f; 0 for none); a write past it fails
  // with EFBIG instead of raising SIGXFSZ.
  size_t file_size = 0;
};

// Whether the programs count their heap (memory_counter.cpp): not under a sanitizer, which
// also cannot run under an address-space cap.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCountsMemory = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kCountsMemory = false;
#else
constexpr bool kCountsMemory = true;
#endif
#else
constexpr bool kCountsMemory = true;
#endif

// The command line bin args as execv takes it, pointing into words, which holds its copies.
inline std::vector<char*> commandLine(std::vector<std::string>& words, const std::string& bin,
                                      const std::vector<std::string>& args) {
  words.assign({bin});
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& a : words) argv.push_back(a.data());
  argv.push_back(nullptr);
  return argv;
}

// Everything fd delivers within wait, or as soon as it holds want (when want is not empty);
// stops at the end of fd or on EIO (the far side of a pseudo-terminal closed).
inline std::string drain(int fd, std::chrono::milliseconds wait, const std::string& want = "") {
  std::string got;
  const auto end = std::chrono::steady_clock::now() + wait;
  while (std::chrono::steady_clock::now() < end) {
    if (!want.empty() && got.find(want) != std::string::npos) break;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 10) <= 0) continue;
    char buf[4096];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<size_t>(n));
  }
  return got;
}

// Runs bin in tmp.work() with args; no shell is involved, so every byte of an argument
// arrives. Standard input comes from stdin_bytes; standard output and standard error go to
// files beside the working directory.
inline RunResult runProgram(const TempDir& tmp, const std::string& bin,
                            const std::vector<std::string>& args, Stdout mode = Stdout::kCapture,
                            const std::string& stdin_bytes = "", const ChildT& child = {}) {
  std::vector<std::string> words;
  std::vector<char*> argv = commandLine(words, bin, args);
  const std::string cwd = tmp.work().string();
  const std::string in = tmp.stdinFile().string();
  const std::string out = tmp.stdoutFile().string();
  const std::string err = tmp.stderrFile().string();
  writeFile(in, stdin_bytes);
  int pipe_fds[2] = {-1, -1};
  if (mode == Stdout::kPipe && pipe(pipe_fds) != 0) return {};

  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(cwd.c_str()) != 0) _exit(126);
    if (child.address_space > 0) {
      const rlimit cap{child.address_space, child.address_space};
      if (setrlimit(RLIMIT_AS, &cap) != 0) _exit(126);
    }
    for (const auto& [name, value] : child.env) setenv(name.c_str(), value.c_str(), 1);
    if (child.file_size > 0) {
      const rlimit cap{child.file_size, child.file_size};
      if (setrlimit(RLIMIT_FSIZE, &cap) != 0) _exit(126);
      signal(SIGXFSZ, SIG_IGN);  // an ignored signal stays ignored across exec
    }
    const int in_fd = open(in.c_str(), O_RDONLY);
    if (in_fd < 0 || dup2(in_fd, STDIN_FILENO) < 0) _exit(126);
    close(in_fd);
    const std::string& err_name = mode == Stdout::kWithStderr ? out : err;
    const int err_fd = open(err_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err_fd < 0 || dup2(err_fd, STDERR_FILENO) < 0) _exit(126);
    close(err_fd);
    if (mode == Stdout::kClosed) {
      close(STDOUT_FILENO);
    } else if (mode == Stdout::kWithStderr) {
      if (dup2(STDERR_FILENO, STDOUT_FILENO) < 0) _exit(126);
    } else if (mode == Stdout::kPipe) {
      close(pipe_fds[0]);
      if (dup2(pipe_fds[1], STDOUT_FILENO) < 0) _exit(126);
      close(pipe_fds[1]);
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
  RunResult r;
  if (mode == Stdout::kPipe) {
    close(pipe_fds[1]);
    char chunk[65536];
    for (ssize_t n; (n = read(pipe_fds[0], chunk, sizeof chunk)) != 0;) {
      if (n > 0)
        r.out.append(chunk, static_cast<size_t>(n));
      else if (errno != EINTR)
        break;
    }
    close(pipe_fds[0]);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  if (mode == Stdout::kCapture || mode == Stdout::kWithStderr) r.out = readFile(out);
  if (mode != Stdout::kWithStderr) r.err = readFile(err);
  return r;
}

// Runs bin and expects an error: nothing on standard output, err on standard error, status 2.
inline void expectError(const std::string& bin, const std::vector<std::string>& args,
                        const ChildT& child, const std::string& err) {
  TempDir tmp;
  const RunResult r = runProgram(tmp, bin, args, Stdout::kCapture, "", child);
  EXPECT_EQ("", r.out);
  EXPECT_EQ(err, r.err);
  EXPECT_EQ(2, r.status);
}

// One run of a table of errors: its name for the trace, the arguments, the child's limits and
// environment, and the whole of standard error.
struct ErrorCase {
  const char* name;
  std::vector<std::string> args;
  ChildT child;
  const char* err;
};

inline void expectErrors(const std::string& bin, std::span<const ErrorCase> cases) {
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    expectError(bin, c.args, c.child, c.err);
  }
}

// Runs bin with args (which name in.txt, holding input) under each memory limit, with its
// standard output a file and a pipe: every run either ends as the run without a limit does,
// with the whole of its output, or fails with status 2 and nothing on standard output. Both
// must happen, or the limits miss the window where a run fails while it prints.
inline void expectAllOrNothing(const std::string& bin, const std::vector<std::string>& args,
                               const std::string& input, std::span<const char* const> limits) {
  TempDir tmp;
  writeFile(tmp.work() / "in.txt", input);
  const RunResult whole = runProgram(tmp, bin, args);
  ASSERT_NE(2, whole.status) << whole.err;
  bool failed = false;
  bool succeeded = false;
  for (const char* limit : limits) {
    for (const Stdout mode : {Stdout::kCapture, Stdout::kPipe}) {
      SCOPED_TRACE(std::string(limit) + (mode == Stdout::kPipe ? " pipe" : " file"));
      std::vector<std::string> limited{"--memory-limit", limit};
      limited.insert(limited.end(), args.begin(), args.end());
      const RunResult r = runProgram(tmp, bin, limited, mode);
      if (r.status == 2) {
        failed = true;
        EXPECT_EQ("", r.out);
        EXPECT_NE(std::string::npos, r.err.find("not enough memory")) << r.err;
      } else {
        succeeded = true;
        EXPECT_EQ(whole.status, r.status);
        EXPECT_TRUE(whole.out == r.out) << "the output differs from the unlimited run's";
      }
    }
  }
  EXPECT_TRUE(failed);
  EXPECT_TRUE(succeeded);
}

#ifdef DEKOMPVIZ_BIN
// Runs dekompviz itself.
inline RunResult runTool(const TempDir& tmp, const std::vector<std::string>& args,
                         Stdout mode = Stdout::kCapture, const ChildT& child = {}) {
  return runProgram(tmp, DEKOMPVIZ_BIN, args, mode, "", child);
}
#endif  // DEKOMPVIZ_BIN

}  // namespace e2e

}  // namespace dekompviz

#endif  // DEKOMPVIZ_TESTS_E2E_UTIL_H_
