// Which files of a folder a pass converts.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"

namespace quindral::conversion {

// Names of the regular, non-hidden files of `folder` whose names end in
// `extension` (without regard to case), sorted by their lower-cased names so
// that every run takes them in the same order.
Result<std::vector<std::string>> ListCharacterFiles(FileSystem& files, const std::filesystem::path& folder,
                                                    std::string_view extension);

// The same names among the `entries` of a folder already listed.
std::vector<std::string> CharacterFilesAmong(const std::vector<FolderEntry>& entries, std::string_view extension);

}  // namespace quindral::conversion
