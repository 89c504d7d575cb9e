#include "conversion/run/conversion_run.hpp"

#include <chrono>
#include <memory>
#include <optional>

#include "conversion/files/backup.hpp"
#include "conversion/files/path_text.hpp"
#include "conversion/files/safe_write.hpp"
#include "conversion/lines/change_tally.hpp"
#include "conversion/lines/line_pass.hpp"
#include "conversion/run/backup_history.hpp"
#include "conversion/run/copies_folder.hpp"
#include "conversion/run/file_content.hpp"
#include "conversion/run/folder_hold.hpp"
#include "conversion/run/folder_picture.hpp"
#include "conversion/run/passes.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

Failure Interrupted(const fs::path& folder) { return Failure::Interruption(folder, Problem::ConversionInterrupted); }

// Converts the held folder as one change, deciding from the `picture` the hold
// took (after any recovery); `notes` holds what was found before it was held.
ConversionOutcome ConvertHeld(const FolderPicture& picture, const ConversionOptions& options, FileSystem& files,
                              const FolderNotes& notes) {
  const fs::path& folder = picture.folder;
  if (Status explained = WriteReadMe(files, folder / kBackupFolderName); !explained) return explained.failure();
  // Decided again once held, so that two commands never both convert it.
  if (std::optional<ConversionOutcome> refused = GuardRefusal(picture, options.force, files, notes)) return *refused;
  Converted outcome{{}, notes};

  const std::string generation = NewGenerationName(picture.backup, files.Now(), GenerationKind::Conversion);
  FolderTransaction change(files, folder);
  if (Status begun = change.Begin({true, {}}, generation); !begun) {
    return begun.failure();
  }
  const FileHandler write = [&](const fs::path& file, const FileKindTraits& kind, KindStep& step,
                                PassState& state) -> Status {
    if (options.interrupted != nullptr && *options.interrupted) return Interrupted(folder);
    ChangeTally tally;
    Status written = change.Add(Utf8FileName(file), [&](std::ostream& out) {
      return ConvertFileContent(files, file, kind, step, state, out, tally);
    });
    if (!written) return written;
    outcome.files.push_back({file, tally.Finish(), tally.Kept(), tally.Lines()});
    return Ok();
  };
  if (Status done = RunAllPasses(folder, picture.entries, write); !done) return done.failure();
  if (options.interrupted != nullptr && *options.interrupted) return Interrupted(folder);
  if (Status committed = change.Commit(); !committed) return committed.failure();
  return outcome;
}

// A Backup this run created, when the change did not happen (a failure, an
// interruption, a refusal), holds only its page and its lock: both go, then
// the folder, so that the character's folder is as it was. Anything else there
// (a journal left to finish) keeps it all. A step that fails leaves the rest,
// which the next conversion uses as it is.
void RemoveUnusedBackup(FileSystem& files, const fs::path& folder, std::unique_ptr<FileLock> lock) {
  const fs::path backup = folder / kBackupFolderName;
  std::error_code error;
  const std::vector<FolderEntry> entries = files.ListFolder(backup, error);
  if (error) return;
  for (const FolderEntry& entry : entries) {
    if (entry.name != kReadMeName && entry.name != kLockName) return;
  }
  if (lock) {
    files.Remove(backup / kReadMeName, error);
    // Removed while held, so that no other command takes it meanwhile; that one finds the lock gone and stops.
    files.Remove(backup / kLockName, error);
    if (error) return;
    lock.reset();
  }
  // Left in place, not empty, when another command has begun there meanwhile.
  files.Remove(backup, error);
}

ConversionOutcome ConvertFolder(const fs::path& folder, const ConversionOptions& options, FileSystem& files) {
  std::error_code error;
  if (files.KindBehindLinks(folder, error) != EntryKind::Folder) {
    return error ? Failure(Operation::ConvertFolder, folder, error)
                 : Failure(Operation::ConvertFolder, folder, Problem::NotAFolder);
  }
  if (Status own = RefuseCopiesFolder(files, folder); !own) return own.failure();
  Result<FolderPicture> taken = TakePictureToConvert(files, folder);
  if (!taken) return taken.failure();
  const FolderPicture& picture = taken.value();
  FolderNotes notes = picture.LeftAlone();
  if (picture.AllCharacterFiles().empty()) return Refusal{Refusal::Why::NoCharacterFiles, {}, {}};

  // A character that needs no conversion is refused before anything is made
  // for it, unless a change interrupted there must be dealt with first.
  if (std::optional<ConversionOutcome> refused =
          GuardRefusal(picture, options.force || picture.HasJournal(), files, notes)) {
    return *refused;
  }
  Result<bool> created = PrepareBackupFolder(files, folder);
  if (!created) return created.failure();
  Result<FolderHold> hold = HoldFolder(files, folder);
  if (!hold) {
    if (created.value()) RemoveUnusedBackup(files, folder, nullptr);
    return hold.failure();
  }
  notes.recovered = hold.value().recovered;
  ConversionOutcome converted = FailingOnException(
      Operation::ConvertFolder, folder, [&] { return ConvertHeld(hold.value().picture, options, files, notes); });
  if (created.value() && !converted.converted()) RemoveUnusedBackup(files, folder, std::move(hold.value().lock));
  return converted;
}

}  // namespace

fs::path ShownFolder(const fs::path& folder) {
  std::error_code error;
  fs::path shown = fs::absolute(folder, error).lexically_normal();
  if (error) shown = folder.lexically_normal();
  if (shown.has_relative_path() && !shown.has_filename()) shown = shown.parent_path();  // drop a trailing separator
  return shown;
}

std::string FolderPath(const fs::path& folder) {
  return Utf8FromPath(ShownFolder(folder)) + static_cast<char>(fs::path::preferred_separator);
}

ConversionOutcome RunConversion(const fs::path& folder, const ConversionOptions& options, FileSystem& files) {
  return FailingOnException(Operation::ConvertFolder, folder, [&] { return ConvertFolder(folder, options, files); });
}

}  // namespace quindral::conversion
