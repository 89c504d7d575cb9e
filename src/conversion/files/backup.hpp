// The Backup folder and the copies a conversion keeps in it.
#pragma once

#include <filesystem>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"
#include "conversion/files/safe_write.hpp"

namespace quindral::conversion {

inline constexpr const char* kBackupFolderName = "Backup";

// Makes sure `folder`/Backup is a folder: creates it when absent, and refuses
// a plain file or a symbolic link of that name before anything is written.
Status PrepareBackupFolder(FileSystem& files, const std::filesystem::path& folder);

// Copies `file` into `backupFolder` under its own name, complete and on disk
// (its name in the folder too). The copy is written under a temporary name
// first; a different copy already there is then renamed NAME.1 (or the first
// free NAME.N), so no earlier copy is ever overwritten with other content.
Status BackUpFile(FileSystem& files, const std::filesystem::path& file, const std::filesystem::path& backupFolder);

// The steps of BackUpFile, for a run that writes every copy before it places
// any. A copy written under its temporary name, not yet flushed:
struct WrittenCopy {
  std::filesystem::path copy;     // Backup/NAME, where it goes
  bool setsAsideEarlier = false;  // a different copy holds that name and moves to NAME.N first
};
// Writes the copy of `file` under its temporary name, which changes nothing
// anyone sees, and tells whether an earlier copy is in the way.
Result<WrittenCopy> WriteBackupCopy(FileSystem& files, const std::filesystem::path& file,
                                    const std::filesystem::path& backupFolder);
// Puts a copy, once flushed, in place: an earlier copy moves aside, the copy takes its name.
Status PlaceBackupCopy(FileSystem& files, const WrittenCopy& written);

// Renames `from` to COPY.N, N the smallest whole number from 1 not taken, and
// returns its new path. No file is ever replaced, even one that appears meanwhile.
Result<std::filesystem::path> MoveCopyAside(FileSystem& files, const std::filesystem::path& from,
                                            const std::filesystem::path& copy);

// Whether two files hold the same bytes.
Result<bool> SameContent(FileSystem& files, const std::filesystem::path& a, const std::filesystem::path& b);

// Copies the bytes of `from` into `out`.
Status CopyContent(FileSystem& files, const std::filesystem::path& from, std::ostream& out);

}  // namespace quindral::conversion
