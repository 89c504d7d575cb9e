// Undoing a conversion from the copies in Backup.
#pragma once

#include <filesystem>
#include <vector>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"

namespace quindral::conversion {

// Puts the newest copy of each character file in `folder`/Backup back at its
// own path. The current file is first saved into Backup the way a conversion
// saves it, so a restore can itself be undone. Files already equal to their
// copy are left alone. Returns the files restored.
Result<std::vector<std::filesystem::path>> RestoreFromBackup(const std::filesystem::path& folder,
                                                             FileSystem& files = MachineFileSystem());

}  // namespace quindral::conversion
