/*
 * Lists a character folder and its Backup once, then answers questions from those stored listings
 * without going back to the disk. A picture therefore goes stale as soon as either folder changes
 * and must be taken again. The variant for converting adds a check of line lengths.
 */
#include "conversion/run/folder_picture.hpp"

#include <algorithm>

#include "conversion/files/backup.hpp"
#include "conversion/files/character_files.hpp"
#include "conversion/run/journal.hpp"
#include "conversion/run/line_limit.hpp"
#include "conversion/run/passes.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

std::vector<std::string> FolderPicture::CharacterFiles(const FileKindTraits& kind) const {
  return CharacterFilesAmong(entries, kind.extension);
}

std::vector<std::string> FolderPicture::AllCharacterFiles() const { return AllCharacterFilesAmong(entries); }

FolderNotes FolderPicture::LeftAlone() const {
  FolderNotes notes;
  // Regular files pass through unrecorded; only links and folders bearing a character file's name
  // are noted.
  for (const FolderEntry& entry : entries) {
    if (!IsCharacterFileName(entry.name)) continue;
    if (entry.kind == EntryKind::Link) notes.links.push_back(entry.name);
    if (entry.kind == EntryKind::Folder) notes.folders.push_back(entry.name);
  }
  std::sort(notes.links.begin(), notes.links.end());
  std::sort(notes.folders.begin(), notes.folders.end());
  return notes;
}

bool FolderPicture::HasJournal() const { return backupIsFolder && JournalAmong(backup); }

Result<FolderPicture> TakeFolderPicture(FileSystem& files, const fs::path& folder) {
  FolderPicture picture;
  picture.folder = folder;
  std::error_code error;
  picture.entries = files.ListFolder(folder, error);
  if (error) return Failure(Operation::ListFolder, folder, error);
  const fs::path backup = folder / kBackupFolderName;
  picture.backupIsFolder = files.KindOf(backup, error) == EntryKind::Folder;
  // Having no Backup folder is no failure: the picture is returned with an empty `backup`.
  if (!picture.backupIsFolder) return picture;
  // Clears what KindOf may have left, so the test below judges the Backup listing alone.
  error.clear();
  picture.backup = files.ListFolder(backup, error);
  if (error) return Failure(Operation::ListFolder, backup, error);
  return picture;
}

Result<FolderPicture> TakePictureToConvert(FileSystem& files, const fs::path& folder) {
  Result<FolderPicture> picture = TakeFolderPicture(files, folder);
  if (!picture) return picture;
  // Works from the entries just listed, so the files checked are the ones the conversion will
  // choose from.
  if (Status lines = CheckLineLengths(files, folder, picture.value().entries); !lines) return lines.failure();
  return picture;
}

}  // namespace quindral::conversion
