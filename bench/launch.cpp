// dekompviz_bench_launch: runs one command and reports its wall time and peak memory, for
// bench/run.py. Usage: dekompviz_bench_launch TIMEOUT STDOUT_FILE COMMAND [ARGS...]
// Prints "SECONDS CPU_SECONDS MAXRSS_KIB STATUS" (wall time; user plus system time; STATUS: the
// exit code, or -SIGNAL) on its own standard output. The command's standard output goes to
// STDOUT_FILE, its standard error to /dev/null.
//
// Why not time the command from Python directly: Linux carries the peak resident set of a
// process across exec, so a child forked from the Python interpreter starts with the
// interpreter's peak (about 17 MiB) and getrusage would report that instead of the tool's own
// peak. Forked from this small process, the child starts with a peak of about 1 MiB.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

volatile pid_t gyerek = 0;

void onAlarm(int) {
  if (gyerek > 0) kill(gyerek, SIGKILL);
}

double most() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s TIMEOUT STDOUT_FILE COMMAND [ARGS...]\n", argv[0]);
    return 2;
  }
  const int out = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int null = open("/dev/null", O_RDWR);
  if (out < 0 || null < 0) {
    std::perror("open");
    return 2;
  }
  struct sigaction sa {};
  sa.sa_handler = onAlarm;
  sigaction(SIGALRM, &sa, nullptr);

  const double kezdet = most();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(null, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execv(argv[3], argv + 3);
    _exit(127);
  }
  if (pid < 0) {
    std::perror("fork");
    return 2;
  }
  gyerek = pid;
  alarm(static_cast<unsigned>(std::atoi(argv[1])));
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0) {
  }
  const double vege = most();
  const int kod = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  std::printf("%.6f %.6f %ld %d\n", vege - kezdet, cpu, usage.ru_maxrss, kod);
  return 0;
}
