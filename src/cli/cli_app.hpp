// The command-line front end, callable from tests with its own output streams.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "words/language.hpp"

namespace quindral::cli {

// Exit codes: 0 all converted (or nothing to do), 1 some folder failed or was refused, 2 bad usage.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

inline constexpr const char* kProgramName = "quindral-cli";

// Runs `quindral-cli` with `arguments` (without the program name), speaking `language`. `colorOnAuto`
// is what --color=auto (the default) means: true when stdout is a terminal that wants colour.
int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err, bool colorOnAuto = false,
           words::Language language = words::Language::Portuguese);

}  // namespace quindral::cli
