/*
 * Keeps the state of a folder change as sealed lines of key and value in one file in Backup.
 * WriteJournal puts the whole text anew on each call, ReadJournal tells an absent, a damaged and a
 * readable journal apart, and RemoveJournal ends the record. JournalIsPresent and JournalAmong ask
 * only whether something is there and also count the temporary file of an unfinished write, so
 * they can say yes where ReadJournal finds nothing.
 */
#include "conversion/run/journal.hpp"

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

#include "conversion/files/backup.hpp"
#include "conversion/files/path_text.hpp"
#include "conversion/files/safe_write.hpp"
#include "conversion/run/backup_record.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFirstLine = "quindral-journal 2";

// Each phase and the word the journal writes for it.
constexpr std::array<std::pair<Journal::Phase, std::string_view>, 3> kPhaseWords{{
    {Journal::Phase::Writing, "writing"},
    {Journal::Phase::Placing, "placing"},
    {Journal::Phase::Undoing, "undoing"},
}};

// The row found is used without a check, so each Phase needs its row in kPhaseWords; a new phase
// must be added there too.
std::string_view PhaseWord(Journal::Phase phase) {
  return std::find_if(kPhaseWords.begin(), kPhaseWords.end(), [phase](const auto& row) { return row.first == phase; })
      ->second;
}

std::optional<Journal::Phase> PhaseOfWord(std::string_view word) {
  const auto row =
      std::find_if(kPhaseWords.begin(), kPhaseWords.end(), [word](const auto& row) { return row.second == word; });
  if (row == kPhaseWords.end()) return std::nullopt;
  return row->first;
}

}  // namespace

std::string JournalText(const Journal& journal) {
  std::string text = std::string(kFirstLine) + "\n";
  text += "phase " + std::string(PhaseWord(journal.phase)) + "\n";
  text += "generation " + Escaped(journal.generation) + "\n";
  text += std::string("latest-copies ") + (journal.latestCopies ? "yes" : "no") + "\n";
  // Each list is written as one line per entry under a repeated key, and an empty list leaves no
  // line. The reader appends in the same order, so the lists come back as they were.
  for (const std::string& undone : journal.undoes) text += "undoes " + Escaped(undone) + "\n";
  for (const std::string& file : journal.files) text += "file " + Escaped(file) + "\n";
  for (const std::string& file : journal.hadCopies) text += "had-copy " + Escaped(file) + "\n";
  for (const std::string& file : journal.replaced) text += "replaced " + Escaped(file) + "\n";
  return Sealed(std::move(text));
}

std::optional<Journal> ReadJournalText(const std::string& text) {
  const std::optional<std::string> body = Unsealed(text);
  // The seal covers the whole text, so a journal cut short is given up here before any line is
  // followed.
  if (!body) return std::nullopt;
  std::istringstream lines(*body);
  std::string line;
  if (!std::getline(lines, line) || line != kFirstLine) return std::nullopt;
  Journal journal;
  bool sawPhase = false;
  while (std::getline(lines, line)) {
    // Only the first space divides the line; later ones belong to the value. A line without a
    // space makes the whole journal unreadable.
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) return std::nullopt;
    const std::string key = line.substr(0, space);
    const std::optional<std::string> value = Unescaped(std::string_view(line).substr(space + 1));
    if (!value) return std::nullopt;
    if (key == "phase") {
      sawPhase = true;
      const std::optional<Journal::Phase> phase = PhaseOfWord(*value);
      if (!phase) return std::nullopt;
      journal.phase = *phase;
    } else if (key == "generation") {
      journal.generation = *value;
    } else if (key == "latest-copies") {
      // Anything but "yes" reads as no, whereas an unknown phase word is refused. Should a key
      // with one value come twice, the last one counts.
      journal.latestCopies = *value == "yes";
    } else if (key == "undoes") {
      journal.undoes.push_back(*value);
    } else if (key == "file") {
      journal.files.push_back(*value);
    } else if (key == "had-copy") {
      journal.hadCopies.push_back(*value);
    } else if (key == "replaced") {
      journal.replaced.push_back(*value);
    } else {
      // An unknown key is not skipped: following a journal understood only in part could undo or
      // place the wrong files.
      return std::nullopt;
    }
  }
  // A generation name never leads out of Backup.
  const fs::path generation = PathFromUtf8(journal.generation);
  // has_parent_path catches names such as "a/b" and "/a", but "." and ".." have no parent and are
  // tested by themselves. An empty name would stand for Backup itself.
  if (!sawPhase || journal.generation.empty() || generation.has_parent_path() || journal.generation == "." ||
      journal.generation == "..") {
    return std::nullopt;
  }
  return journal;
}

Status WriteJournal(FileSystem& files, const fs::path& backup, const Journal& journal) {
  const fs::path path = backup / kJournalName;
  const std::string text = JournalText(journal);
  Status written = ReplaceFileContent(files, path, [&](std::ostream& out) -> Status {
    out << text;
    return Ok();
  });
  if (!written) return written;
  std::error_code error;
  // The file's new name lives in the folder, so the folder is flushed as well. When this fails the
  // new journal may already be in place, so a failed write does not mean that the former one still
  // stands.
  files.SyncToDisk(backup, error);
  if (error) return Failure(Operation::FlushFolder, backup, error);
  return Ok();
}

Result<StoredJournal> ReadJournal(FileSystem& files, const fs::path& backup) {
  const fs::path path = backup / kJournalName;
  std::error_code error;
  const EntryKind kind = files.KindOf(path, error);
  if (error) return Failure(Operation::Inspect, path, error);
  if (kind == EntryKind::Missing) return StoredJournal{};
  std::ostringstream text;
  // Something else under the journal's name is a failure and not a damaged journal, so a caller
  // that sets damaged ones aside does not touch it.
  if (kind != EntryKind::File) return Failure(Operation::ReadJournal, path, Problem::NotAFile);
  if (Status read = CopyContent(files, path, text); !read) return read.failure();
  std::optional<Journal> journal = ReadJournalText(text.str());
  // Present but damaged: the journal inside is empty, and `damaged` must be looked at before it is
  // used.
  if (!journal) return StoredJournal{true, true, {}};
  return StoredJournal{true, false, std::move(*journal)};
}

Result<bool> JournalIsPresent(FileSystem& files, const fs::path& backup) {
  std::error_code error;
  // Without a Backup folder there is no place for a journal, and the paths in it are not
  // inspected.
  if (files.KindOf(backup, error) != EntryKind::Folder) return false;
  for (const fs::path& path : {backup / kJournalName, TemporaryPathFor(backup / kJournalName)}) {
    const EntryKind kind = files.KindOf(path, error);
    if (error) return Failure(Operation::Inspect, path, error);
    if (kind != EntryKind::Missing) return true;
  }
  return false;
}

bool JournalAmong(const std::vector<FolderEntry>& backup) {
  // The listing is already in hand, so names alone are compared and the disk is not asked; an
  // entry of either name counts, whatever its kind.
  const std::string halfway = Utf8FileName(TemporaryPathFor(kJournalName));
  return std::any_of(backup.begin(), backup.end(),
                     [&](const FolderEntry& entry) { return entry.name == kJournalName || entry.name == halfway; });
}

Status RemoveJournal(FileSystem& files, const fs::path& backup) {
  std::error_code error;
  // A journal written halfway when a crash came goes too.
  files.Remove(TemporaryPathFor(backup / kJournalName), error);
  if (error) return Failure(Operation::RemoveJournal, TemporaryPathFor(backup / kJournalName), error);
  // The journal goes after its temporary file: when the first removal fails, the journal still
  // stands for the next command to follow.
  files.Remove(backup / kJournalName, error);
  if (error) return Failure(Operation::RemoveJournal, backup / kJournalName, error);
  // Until the folder is flushed, a crash could bring the removed journal back, and recovery would
  // act on a change already dealt with.
  files.SyncToDisk(backup, error);
  if (error) return Failure(Operation::FlushFolder, backup, error);
  return Ok();
}

}  // namespace quindral::conversion
