// Recognising a character that has already been converted, so it is not
// converted twice (a second run would swap actions back and add a second
// version line).
#pragma once

#include <filesystem>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"

namespace quindral::conversion {

// True when a definition file of `folder` already holds the version line a conversion writes.
Result<bool> IsAlreadyConverted(const std::filesystem::path& folder, FileSystem& files = MachineFileSystem());

}  // namespace quindral::conversion
