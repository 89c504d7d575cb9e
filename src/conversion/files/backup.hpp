// The Backup folder and the copies a conversion keeps in it.
#pragma once

#include <filesystem>

#include "conversion/files/content_digest.hpp"
#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"
#include "conversion/files/safe_write.hpp"

namespace quindral::conversion {

inline constexpr const char* kBackupFolderName = "Backup";

// Makes sure `folder`/Backup is a folder: creates it when absent, and refuses
// a plain file or a symbolic link of that name before anything is written.
// True when it created the folder.
Result<bool> PrepareBackupFolder(FileSystem& files, const std::filesystem::path& folder);

// Renames `from` to COPY.N, N the smallest whole number from 1 not taken, and
// returns its new path. No file is ever replaced, even one that appears meanwhile.
Result<std::filesystem::path> MoveCopyAside(FileSystem& files, const std::filesystem::path& from,
                                            const std::filesystem::path& copy);

// Whether two files hold the same bytes.
Result<bool> SameContent(FileSystem& files, const std::filesystem::path& a, const std::filesystem::path& b);

// Copies the bytes of `from` into `out`, and into `digest` when given.
Status CopyContent(FileSystem& files, const std::filesystem::path& from, std::ostream& out,
                   ContentDigest* digest = nullptr);

}  // namespace quindral::conversion
