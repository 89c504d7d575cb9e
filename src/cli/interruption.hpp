// Ctrl-C, a kill or a closed terminal ask the program to stop: the request is
// noted, and the conversions in hand stop at their next safe point, leaving
// their folders as they were.
#pragma once

#include <atomic>

namespace quindral::cli {

// From now on, SIGINT, SIGTERM and SIGHUP set InterruptionRequested() instead of ending the program.
void WatchForInterruptions();

// Set once an interruption was asked for.
const std::atomic<bool>& InterruptionRequested();

// The exit code of a program stopped by that request (128 + the signal's number), or 0 when none came.
int InterruptionExitCode();

}  // namespace quindral::cli
