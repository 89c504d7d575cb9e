// The console's control events become a request to stop.
#include <windows.h>

#include "cli/interruption.hpp"
#include "cli/interruption_note.hpp"

namespace quindral::cli {
namespace {

// The exit code of each event, as the POSIX signal that means the same would give.
int ExitCodeOf(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT: return 128 + 2;      // SIGINT
    case CTRL_BREAK_EVENT: return 128 + 3;  // SIGQUIT
    default: return 128 + 1;                // SIGHUP: the console closed, a logoff, a shutdown
  }
}

// Runs on a thread of its own. Windows ends the program as soon as the handler
// returns from a closing, logoff or shutdown event (or a few seconds after it
// came), so for those it waits: the program stops at its next safe point and
// exits meanwhile.
BOOL WINAPI NoteControlEvent(DWORD event) {
  NoteInterruption(ExitCodeOf(event));
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) ::Sleep(INFINITE);
  return TRUE;
}

}  // namespace

void WatchForInterruptions() { ::SetConsoleCtrlHandler(NoteControlEvent, TRUE); }

}  // namespace quindral::cli
