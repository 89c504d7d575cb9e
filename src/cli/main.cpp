#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "cli/cli_app.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // Colour on a terminal, unless NO_COLOR asks for none.
  const char* noColor = std::getenv("NO_COLOR");
  const bool colorOnAuto = isatty(STDOUT_FILENO) == 1 && (noColor == nullptr || *noColor == '\0');
  return quindral::cli::RunCli(arguments, std::cout, std::cerr, colorOnAuto);
}
