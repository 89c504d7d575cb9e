#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>

#include "cli/cli_app.hpp"

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Colour on a terminal, unless NO_COLOR asks for none.
    const char* noColor = std::getenv("NO_COLOR");
    const bool colorOnAuto = isatty(STDOUT_FILENO) == 1 && (noColor == nullptr || *noColor == '\0');
    return quindral::cli::RunCli(arguments, std::cout, std::cerr, colorOnAuto);
  } catch (const std::bad_alloc&) {
    std::cerr << quindral::cli::kProgramName << ": memória insuficiente\n";
  } catch (const std::exception& e) {
    std::cerr << quindral::cli::kProgramName << ": erro inesperado: " << e.what() << '\n';
  }
  return quindral::cli::kExitFailure;
}
