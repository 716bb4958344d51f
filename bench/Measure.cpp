// Runs a program and reports what it cost as a whole process: wall time, CPU time (user
// and system) and peak memory. Sets LEMONADE_LAUNCHED_NS (the monotonic clock at the
// launch, in nanoseconds) so that a program that prints its time to the first frame counts
// its own loading too. The program's output passes through.
//
//   lemonade_measure [--repeat N] -- PROGRAM ARGS...
//
// prints, after the program's output, one line per run:
//   measure wall_s=0.2410 cpu_s=0.1900 maxrss_kib=131072 status=0
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  int repeat = 1;
  int at = 1;
  for (; at < argc; ++at) {
    if (std::strcmp(argv[at], "--repeat") == 0 && at + 1 < argc) {
      repeat = std::max(1, std::atoi(argv[++at]));
    } else if (std::strcmp(argv[at], "--") == 0) {
      ++at;
      break;
    } else {
      break;
    }
  }
  if (at >= argc) {
    std::fprintf(stderr, "usage: %s [--repeat N] -- PROGRAM ARGS...\n", argv[0]);
    return 2;
  }
  std::vector<char*> args(argv + at, argv + argc);
  args.push_back(nullptr);
  int last = 0;
  for (int r = 0; r < repeat; ++r) {
    std::fflush(stdout);
    auto start = std::chrono::steady_clock::now();
    long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    pid_t pid = fork();
    if (pid < 0) {
      std::perror("fork");
      return 2;
    }
    if (pid == 0) {
      setenv("LEMONADE_LAUNCHED_NS", std::to_string(ns).c_str(), 1);
      execvp(args[0], args.data());
      std::perror(args[0]);
      _exit(127);
    }
    int status = 0;
    struct rusage use {};
    wait4(pid, &status, 0, &use);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double cpu = static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
                 static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
    last = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("measure wall_s=%.4f cpu_s=%.4f maxrss_kib=%ld status=%d\n", wall, cpu, use.ru_maxrss, last);
    std::fflush(stdout);
  }
  return last;
}
