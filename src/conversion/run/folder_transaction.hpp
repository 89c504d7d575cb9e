// One change of a character folder as a whole. Every file's new content, and
// the copies of the files as they were, are written aside and flushed first;
// only then are they put in place, and a failure while they are put in
// place puts back what was replaced. A journal in Backup records how far the
// change got, so that after a crash the next command on the folder finishes
// or undoes it. The caller holds the folder's lock throughout.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"
#include "conversion/files/safe_write.hpp"
#include "conversion/run/backup_history.hpp"
#include "conversion/run/generation_manifest.hpp"
#include "conversion/run/journal.hpp"

namespace quindral::conversion {

struct FolderChange {
  bool latestCopies = false;        // Backup/NAME is to hold each file as it was (conversions)
  std::vector<std::string> undoes;  // generations a restore brings back, marked undone once it has
};

class FolderTransaction {
 public:
  FolderTransaction(FileSystem& files, std::filesystem::path folder);
  FolderTransaction(const FolderTransaction&) = delete;
  FolderTransaction& operator=(const FolderTransaction&) = delete;
  // A change begun and not committed is discarded: nothing anyone sees has changed.
  ~FolderTransaction();

  // Records the change in the journal and creates its generation, `generation`, in Backup.
  Status Begin(const FolderChange& change, const std::string& generation);
  // Keeps the file `name` as it is now (when it exists) in the generation, and
  // for Backup/NAME when asked, and writes its new content aside.
  Status Add(const std::string& name, const ContentWriter& newContent);
  // Flushes everything written and puts it in place. On a failure, what was
  // replaced is put back and the failure says so.
  Status Commit();
  // Gives the change up: nothing anyone sees has changed.
  void Discard();

 private:
  FileSystem& files_;
  std::filesystem::path folder_;
  Journal journal_;
  // Each file written aside, with the file it is reported as when it cannot be flushed.
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> written_;
  std::vector<KeptCopy> copies_;  // the generation's manifest

  bool open_ = false;  // begun, and neither committed nor discarded
};

enum class Recovery {
  Nothing,
  Finished,
  Undone,
  SetAside,  // the journal was damaged: not followed, what was written aside removed, the journal gone
};

struct RecoveryOutcome {
  Recovery recovery = Recovery::Nothing;
  GenerationKind kind = GenerationKind::Conversion;  // of the change that was interrupted
};

// What to do with a journal cut short or changed: refuse (the failure says
// what happened and what to do), or, for a restore that works from the
// generations' manifests alone, set it aside.
enum class DamagedJournal { Refuse, SetAside };

// Finishes a change of `folder` interrupted while its files were put in
// place (undoing it when they cannot be), or undoes one interrupted before
// (or while being undone), as its journal says; does nothing when there is no journal.
Result<RecoveryOutcome> RecoverInterruptedChange(FileSystem& files, const std::filesystem::path& folder,
                                                 DamagedJournal damaged = DamagedJournal::Refuse);

}  // namespace quindral::conversion
