#include "conversion/run/folder_change_steps.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "conversion/files/backup.hpp"
#include "conversion/files/path_text.hpp"
#include "conversion/files/safe_write.hpp"
#include "conversion/run/backup_history.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

// Where a conversion keeps the previous Backup/NAME while it puts its own in place.
fs::path OldCopyPath(const fs::path& backup, const std::string& name) {
  return backup / PathFromUtf8("." + name + ".quindral-old");
}

Status Removed(FileSystem& files, const fs::path& path) {
  std::error_code error;
  files.Remove(path, error);
  if (error) return Failure(Operation::Remove, path, error);
  return Ok();
}

// Removes `path` when it is there; taken again by a recovery, it finds it gone.
Status RemovedIfPresent(FileSystem& files, const fs::path& path) {
  Result<EntryKind> kind = KindAt(files, path);
  if (!kind) return kind.failure();
  if (kind.value() == EntryKind::Missing) return Ok();
  return Removed(files, path);
}

// Renames `from` to `to`; a failure names `shown`, the file the user knows.
Status Renamed(FileSystem& files, const fs::path& from, const fs::path& to, bool replacing, const fs::path& shown) {
  std::error_code error;
  if (replacing) {
    files.Rename(from, to, error);
  } else {
    files.RenameNoReplace(from, to, error);
  }
  if (error) return Failure(Operation::PutInPlace, shown, error);
  return Ok();
}

// Removes a generation the change made: its files, then the folder.
Status RemoveGeneration(FileSystem& files, const fs::path& generation) {
  Result<EntryKind> kind = KindAt(files, generation);
  if (!kind) return kind.failure();
  if (kind.value() != EntryKind::Folder) return Ok();
  std::error_code error;
  const std::vector<FolderEntry> entries = files.ListFolder(generation, error);
  if (error) return Failure(Operation::ListFolder, generation, error);
  for (const FolderEntry& entry : entries) {
    if (Status removed = Removed(files, generation / PathFromUtf8(entry.name)); !removed) return removed;
  }
  return Removed(files, generation);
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
    if (Status placed = MoveTemporaryFileInPlace(files, folder / PathFromUtf8(name)); !placed) return placed;
  }
  return Flushed(files, folder);
}

// The copy Backup/NAME held before: dropped when a generation other than
// `current` keeps the same bytes; otherwise kept, so that no copy is ever
// lost. When another generation holds the file with other bytes, the copy was
// changed after it was kept (by hand): it is kept as NAME.alterada.N, which no
// restore takes for an original; else it is from before generations, kept as
// NAME.N. With `current` unknown (a journal set aside) it is always NAME.N.
// The generations are listed once, when the first old copy needs them.
Status SettleOldCopy(FileSystem& files, const fs::path& backup, const std::optional<std::string>& current,
                     const std::string& name, std::optional<std::vector<Generation>>& generations) {
  const fs::path old = OldCopyPath(backup, name);
  Result<EntryKind> kind = KindAt(files, old);
  if (!kind) return kind.failure();
  if (kind.value() == EntryKind::Missing) return Ok();
  bool heldByAnother = false;
  if (kind.value() == EntryKind::File) {
    if (!generations) {
      Result<std::vector<Generation>> listed = ListGenerations(files, backup);
      if (!listed) return listed.failure();
      generations = std::move(listed.value());
    }
    // Newest first: the copy is most often the one the previous generation keeps.
    for (auto it = generations->rbegin(); it != generations->rend(); ++it) {
      if ((current && it->name == *current) || !std::binary_search(it->files.begin(), it->files.end(), name)) continue;
      const fs::path kept = GenerationFolder(backup, it->name) / PathFromUtf8(name);
      Result<EntryKind> keptKind = KindAt(files, kept);
      if (!keptKind) return keptKind.failure();
      if (keptKind.value() != EntryKind::File) continue;
      heldByAnother = true;
      Result<bool> same = SameContent(files, old, kept);
      if (!same) return same.failure();
      if (same.value()) return Removed(files, old);
    }
  }
  const std::string keptAs = heldByAnother && current ? name + kChangedCopyWord : name;
  Result<fs::path> kept = MoveCopyAside(files, old, backup / PathFromUtf8(keptAs));
  if (!kept) return kept.failure();
  return Ok();
}

// Once every file is in place: the generation undone is marked, old copies settled, the journal removed.
Status FinishChange(FileSystem& files, const fs::path& folder, const Journal& journal) {
  const fs::path backup = BackupOf(folder);
  for (const std::string& undone : journal.undoes) {
    const fs::path generation = GenerationFolder(backup, undone);
    Result<EntryKind> kind = KindAt(files, generation);
    if (!kind) return kind.failure();
    if (kind.value() != EntryKind::Folder) continue;  // marked already
    if (Status marked = Renamed(files, generation, GenerationFolder(backup, UndoneName(undone)), false, generation);
        !marked) {
      return marked;
    }
  }
  std::optional<std::vector<Generation>> generations;
  for (const std::string& name : journal.files) {
    if (Status settled = SettleOldCopy(files, backup, journal.generation, name, generations); !settled) return settled;
  }
  if (Status flushed = Flushed(files, backup); !flushed) return flushed;
  return RemoveJournal(files, backup);
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Backup/NAME as it was before the change. The journal says whether it held
// a copy then, which tells a copy already put back from the change's own.
Status PutBackLatestCopy(FileSystem& files, const fs::path& backup, const Journal& journal, const std::string& name) {
  const fs::path copy = backup / PathFromUtf8(name);
  const fs::path old = OldCopyPath(backup, name);
  Result<EntryKind> written = KindAt(files, TemporaryPathFor(copy));
  if (!written) return written.failure();
  Result<EntryKind> oldKind = KindAt(files, old);
  if (!oldKind) return oldKind.failure();
  if (written.value() != EntryKind::Missing) {
    // The change's copy never took the name: the old one, if moved aside, goes back.
    if (Status removed = Removed(files, TemporaryPathFor(copy)); !removed) return removed;
    if (oldKind.value() != EntryKind::Missing) return Renamed(files, old, copy, false, copy);
    return Ok();
  }
  if (oldKind.value() != EntryKind::Missing) return Renamed(files, old, copy, true, copy);
  if (Holds(journal.hadCopies, name)) return Ok();  // put back already
  return RemovedIfPresent(files, copy);
}

// Records which files were replaced, in the journal that says "undoing", then undoes.
Status StartUndo(FileSystem& files, const fs::path& folder, Journal journal) {
  journal.phase = Journal::Phase::Undoing;
  journal.replaced.clear();
  for (const std::string& name : journal.files) {
    Result<EntryKind> waiting = KindAt(files, TemporaryPathFor(folder / PathFromUtf8(name)));
    if (!waiting) return waiting.failure();
    if (waiting.value() == EntryKind::Missing) journal.replaced.push_back(name);
  }
  if (Status recorded = WriteJournal(files, BackupOf(folder), journal); !recorded) return recorded;
  return UndoChange(files, folder, journal);
}

Failure WithAftermath(Failure failure, Aftermath aftermath) {
  failure.aftermath = aftermath;
  return failure;
}

}  // namespace

fs::path BackupOf(const fs::path& folder) { return folder / kBackupFolderName; }

Result<EntryKind> KindAt(FileSystem& files, const fs::path& path) {
  std::error_code error;
  const EntryKind kind = files.KindOf(path, error);
  if (error) return Failure(Operation::Inspect, path, error);
  return kind;
}

Status Flushed(FileSystem& files, const fs::path& folder) {
  std::error_code error;
  files.SyncToDisk(folder, error);
  if (error) return Failure(Operation::FlushFolder, folder, error);
  return Ok();
}

bool IsTemporary(const FolderEntry& entry) {
  return entry.kind != EntryKind::Folder && entry.name.starts_with('.') && entry.name.ends_with(".quindral-tmp");
}

Status RemoveTemporaries(FileSystem& files, const fs::path& folder) {
  std::error_code error;
  const std::vector<FolderEntry> entries = files.ListFolder(folder, error);
  if (error) return Failure(Operation::ListFolder, folder, error);
  return RemoveTemporariesAmong(files, folder, entries);
}

Status RemoveTemporariesAmong(FileSystem& files, const fs::path& folder, const std::vector<FolderEntry>& entries) {
  for (const FolderEntry& entry : entries) {
    if (!IsTemporary(entry)) continue;
    if (Status removed = Removed(files, folder / PathFromUtf8(entry.name)); !removed) return removed;
  }
  return Ok();
}

Status DiscardWritten(FileSystem& files, const fs::path& folder, const Journal& journal) {
  const fs::path backup = BackupOf(folder);
  if (Status removed = RemoveTemporaries(files, folder); !removed) return removed;
  if (Status removed = RemoveTemporaries(files, backup); !removed) return removed;
  if (Status removed = RemoveGeneration(files, GenerationFolder(backup, journal.generation)); !removed) return removed;
  return RemoveJournal(files, backup);
}

Status UndoChange(FileSystem& files, const fs::path& folder, Journal journal) {
  const fs::path backup = BackupOf(folder);
  const fs::path generation = GenerationFolder(backup, journal.generation);
  for (const std::string& name : journal.files) {
    const fs::path target = folder / PathFromUtf8(name);
    if (!Holds(journal.replaced, name)) {
      if (Status removed = RemovedIfPresent(files, TemporaryPathFor(target)); !removed) return removed;
      continue;
    }
    const fs::path saved = generation / PathFromUtf8(name);
    Result<EntryKind> savedKind = KindAt(files, saved);
    if (!savedKind) return savedKind.failure();
    if (savedKind.value() == EntryKind::File) {
      Status restored =
          ReplaceFileContent(files, target, [&](std::ostream& out) { return CopyContent(files, saved, out); });
      if (!restored) return restored;
      continue;
    }
    if (Status removed = RemovedIfPresent(files, target); !removed) return removed;
  }
  if (Status flushed = Flushed(files, folder); !flushed) return flushed;
  if (journal.latestCopies) {
    for (const std::string& name : journal.files) {
      if (Status back = PutBackLatestCopy(files, backup, journal, name); !back) return back;
    }
    if (Status flushed = Flushed(files, backup); !flushed) return flushed;
  }
  journal.phase = Journal::Phase::Writing;
  if (Status recorded = WriteJournal(files, backup, journal); !recorded) return recorded;
  return DiscardWritten(files, folder, journal);
}

Placing PlaceOrUndo(FileSystem& files, const fs::path& folder, const Journal& journal) {
  const auto guarded = [&](auto step) { return FailingOnException(Operation::PutFilesInPlace, folder, step); };
  if (Status placed = guarded([&] { return PutInPlace(files, folder, journal); }); !placed) {
    if (Status undone = guarded([&] { return StartUndo(files, folder, journal); }); !undone) {
      return {Recovery::Nothing, WithAftermath(placed.failure(), Aftermath::PartlyUndone)};
    }
    return {Recovery::Undone, WithAftermath(placed.failure(), Aftermath::NothingChanged)};
  }
  if (Status finished = guarded([&] { return FinishChange(files, folder, journal); }); !finished) {
    return {Recovery::Nothing, WithAftermath(finished.failure(), Aftermath::AlreadyConverted)};
  }
  return {};
}

Status SetAsideDamagedChange(FileSystem& files, const fs::path& folder) {
  const fs::path backup = BackupOf(folder);
  for (const fs::path& written : {folder, backup}) {
    if (Status removed = RemoveTemporaries(files, written); !removed) return removed;
  }
  std::error_code error;
  const std::vector<FolderEntry> entries = files.ListFolder(backup, error);
  if (error) return Failure(Operation::ListFolder, backup, error);
  constexpr std::string_view kOldSuffix = ".quindral-old";
  std::optional<std::vector<Generation>> generations;
  for (const FolderEntry& entry : entries) {
    if (!entry.name.starts_with('.') || !entry.name.ends_with(kOldSuffix) ||
        entry.name.size() <= kOldSuffix.size() + 1) {
      continue;
    }
    const std::string name = entry.name.substr(1, entry.name.size() - 1 - kOldSuffix.size());
    if (Status settled = SettleOldCopy(files, backup, std::nullopt, name, generations); !settled) return settled;
  }
  if (Status flushed = Flushed(files, backup); !flushed) return flushed;
  return RemoveJournal(files, backup);
}

}  // namespace quindral::conversion
