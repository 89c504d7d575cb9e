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
  std::string generation;              // the folder in Backup that keeps the files as they were
  bool latestCopies = false;           // Backup/NAME is to hold each file as it was
  std::vector<std::string> undoes;     // generations the change marks undone
  std::vector<std::string> files;      // the character files it replaces (known from Placing on)
  std::vector<std::string> hadCopies;  // the files whose Backup/NAME held a copy before the change (from Placing on)
  std::vector<std::string> replaced;   // the files whose new content was in place when the undo began (Undoing)
};

// The journal's lines, sealed (an end mark with the checksum of the rest).
std::string JournalText(const Journal& journal);
// Nothing when the text is not a whole journal this program wrote: cut short, changed, or of another version.
std::optional<Journal> ReadJournalText(const std::string& text);

struct StoredJournal {
  bool present = false;
  bool damaged = false;  // present, but not a whole journal: never acted on
  Journal journal;
};

// Writes the journal into `backup` in one step (a temporary file, flushed, renamed, the folder flushed).
Status WriteJournal(FileSystem& files, const std::filesystem::path& backup, const Journal& journal);
// The journal in `backup`, if any, and whether it is whole.
Result<StoredJournal> ReadJournal(FileSystem& files, const std::filesystem::path& backup);
// Whether `backup` holds a journal, or the temporary file of one: a change there was interrupted.
Result<bool> JournalIsPresent(FileSystem& files, const std::filesystem::path& backup);
// The same among the entries of Backup, listed already.
bool JournalAmong(const std::vector<FolderEntry>& backup);

// Removes the journal: the change it recorded is over.
Status RemoveJournal(FileSystem& files, const std::filesystem::path& backup);

}  // namespace quindral::conversion
