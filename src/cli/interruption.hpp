// Ctrl-C, a kill or a closed terminal ask the program to stop: the request is
// noted, and the conversions in hand stop at their next safe point, leaving
// their folders as they were.
#pragma once

#include <atomic>

namespace quindral::cli {

// From now on, the requests below set InterruptionRequested() instead of ending the program:
// on POSIX systems SIGINT, SIGTERM and SIGHUP; on Windows Ctrl-C, Ctrl-Break and the
// console's closing (or the user's logging off, or the system's shutting down).
void WatchForInterruptions();

// Set once an interruption was asked for.
const std::atomic<bool>& InterruptionRequested();

// The exit code of a program stopped by that request, or 0 when none came: on
// POSIX systems 128 + the signal's number; on Windows the code of the signal
// that means the same, 130 for Ctrl-C (SIGINT), 131 for Ctrl-Break (SIGQUIT,
// the terminal's other stop key) and 129 for a closed console, a logoff or a
// shutdown (SIGHUP, the terminal gone).
int InterruptionExitCode();

}  // namespace quindral::cli
