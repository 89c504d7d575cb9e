// Undoing conversions from the history kept in Backup.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"
#include "conversion/run/backup_history.hpp"
#include "conversion/run/folder_transaction.hpp"

namespace quindral::conversion {

struct RestoreTarget {
  enum class Kind {
    Latest,      // undo the latest conversion not yet undone
    Original,    // go back to before the first conversion
    Generation,  // go back to before the conversion that made `generation`
  };
  Kind kind = Kind::Latest;
  std::string generation;

  static RestoreTarget Latest() { return {}; }
  static RestoreTarget Original() { return {Kind::Original, {}}; }
  static RestoreTarget Before(std::string generation) { return {Kind::Generation, std::move(generation)}; }
};

struct RestoreOutcome {
  RecoveryOutcome recovered;        // an interrupted change found first, and what was done about it
  std::vector<std::string> undone;  // the generations whose files came back; none for copies from before generations
  std::string replacedKeptIn;       // the generation that keeps the files the restore replaced
  std::vector<std::filesystem::path> restored;  // the files put back, in order
  std::vector<Failure> notRestored;             // the files whose copy is no longer in Backup, each named with why
  // Going back to the originals found every file already as its original: nothing was written.
  bool unchanged = false;
};

// Puts back, as one change of the folder (held throughout), the files as they
// were before the latest conversion (or before the first, or before a chosen
// one), and marks the generations it undid: that one and every later one. The
// files it replaces are kept in a generation of their own, never discarded.
// Each copy is checked against its generation's manifest: one that no longer
// matches refuses the restore, one that is gone is named in notRestored.
// Going back to the originals sets aside a damaged journal, and writes nothing
// when every file is already as its original (by its manifest's digest). Backup folders
// from before generations (NAME, NAME.1, ...) are understood: NAME is the
// latest copy, NAME.1 the oldest.
// Once `*interrupted` is set (by a signal), the restore stops at its next safe
// point, before anything is put in place, and leaves the folder as it was.
Result<RestoreOutcome> RestoreFromBackup(const std::filesystem::path& folder,
                                         const RestoreTarget& target = RestoreTarget::Latest(),
                                         FileSystem& files = MachineFileSystem(),
                                         const std::atomic<bool>* interrupted = nullptr);

struct BackupHistory {
  std::vector<Generation> generations;  // newest first
  std::vector<std::string> oldCopies;   // NAME.1, ... from before generations
  RecoveryOutcome recovered;            // an interrupted change dealt with first
};

// What Backup keeps, for a person to choose from, once a change a crash
// interrupted is dealt with (when no other command holds the folder).
Result<BackupHistory> ReadBackupHistory(const std::filesystem::path& folder, FileSystem& files = MachineFileSystem());

}  // namespace quindral::conversion
