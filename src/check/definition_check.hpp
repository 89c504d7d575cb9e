// The check of a character's definition file: the files it names and the release it declares.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "check/character_check.hpp"
#include "check/file_resolution.hpp"
#include "check/finding_codes.hpp"

namespace quindral::check {

struct CharacterFiles {
  bool isCharacter = false;                  // the file has a [Files] section
  std::vector<std::string> stateFiles;       // st, st0..st9 in that order, found, without repeats
  std::optional<std::string> commands;       // cmd, found
  std::optional<std::string> stcommon;       // found in the folder (elsewhere it is the engine's)
  std::optional<std::string> constants;      // cns, found
  std::optional<std::string> animations;     // anim, found
  std::set<std::string> named;               // every file of the folder that [Files] names
  bool emptyAttributeItemsAccepted = false;  // mugenversion 1.x or ikemenversion
  bool namesLostToEncoding = false;  // a name with bytes beyond ASCII was not found: which file it meant is not known
};

// Whether a mugenversion value is read as a release 1.x or later: integers
// separated by dots. Anything else (a date, "1.1b1") means the older mode.
bool DeclaresRelease1(std::string_view mugenversion);

// Whether the engine reads `key` (lower case) in the definition file's section `sectionWord` ("info", "files").
bool IsDefinitionKey(std::string_view sectionWord, std::string_view key);

// Reads the definition file; reports a named file that does not exist or is
// found only as Windows finds it, a duplicate key and a ";" inside quotes.
CharacterFiles CheckDefinitionFile(LineSource& source, const FolderNames& folder, FileFindings& findings);

}  // namespace quindral::check
