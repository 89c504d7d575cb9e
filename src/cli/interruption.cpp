/*
 * Holds the process-wide stop request that a system handler records and running work polls.
 */
#include "cli/interruption.hpp"

#include "cli/interruption_note.hpp"

namespace quindral::cli {
namespace {

std::atomic<bool> requested = false;
std::atomic<int> exitCodeAsked = 0;
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "set from a signal handler");

}  // namespace

void NoteInterruption(int exitCode) {
  // Stored before the flag, so whoever sees the flag set also finds the exit code in place.
  exitCodeAsked.store(exitCode);
  requested.store(true);
}

const std::atomic<bool>& InterruptionRequested() { return requested; }

int InterruptionExitCode() { return requested ? exitCodeAsked.load() : 0; }

}  // namespace quindral::cli
