// SIGINT, SIGTERM and SIGHUP become a request to stop.
#include <csignal>

#include "cli/interruption.hpp"
#include "cli/interruption_note.hpp"

namespace quindral::cli {
namespace {

extern "C" void NoteSignal(int number) { NoteInterruption(128 + number); }

}  // namespace

void WatchForInterruptions() {
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
}

}  // namespace quindral::cli
