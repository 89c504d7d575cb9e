#include "conversion/run/folder_transaction.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "conversion/files/backup.hpp"
#include "conversion/files/path_text.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

fs::path BackupOf(const fs::path& folder) { return folder / kBackupFolderName; }

// Where a conversion keeps the previous Backup/NAME while it puts its own in place.
fs::path OldCopyPath(const fs::path& backup, const std::string& name) {
  return backup / PathFromUtf8("." + name + ".quindral-old");
}

Result<EntryKind> KindAt(FileSystem& files, const fs::path& path) {
  std::error_code error;
  const EntryKind kind = files.KindOf(path, error);
  if (error) return Failure("consultar", path, error);
  return kind;
}

Status Flushed(FileSystem& files, const fs::path& folder) {
  std::error_code error;
  files.SyncToDisk(folder, error);
  if (error) return Failure("gravar no disco a pasta", folder, error);
  return Ok();
}

Status Removed(FileSystem& files, const fs::path& path) {
  std::error_code error;
  files.Remove(path, error);
  if (error) return Failure("remover", path, error);
  return Ok();
}

// Renames `from` to `to`; a failure names `shown`, the file the user knows.
Status Renamed(FileSystem& files, const fs::path& from, const fs::path& to, bool replacing, const fs::path& shown) {
  std::error_code error;
  if (replacing) {
    files.Rename(from, to, error);
  } else {
    files.RenameNoReplace(from, to, error);
  }
  if (error) return Failure("pôr no lugar", shown, error);
  return Ok();
}

// Removes the temporary files of a change (".NAME.quindral-tmp") from `folder`.
Status RemoveTemporaries(FileSystem& files, const fs::path& folder) {
  std::error_code error;
  const std::vector<FolderEntry> entries = files.ListFolder(folder, error);
  if (error) return Failure("listar a pasta", folder, error);
  for (const FolderEntry& entry : entries) {
    if (entry.kind == EntryKind::Folder || !entry.name.starts_with('.') || !entry.name.ends_with(".quindral-tmp")) {
      continue;
    }
    if (Status removed = Removed(files, folder / PathFromUtf8(entry.name)); !removed) return removed;
  }
  return Ok();
}

// Removes a generation the change made: its files, then the folder.
Status RemoveGeneration(FileSystem& files, const fs::path& generation) {
  Result<EntryKind> kind = KindAt(files, generation);
  if (!kind) return kind.failure();
  if (kind.value() != EntryKind::Folder) return Ok();
  std::error_code error;
  const std::vector<FolderEntry> entries = files.ListFolder(generation, error);
  if (error) return Failure("listar a pasta", generation, error);
  for (const FolderEntry& entry : entries) {
    if (Status removed = Removed(files, generation / PathFromUtf8(entry.name)); !removed) return removed;
  }
  return Removed(files, generation);
}

// Before anything was put in place: the temporaries and the generation go.
Status DiscardWritten(FileSystem& files, const fs::path& folder, const Journal& journal) {
  const fs::path backup = BackupOf(folder);
  if (Status removed = RemoveTemporaries(files, folder); !removed) return removed;
  if (Status removed = RemoveTemporaries(files, backup); !removed) return removed;
  if (Status removed = RemoveGeneration(files, backup / PathFromUtf8(journal.generation)); !removed) return removed;
  return RemoveJournal(files, backup);
}

// Backup/NAME takes the file as it was; the copy it held waits aside. Each
// step is taken only if it has not been, so a recovery can take them again.
Status PlaceLatestCopy(FileSystem& files, const fs::path& backup, const std::string& name) {
  const fs::path copy = backup / PathFromUtf8(name);
  const fs::path written = TemporaryPathFor(copy);
  const fs::path old = OldCopyPath(backup, name);
  Result<EntryKind> writtenKind = KindAt(files, written);
  if (!writtenKind) return writtenKind.failure();
  if (writtenKind.value() == EntryKind::Missing) return Ok();  // in place already
  Result<EntryKind> copyKind = KindAt(files, copy);
  if (!copyKind) return copyKind.failure();
  if (copyKind.value() != EntryKind::Missing) {
    if (Status moved = Renamed(files, copy, old, false, copy); !moved) return moved;
  }
  return Renamed(files, written, copy, false, copy);
}

// Renames every copy into Backup, then every new content over its file.
Status PutInPlace(FileSystem& files, const fs::path& folder, const Journal& journal) {
  const fs::path backup = BackupOf(folder);
  if (journal.latestCopies) {
    for (const std::string& name : journal.files) {
      if (Status placed = PlaceLatestCopy(files, backup, name); !placed) return placed;
    }
    if (Status flushed = Flushed(files, backup); !flushed) return flushed;
  }
  for (const std::string& name : journal.files) {
    Result<EntryKind> kind = KindAt(files, TemporaryPathFor(folder / PathFromUtf8(name)));
    if (!kind) return kind.failure();
    if (kind.value() == EntryKind::Missing) continue;  // in place already
    if (Status placed = PlaceTemporaryFile(files, folder / PathFromUtf8(name)); !placed) return placed;
  }
  return Flushed(files, folder);
}

// The newest generation before `current` that holds `name`, or nothing.
std::string PreviousGenerationHolding(const std::vector<Generation>& generations, const std::string& current,
                                      const std::string& name) {
  for (auto it = generations.rbegin(); it != generations.rend(); ++it) {
    if (it->name != current && std::binary_search(it->files.begin(), it->files.end(), name)) return it->name;
  }
  return std::string();
}

// The copy Backup/NAME held before: dropped when a generation keeps the same
// bytes, otherwise kept as NAME.N, so that no copy is ever lost. The
// generations are listed once, when the first old copy needs them.
Status SettleOldCopy(FileSystem& files, const fs::path& backup, const Journal& journal, const std::string& name,
                     std::optional<std::vector<Generation>>& generations) {
  const fs::path old = OldCopyPath(backup, name);
  Result<EntryKind> kind = KindAt(files, old);
  if (!kind) return kind.failure();
  if (kind.value() == EntryKind::Missing) return Ok();
  if (kind.value() == EntryKind::File) {
    if (!generations) {
      Result<std::vector<Generation>> listed = ListGenerations(files, backup);
      if (!listed) return listed.failure();
      generations = std::move(listed.value());
    }
    const std::string previous = PreviousGenerationHolding(*generations, journal.generation, name);
    if (!previous.empty()) {
      Result<bool> same = SameContent(files, old, backup / PathFromUtf8(previous) / PathFromUtf8(name));
      if (!same) return same.failure();
      if (same.value()) return Removed(files, old);
    }
  }
  Result<fs::path> kept = MoveCopyAside(files, old, backup / PathFromUtf8(name));
  if (!kept) return kept.failure();
  return Ok();
}

// Once every file is in place: the generation undone is marked, old copies settled, the journal removed.
Status FinishChange(FileSystem& files, const fs::path& folder, const Journal& journal) {
  const fs::path backup = BackupOf(folder);
  for (const std::string& undone : journal.undoes) {
    const fs::path generation = backup / PathFromUtf8(undone);
    Result<EntryKind> kind = KindAt(files, generation);
    if (!kind) return kind.failure();
    if (kind.value() != EntryKind::Folder) continue;  // marked already
    if (Status marked = Renamed(files, generation, backup / PathFromUtf8(UndoneName(undone)), false, generation);
        !marked) {
      return marked;
    }
  }
  std::optional<std::vector<Generation>> generations;
  for (const std::string& name : journal.files) {
    if (Status settled = SettleOldCopy(files, backup, journal, name, generations); !settled) return settled;
  }
  if (Status flushed = Flushed(files, backup); !flushed) return flushed;
  return RemoveJournal(files, backup);
}

// Puts back every file as the generation keeps it (removing one that did not
// exist before), and Backup/NAME as it was. Safe to take again after a crash.
Status UndoChange(FileSystem& files, const fs::path& folder, const Journal& journal) {
  const fs::path backup = BackupOf(folder);
  const fs::path generation = backup / PathFromUtf8(journal.generation);
  for (const std::string& name : journal.files) {
    const fs::path target = folder / PathFromUtf8(name);
    Result<EntryKind> saved = KindAt(files, generation / PathFromUtf8(name));
    if (!saved) return saved.failure();
    if (saved.value() == EntryKind::File) {
      Status restored = ReplaceFileContent(files, target, [&](std::ostream& out) {
        return CopyContent(files, generation / PathFromUtf8(name), out);
      });
      if (!restored) return restored;
      continue;
    }
    Result<EntryKind> waiting = KindAt(files, TemporaryPathFor(target));
    if (!waiting) return waiting.failure();
    const fs::path made = waiting.value() != EntryKind::Missing ? TemporaryPathFor(target) : target;
    Result<EntryKind> madeKind = KindAt(files, made);
    if (!madeKind) return madeKind.failure();
    if (madeKind.value() != EntryKind::Missing) {
      if (Status removed = Removed(files, made); !removed) return removed;
    }
  }
  if (Status flushed = Flushed(files, folder); !flushed) return flushed;
  if (journal.latestCopies) {
    for (const std::string& name : journal.files) {
      const fs::path copy = backup / PathFromUtf8(name);
      const fs::path old = OldCopyPath(backup, name);
      Result<EntryKind> written = KindAt(files, TemporaryPathFor(copy));
      Result<EntryKind> oldKind = KindAt(files, old);
      if (!written) return written.failure();
      if (!oldKind) return oldKind.failure();
      if (written.value() != EntryKind::Missing) {
        if (Status removed = Removed(files, TemporaryPathFor(copy)); !removed) return removed;
        if (oldKind.value() != EntryKind::Missing) {
          if (Status back = Renamed(files, old, copy, false, copy); !back) return back;
        }
      } else if (oldKind.value() != EntryKind::Missing) {
        if (Status back = Renamed(files, old, copy, true, copy); !back) return back;
      } else {
        Result<EntryKind> placed = KindAt(files, copy);
        if (!placed) return placed.failure();
        if (placed.value() != EntryKind::Missing) {
          if (Status removed = Removed(files, copy); !removed) return removed;
        }
      }
    }
    if (Status flushed = Flushed(files, backup); !flushed) return flushed;
  }
  if (Status removed = RemoveGeneration(files, generation); !removed) return removed;
  return RemoveJournal(files, backup);
}

Failure WithNote(Failure failure, const char* note) {
  failure.reason += note;
  return failure;
}

}  // namespace

FolderTransaction::FolderTransaction(FileSystem& files, fs::path folder) : files_(files), folder_(std::move(folder)) {}

FolderTransaction::~FolderTransaction() {
  try {
    Discard();
  } catch (...) {
    // The journal stays; the next command on the folder discards what is left.
  }
}

Status FolderTransaction::Begin(const FolderChange& change, const std::string& generation) {
  journal_ = Journal{Journal::Phase::Writing, generation, change.latestCopies, change.undoes, {}};
  const fs::path backup = BackupOf(folder_);
  if (Status recorded = WriteJournal(files_, backup, journal_); !recorded) return recorded;
  open_ = true;
  // A leftover temporary file, or a link planted at its name, is never written through.
  for (const fs::path& written : {folder_, backup}) {
    if (Status removed = RemoveTemporaries(files_, written); !removed) return removed;
  }
  std::error_code error;
  files_.CreateFolder(backup / PathFromUtf8(generation), error);
  if (error) return Failure("criar a pasta", backup / PathFromUtf8(generation), error);
  return Ok();
}

Status FolderTransaction::Add(const std::string& name, const ContentWriter& newContent) {
  const fs::path target = folder_ / PathFromUtf8(name);
  const fs::path backup = BackupOf(folder_);
  Result<EntryKind> kind = KindAt(files_, target);
  if (!kind) return kind.failure();
  if (kind.value() == EntryKind::File) {
    const ContentWriter copy = [&](std::ostream& out) { return CopyContent(files_, target, out); };
    const fs::path saved = backup / PathFromUtf8(journal_.generation) / PathFromUtf8(name);
    if (Status kept = WriteNewFile(files_, saved, copy); !kept) return kept;
    written_.emplace_back(saved, saved);
    if (journal_.latestCopies) {
      // Backup/NAME is the same file as the generation's copy, where the disk allows:
      // the bytes are written once. Elsewhere it is a copy of its own.
      std::error_code error;
      const fs::path latest = backup / PathFromUtf8(name);
      files_.Remove(TemporaryPathFor(latest), error);
      files_.HardLink(saved, TemporaryPathFor(latest), error);
      if (error) {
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
  const fs::path generation = backup / PathFromUtf8(journal_.generation);
  // Everything written is pushed to the disk at once, then waited for. A
  // failure names the file a temporary file stands for.
  for (const auto& [path, shown] : written_) files_.StartSyncToDisk(path);
  for (const auto& [path, shown] : written_) {
    std::error_code error;
    files_.SyncToDisk(path, error);
    if (error) return Failure("gravar no disco o arquivo", shown, error);
  }
  for (const fs::path& written_folder : {generation, backup, folder_}) {
    if (Status flushed = Flushed(files_, written_folder); !flushed) return flushed;
  }

  journal_.phase = Journal::Phase::Placing;
  if (Status recorded = WriteJournal(files_, backup, journal_); !recorded) return recorded;
  open_ = false;
  // An exception (memory running out) is a failure like any other here: what was replaced is put back.
  const auto guarded = [&](auto step) { return FailingOnException("pôr os arquivos no lugar", folder_, step); };
  if (Status placed = guarded([&] { return PutInPlace(files_, folder_, journal_); }); !placed) {
    journal_.phase = Journal::Phase::Undoing;
    Status undone = guarded([&] { return WriteJournal(files_, backup, journal_); });
    if (undone) undone = guarded([&] { return UndoChange(files_, folder_, journal_); });
    if (!undone) {
      return WithNote(placed.failure(), "; não foi possível desfazer tudo: o próximo comando nesta pasta termina de desfazer");
    }
    return WithNote(placed.failure(), "; nada foi alterado");
  }
  if (Status finished = guarded([&] { return FinishChange(files_, folder_, journal_); }); !finished) {
    return WithNote(finished.failure(), "; os arquivos já estão convertidos e o próximo comando nesta pasta conclui o resto");
  }
  return Ok();
}

void FolderTransaction::Discard() {
  if (!open_) return;
  open_ = false;
  // A failure here leaves the journal, and the next command discards what is left.
  (void)DiscardWritten(files_, folder_, journal_);
}

Result<RecoveryOutcome> RecoverInterruptedChange(FileSystem& files, const fs::path& folder) {
  Result<std::optional<Journal>> read = ReadJournal(files, BackupOf(folder));
  if (!read) return read.failure();
  if (!read.value()) {
    // Every change writes its journal before anything else: a temporary file
    // without one is left from a crash while the journal itself was written.
    for (const fs::path& written : {folder, BackupOf(folder)}) {
      if (Status removed = RemoveTemporaries(files, written); !removed) return removed.failure();
    }
    return RecoveryOutcome{};
  }
  const Journal& journal = *read.value();
  RecoveryOutcome outcome;
  outcome.kind = journal.generation.ends_with("restauração") ? GenerationKind::Restore : GenerationKind::Conversion;
  switch (journal.phase) {
    case Journal::Phase::Writing:
      if (Status discarded = DiscardWritten(files, folder, journal); !discarded) return discarded.failure();
      outcome.recovery = Recovery::Undone;
      break;
    case Journal::Phase::Placing:
      if (Status placed = PutInPlace(files, folder, journal); !placed) return placed.failure();
      if (Status finished = FinishChange(files, folder, journal); !finished) return finished.failure();
      outcome.recovery = Recovery::Finished;
      break;
    case Journal::Phase::Undoing:
      if (Status undone = UndoChange(files, folder, journal); !undone) return undone.failure();
      outcome.recovery = Recovery::Undone;
      break;
  }
  return outcome;
}

}  // namespace quindral::conversion
