#include <iostream>

#include "cli/cli_app.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return quindral::cli::RunCli(arguments, std::cout, std::cerr);
}
