// The steps of a change of a character folder (FolderTransaction) and of its
// recovery, each one safe to take again after a crash cut it: what the disk
// holds, with the journal, always tells which steps are done.
#pragma once

#include <filesystem>
#include <optional>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"
#include "conversion/run/folder_transaction.hpp"
#include "conversion/run/journal.hpp"

namespace quindral::conversion {

std::filesystem::path BackupOf(const std::filesystem::path& folder);

// The kind of the entry at `path`, or the failure to read it.
Result<EntryKind> KindAt(FileSystem& files, const std::filesystem::path& path);

// Flushes the entries of `folder` to the disk.
Status Flushed(FileSystem& files, const std::filesystem::path& folder);

// Whether `entry` is a temporary file of a change (".NAME.quindral-tmp").
bool IsTemporary(const FolderEntry& entry);
// Removes the temporary files of a change from `folder`.
Status RemoveTemporaries(FileSystem& files, const std::filesystem::path& folder);
// The same among the `entries` of `folder`, listed already.
Status RemoveTemporariesAmong(FileSystem& files, const std::filesystem::path& folder,
                              const std::vector<FolderEntry>& entries);

// Before anything was put in place: the temporaries and the generation go, then the journal.
Status DiscardWritten(FileSystem& files, const std::filesystem::path& folder, const Journal& journal);

// Puts back only what the journal says was replaced: a file as the generation
// keeps it (or removed, when it did not exist before), Backup/NAME as it was;
// the new contents never placed are removed. The journal then says "writing"
// again, as nothing anyone sees has changed, and what was written goes.
Status UndoChange(FileSystem& files, const std::filesystem::path& folder, Journal journal);

struct Placing {
  Recovery recovery = Recovery::Finished;  // Undone when placing failed and was undone
  std::optional<Failure> failure;          // what stopped it, when it did not finish
};

// Puts everything in place and settles the change; a failure while placing
// is undone (the journal first saying which files were replaced). An
// exception (memory running out) is a failure like any other.
Placing PlaceOrUndo(FileSystem& files, const std::filesystem::path& folder, const Journal& journal);

// With a journal that cannot be believed: the files written aside go (never
// an original: every one is kept in its generation), a copy Backup/NAME moved
// aside is settled as a conversion settles it, and the journal goes.
Status SetAsideDamagedChange(FileSystem& files, const std::filesystem::path& folder);

}  // namespace quindral::conversion
