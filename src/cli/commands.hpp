// The work behind each quindral-cli subcommand, writing to the given streams.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace quindral::cli {

struct ConvertOptions {
  std::vector<std::string> folders;
  bool dryRun = false;     // show a diff of what would change, write nothing
  bool force = false;      // convert a character already converted
  bool recursive = false;  // every character folder below each folder
  std::size_t jobs = 1;    // characters converted at once
};

// Returns the exit code.
int ConvertCommand(const ConvertOptions& options, std::ostream& out, std::ostream& err);
int RestoreCommand(const std::vector<std::string>& folders, std::ostream& out, std::ostream& err);

}  // namespace quindral::cli
