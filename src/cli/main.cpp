#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>

#include "cli/cli_app.hpp"
#include "cli/cli_text.hpp"
#include "cli/cli_words.hpp"
#include "cli/console.hpp"
#include "words/language.hpp"

int main(int argc, char** argv) {
  namespace cli = quindral::cli;
  // The language of every text, from the environment as gettext reads it, chosen once.
  const quindral::words::Language language = quindral::words::LanguageFromEnvironment();
  try {
    cli::PrepareConsole();
    const std::vector<std::string> arguments = cli::ProgramArguments(argc, argv);
    // Colour on a terminal, unless NO_COLOR asks for none.
    const char* noColor = std::getenv("NO_COLOR");
    const bool colorOnAuto = cli::StdoutShowsColour() && (noColor == nullptr || *noColor == '\0');
    return cli::RunCli(arguments, std::cout, std::cerr, colorOnAuto, language);
  } catch (const std::bad_alloc&) {
    // Said without building a string, as memory ran out.
    std::cerr << cli::kProgramName << ": " << cli::kOutOfMemory.In(language) << '\n';
  } catch (const std::exception& e) {
    std::cerr << cli::ErrorLine(quindral::words::Say(language, cli::kUnexpectedError, {e.what()}));
  }
  return cli::kExitFailure;
}
