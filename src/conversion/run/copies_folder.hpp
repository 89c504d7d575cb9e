// A character's Backup folder, and every folder inside it, holds the kept
// originals: converting or restoring there would change the only copies.
#pragma once

#include <filesystem>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"

namespace quindral::conversion {

// Refuses `folder` (Problem::CopiesFolder)
// when it is a character's Backup, the Backup folder beside character files,
// or lies inside one, links followed; Ok otherwise.
Status RefuseCopiesFolder(FileSystem& files, const std::filesystem::path& folder);

}  // namespace quindral::conversion
