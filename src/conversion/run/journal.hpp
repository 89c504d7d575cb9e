// The journal a change of a character folder keeps in Backup while it runs:
// how far the change got, so that after a crash the next command on the
// folder can finish it or undo it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"

namespace quindral::conversion {

inline constexpr const char* kJournalName = ".quindral-journal";

struct Journal {
  enum class Phase {
    Writing,  // copies and new contents are written under temporary names; nothing anyone sees has changed
    Placing,  // all of them are complete and on disk; they are being renamed into place
    Undoing,  // placing failed; what was replaced is being put back
  };
  Phase phase = Phase::Writing;
  std::string generation;          // the folder in Backup that keeps the files as they were
  bool latestCopies = false;       // Backup/NAME is to hold each file as it was
  std::vector<std::string> undoes;  // generations the change marks undone
  std::vector<std::string> files;  // the character files it replaces (known from Placing on)
};

std::string JournalText(const Journal& journal);
// Nothing when the text is not a journal this program wrote.
std::optional<Journal> ReadJournalText(const std::string& text);

// Writes the journal into `backup` in one step (a temporary file, flushed, renamed, the folder flushed).
Status WriteJournal(FileSystem& files, const std::filesystem::path& backup, const Journal& journal);
// The journal in `backup`, or nothing when there is none.
Result<std::optional<Journal>> ReadJournal(FileSystem& files, const std::filesystem::path& backup);
// Whether `backup` holds a journal: a change there was interrupted.
Result<bool> JournalIsPresent(FileSystem& files, const std::filesystem::path& backup);

// Removes the journal: the change it recorded is over.
Status RemoveJournal(FileSystem& files, const std::filesystem::path& backup);

}  // namespace quindral::conversion
