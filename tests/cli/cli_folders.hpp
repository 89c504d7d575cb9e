// The folders the command line's cases run in, and a run of the program in a fresh copy of them.
#pragma once

#include <string>
#include <vector>

#include "words/language.hpp"

namespace quindral::testing {

struct CliRun {
  int exitCode;
  std::string out;
  std::string err;
};

// Runs quindral-cli with `arguments`, speaking `language`, in a fresh copy of the cases' folders (m/hero,
// m/done, ...: cli_folders.cpp says what each holds) as the current folder; its output with POSIX separators.
CliRun RunInFolders(const std::vector<std::string>& arguments, bool colorOnAuto = false,
                    words::Language language = words::Language::Portuguese);

}  // namespace quindral::testing
