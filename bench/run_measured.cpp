// Runs a command and prints "seconds=S peak_rss_kb=K" for it on standard error.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: run_measured COMMAND [ARGUMENTS...]\n");
    return 2;
  }
  // The clock starts before the fork, so the time includes starting the command.
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    // Reached only when execvp fails; _exit then ends the child without running exit handlers
    // copied from the parent.
    std::perror(argv[1]);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) < 0) {
    std::perror("run_measured");
    return 1;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::fprintf(stderr, "seconds=%.3f peak_rss_kb=%ld\n", elapsed.count(), usage.ru_maxrss);
  // A command ended by a signal has no exit status and gives 1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
