/*
 * Passes the arguments on unconverted, leaves the streams alone and ties colour to stdout being a
 * terminal.
 */
#include <unistd.h>

#include "cli/console.hpp"

namespace quindral::cli {

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

void PrepareConsole() {}

bool StdoutShowsColour() { return isatty(STDOUT_FILENO) == 1; }

}  // namespace quindral::cli
