// Finding the character folders below a folder, for converting many at once.
#pragma once

#include <filesystem>
#include <vector>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"

namespace quindral::conversion {

// `root` and every folder below it that holds a definition file, sorted.
// Backup folders and symbolic links are never entered; a `root` that is a
// character's Backup, or lies inside one, is refused (RefuseCopiesFolder).
Result<std::vector<std::filesystem::path>> FindCharacterFolders(const std::filesystem::path& root);

}  // namespace quindral::conversion
