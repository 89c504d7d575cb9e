#include "conversion/run/folder_hold.hpp"

#include "conversion/files/backup.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

Result<FolderHold> Hold(FileSystem& files, const fs::path& folder, DamagedJournal damaged) {
  const fs::path lockFile = folder / kBackupFolderName / kLockName;
  std::error_code error;
  FolderHold hold{files.TryLock(lockFile, error), {}};
  if (!hold.lock) {
    if (error == std::errc::resource_unavailable_try_again) return Failure::Refusal(folder, Problem::FolderBusy);
    return Failure(Operation::LockFolder, lockFile, error);
  }
  Result<RecoveryOutcome> recovered = RecoverInterruptedChange(files, folder, damaged);
  if (!recovered) return recovered.failure();
  hold.recovered = recovered.value();
  return hold;
}

}  // namespace

Result<FolderHold> HoldFolder(FileSystem& files, const fs::path& folder, DamagedJournal damaged) {
  return FailingOnException(Operation::LockFolder, folder, [&] { return Hold(files, folder, damaged); });
}

}  // namespace quindral::conversion
