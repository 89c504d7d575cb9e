#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>

#include "cli/cli_app.hpp"
#include "cli/console.hpp"

int main(int argc, char** argv) {
  try {
    quindral::cli::PrepareConsole();
    const std::vector<std::string> arguments = quindral::cli::ProgramArguments(argc, argv);
    // Colour on a terminal, unless NO_COLOR asks for none.
    const char* noColor = std::getenv("NO_COLOR");
    const bool colorOnAuto = quindral::cli::StdoutShowsColour() && (noColor == nullptr || *noColor == '\0');
    return quindral::cli::RunCli(arguments, std::cout, std::cerr, colorOnAuto);
  } catch (const std::bad_alloc&) {
    std::cerr << quindral::cli::kProgramName << ": memória insuficiente\n";
  } catch (const std::exception& e) {
    std::cerr << quindral::cli::kProgramName << ": erro inesperado: " << e.what() << '\n';
  }
  return quindral::cli::kExitFailure;
}
