// Usage errors in the user's language: what was not understood, then where the help is.
#pragma once

#include <string>

#include <CLI/CLI.hpp>

#include "words/language.hpp"

namespace quindral::cli {

// The message for a usage error that parsing `app` (the program) raised, for
// App::failure_message: "quindral-cli: argumento não esperado: --dryrun" and
// "Use quindral-cli --help para ver as opções.", each on a line of its own.
std::string UsageErrorMessage(words::Language language, const CLI::App* app, const CLI::Error& error);

}  // namespace quindral::cli
