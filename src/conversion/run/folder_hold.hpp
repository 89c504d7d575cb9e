// A character folder held by one command for all it does there: the lock in
// its Backup folder taken (a second command finds it taken and stops at
// once), and a change that a crash interrupted finished or undone first.
#pragma once

#include <filesystem>
#include <memory>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"
#include "conversion/run/folder_picture.hpp"
#include "conversion/run/folder_transaction.hpp"

namespace quindral::conversion {

inline constexpr const char* kLockName = ".quindral-lock";

struct FolderHold {
  std::unique_ptr<FileLock> lock;
  RecoveryOutcome recovered;  // what was done about an interrupted change
  FolderPicture picture;      // the folder and its Backup as the hold leaves them
};

// Takes the lock of `folder`, whose Backup folder must exist, recovers an
// interrupted change, then takes the picture of the folder; with no journal,
// the temporary files it shows (left by a crash while a journal was written,
// or planted) are removed. Refused with Problem::FolderBusy while another command holds it.
Result<FolderHold> HoldFolder(FileSystem& files, const std::filesystem::path& folder,
                              DamagedJournal damaged = DamagedJournal::Refuse);

}  // namespace quindral::conversion
