/*
 * Locks a character folder, settles any interrupted change, and only then lists the folder, so
 * that the picture handed back matches the disk. The lock comes first because recovery renames and
 * removes files. It travels inside the returned hold, and a failure on the way destroys it with
 * the hold.
 */
#include "conversion/run/folder_hold.hpp"

#include "conversion/files/backup.hpp"
#include "conversion/run/folder_change_steps.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

// Every change writes its journal before anything else: a temporary file
// without one is left from a crash while the journal itself was written.
Status RemoveTemporaries(FileSystem& files, FolderPicture& picture) {
  if (Status removed = RemoveTemporariesAmong(files, picture.folder, picture.entries); !removed) return removed;
  if (Status removed = RemoveTemporariesAmong(files, picture.folder / kBackupFolderName, picture.backup); !removed) {
    return removed;
  }
  // The files are gone from the disk, so their entries leave the listing too; otherwise later
  // decisions would count on files that no longer exist.
  std::erase_if(picture.entries, IsTemporary);
  std::erase_if(picture.backup, IsTemporary);
  return Ok();
}

Result<FolderHold> Hold(FileSystem& files, const fs::path& folder, DamagedJournal damaged) {
  const fs::path lockFile = folder / kBackupFolderName / kLockName;
  std::error_code error;
  FolderHold hold{files.TryLock(lockFile, error), {}, {}};
  if (!hold.lock) {
    // Only this error means another holder has the lock; any other is a real failure and names the
    // lock file.
    if (error == std::errc::resource_unavailable_try_again) return Failure::Refusal(folder, Problem::FolderBusy);
    return Failure(Operation::LockFolder, lockFile, error);
  }
  Result<RecoveryOutcome> recovered = RecoverInterruptedChange(files, folder, damaged);
  if (!recovered) return recovered.failure();
  hold.recovered = recovered.value();
  Result<FolderPicture> picture = TakeFolderPicture(files, folder);
  if (!picture) return picture.failure();
  hold.picture = std::move(picture.value());
  if (hold.recovered.recovery == Recovery::Nothing) {
    if (Status removed = RemoveTemporaries(files, hold.picture); !removed) return removed.failure();
  }
  return hold;
}

}  // namespace

Result<FolderHold> HoldFolder(FileSystem& files, const fs::path& folder, DamagedJournal damaged) {
  return FailingOnException(Operation::LockFolder, folder, [&] { return Hold(files, folder, damaged); });
}

}  // namespace quindral::conversion
