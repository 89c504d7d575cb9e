// The characters that the folders named on the command line stand for.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "words/language.hpp"

namespace quindral::cli {

// One character to handle: its folder, and why it cannot be handled when a
// folder named to search could not be searched ("a pasta não existe").
struct NamedCharacter {
  std::filesystem::path folder;
  std::string problem;               // empty for a character folder to handle
  std::filesystem::path named = {};  // the folder named that stands for it: itself, or the one searched
};

// Each folder `written` as itself or, with `recursive`, the character folders
// below it, in order, each character folder once however it was reached: two runs
// on the same folder at once would stop each other. A search that finds none is
// said on `out`, in `language`, when `tell`.
std::vector<NamedCharacter> NamedCharacters(words::Language language, const std::vector<std::string>& written,
                                            bool recursive, bool tell, std::ostream& out);

}  // namespace quindral::cli
