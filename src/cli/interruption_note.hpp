// How each system's handler records a request to stop (see interruption.hpp).
#pragma once

namespace quindral::cli {

// Records the request and the exit code it asks for; safe in a signal handler.
void NoteInterruption(int exitCode);

}  // namespace quindral::cli
