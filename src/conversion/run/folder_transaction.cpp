#include "conversion/run/folder_transaction.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "conversion/files/backup.hpp"
#include "conversion/files/content_digest.hpp"
#include "conversion/files/path_text.hpp"
#include "conversion/run/folder_change_steps.hpp"
#include "conversion/run/generation_manifest.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

FolderTransaction::FolderTransaction(FileSystem& files, fs::path folder) : files_(files), folder_(std::move(folder)) {}

FolderTransaction::~FolderTransaction() {
  try {
    Discard();
  } catch (...) {
    // The journal stays; the next command on the folder discards what is left.
  }
}

Status FolderTransaction::Begin(const FolderChange& change, const std::string& generation) {
  journal_ = Journal{Journal::Phase::Writing, generation, change.latestCopies, change.undoes, {}, {}, {}};
  const fs::path backup = BackupOf(folder_);
  // Open before the journal is written: a journal written but reported failed is discarded too.
  open_ = true;
  if (Status recorded = WriteJournal(files_, backup, journal_); !recorded) return recorded;
  // The hold has removed the temporary files left over, and each one written
  // removes whatever holds its name first, so none is ever written through.
  std::error_code error;
  files_.CreateFolder(GenerationFolder(backup, generation), error);
  if (error) return Failure(Operation::CreateFolder, GenerationFolder(backup, generation), error);
  return Ok();
}

Status FolderTransaction::Add(const std::string& name, const ContentWriter& newContent) {
  const fs::path target = folder_ / PathFromUtf8(name);
  const fs::path backup = BackupOf(folder_);
  const fs::path latest = backup / PathFromUtf8(name);
  Result<EntryKind> kind = KindAt(files_, target);
  if (!kind) return kind.failure();
  if (journal_.latestCopies) {
    Result<EntryKind> copyKind = KindAt(files_, latest);
    if (!copyKind) return copyKind.failure();
    if (copyKind.value() != EntryKind::Missing) journal_.hadCopies.push_back(name);
  }
  if (kind.value() == EntryKind::File) {
    ContentDigest digest;
    const fs::path saved = GenerationFolder(backup, journal_.generation) / PathFromUtf8(name);
    Status kept =
        WriteNewFile(files_, saved, [&](std::ostream& out) { return CopyContent(files_, target, out, &digest); });
    if (!kept) return kept;
    written_.emplace_back(saved, saved);
    copies_.push_back({name, digest.Size(), digest.Hex()});
    if (journal_.latestCopies) {
      // Backup/NAME is a file of its own, never a second name of the generation's
      // copy: a clone where the disk has them, else a copy of the bytes.
      std::error_code error;
      files_.Remove(TemporaryPathFor(latest), error);
      error.clear();
      files_.CloneFile(saved, TemporaryPathFor(latest), error);
      if (error) {
        const ContentWriter copy = [&](std::ostream& out) { return CopyContent(files_, target, out); };
        if (Status copied = WriteTemporaryFile(files_, latest, copy); !copied) return copied;
      }
      written_.emplace_back(TemporaryPathFor(latest), latest);
    }
  }
  if (Status written = WriteTemporaryFile(files_, target, newContent); !written) return written;
  written_.emplace_back(TemporaryPathFor(target), target);
  journal_.files.push_back(name);
  return Ok();
}

Status FolderTransaction::Commit() {
  const fs::path backup = BackupOf(folder_);
  const fs::path generation = GenerationFolder(backup, journal_.generation);
  if (Status listed = WriteManifest(files_, generation, copies_); !listed) return listed;
  written_.emplace_back(generation / kManifestName, generation / kManifestName);
  // Everything written is pushed to the disk at once, then waited for. A
  // failure names the file a temporary file stands for.
  for (const auto& [path, shown] : written_) files_.StartSyncToDisk(path);
  for (const auto& [path, shown] : written_) {
    std::error_code error;
    files_.SyncToDisk(path, error);
    if (error) return Failure(Operation::FlushFile, shown, error);
  }
  for (const fs::path& written_folder : {generation, backup, folder_}) {
    if (Status flushed = Flushed(files_, written_folder); !flushed) return flushed;
  }

  journal_.phase = Journal::Phase::Placing;
  if (Status recorded = WriteJournal(files_, backup, journal_); !recorded) {
    // The journal may say "placing" all the same: it says "writing" again before
    // anything written goes, or else everything is left for the next command.
    journal_.phase = Journal::Phase::Writing;
    if (!WriteJournal(files_, backup, journal_)) open_ = false;
    return recorded;
  }
  open_ = false;
  const Placing placing = PlaceOrUndo(files_, folder_, journal_);
  if (placing.failure) return *placing.failure;
  return Ok();
}

void FolderTransaction::Discard() {
  if (!open_) return;
  open_ = false;
  // A failure here leaves the journal, and the next command discards what is left.
  (void)DiscardWritten(files_, folder_, journal_);
}

Result<RecoveryOutcome> RecoverInterruptedChange(FileSystem& files, const fs::path& folder, DamagedJournal damaged) {
  const fs::path backup = BackupOf(folder);
  Result<StoredJournal> read = ReadJournal(files, backup);
  if (!read) return read.failure();
  if (!read.value().present) return RecoveryOutcome{};
  if (read.value().damaged) {
    if (damaged == DamagedJournal::Refuse) {
      Failure damagedJournal(Operation::FollowJournal, backup / kJournalName, Problem::DamagedJournal);
      damagedJournal.subject = folder;
      return damagedJournal;
    }
    if (Status setAside = SetAsideDamagedChange(files, folder); !setAside) return setAside.failure();
    return RecoveryOutcome{Recovery::SetAside, GenerationKind::Conversion};
  }
  const Journal& journal = read.value().journal;
  RecoveryOutcome outcome;
  outcome.kind = KindOfGeneration(journal.generation);
  switch (journal.phase) {
    case Journal::Phase::Writing:
      if (Status discarded = DiscardWritten(files, folder, journal); !discarded) return discarded.failure();
      outcome.recovery = Recovery::Undone;
      break;
    case Journal::Phase::Placing: {
      const Placing placing = PlaceOrUndo(files, folder, journal);
      if (placing.recovery == Recovery::Nothing) return *placing.failure;
      outcome.recovery = placing.recovery;
      break;
    }
    case Journal::Phase::Undoing:
      if (Status undone = UndoChange(files, folder, journal); !undone) return undone.failure();
      outcome.recovery = Recovery::Undone;
      break;
  }
  return outcome;
}

}  // namespace quindral::conversion
