// Converting or previewing one character folder, as a value: what it prints
// and how it ended, so that the caller prints the folders' texts in order.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "cli/commands.hpp"

namespace quindral::cli {

enum class Outcome { Converted, Skipped, Refused, Failed, Interrupted };

struct CharacterRun {
  Outcome outcome = Outcome::Converted;
  std::string out;  // whole lines for stdout
  std::string err;  // whole lines for stderr
  std::size_t files = 0;
  std::size_t changedLines = 0;
  std::size_t blankOnlyLines = 0;  // of changedLines, those whose change is only blanks (counted with -b)
};

// A character folder to handle, and where a patch of several folders puts its files.
struct CharacterFolder {
  std::filesystem::path folder;
  // Its path from the folder that holds the folders named ("yashiro", "coll/sub/joe98"); empty for a
  // patch applied inside the folder itself.
  std::string patchPath;
  std::filesystem::path output = {};  // the new folder a conversion into another folder writes; empty in place
};

// Converts the folder (or previews it, with options.dryRun) unless it was converted before and force is
// not given; with skipConverted such a character is left out instead of refused.
CharacterRun RunCharacter(const CharacterFolder& character, const ConvertOptions& options);

// A folder that could not be handled at all, for `problem` ("a pasta não existe").
CharacterRun FailedFolder(const std::filesystem::path& folder, const std::string& problem,
                          const ConvertOptions& options);

// A folder never begun because a signal stopped the command first.
CharacterRun NotStartedFolder(const std::filesystem::path& folder, const ConvertOptions& options);

}  // namespace quindral::cli
