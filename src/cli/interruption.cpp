#include "cli/interruption.hpp"

#include <csignal>

namespace quindral::cli {
namespace {

std::atomic<bool> requested = false;
std::atomic<int> signalNumber = 0;
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "set from a signal handler");

extern "C" void NoteInterruption(int number) {
  signalNumber.store(number);
  requested.store(true);
}

}  // namespace

void WatchForInterruptions() {
  struct sigaction action {};
  action.sa_handler = NoteInterruption;
  sigemptyset(&action.sa_mask);
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
}

const std::atomic<bool>& InterruptionRequested() { return requested; }

int InterruptionExitCode() { return requested ? 128 + signalNumber.load() : 0; }

}  // namespace quindral::cli
