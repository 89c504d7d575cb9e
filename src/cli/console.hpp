// What the program gets from the system it runs on: its arguments, as UTF-8,
// and a console that shows UTF-8 and colours.
#pragma once

#include <string>
#include <vector>

namespace quindral::cli {

// The arguments after the program's name, as UTF-8. On Windows they are read
// as UTF-16 from the system (argv holds them in the console's code page).
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Sets up the standard streams: on Windows the console shows UTF-8 and reads
// colour codes, and the streams write their bytes as they are (no LF to CR LF).
void PrepareConsole();

// Whether stdout is a terminal that shows colour codes. On Windows, stdout must
// be a console, whose reading of colour codes this turns on.
bool StdoutShowsColour();

}  // namespace quindral::cli
