// One look at a character's folder and its Backup: the folder listed once and
// Backup once, at the start of a command, and again once the folder is held
// (after any recovery, which changes both), so that every decision of the
// command is taken from the same listing and none from a stale one.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"
#include "conversion/lines/file_kind.hpp"
#include "conversion/run/conversion_outcome.hpp"

namespace quindral::conversion {

struct FolderPicture {
  std::filesystem::path folder;
  std::vector<FolderEntry> entries;  // the folder's own
  bool backupIsFolder = false;
  std::vector<FolderEntry> backup;  // Backup's, when it is a folder

  // The character files of one kind, in the order a pass takes them (as ListCharacterFiles gives them).
  std::vector<std::string> CharacterFiles(const FileKindTraits& kind) const;
  // Those of every kind, in pass order.
  std::vector<std::string> AllCharacterFiles() const;
  // The links and folders named like character files, sorted: never followed, never converted.
  FolderNotes LeftAlone() const;
  // Whether Backup holds a journal, or one written halfway: a change there was interrupted.
  bool HasJournal() const;
};

// Lists `folder`, then its Backup when that is a folder.
Result<FolderPicture> TakeFolderPicture(FileSystem& files, const std::filesystem::path& folder);

// The picture a conversion decides from: TakeFolderPicture, then every character
// file read once, the folder refused at a line too long for one (CheckLineLengths).
Result<FolderPicture> TakePictureToConvert(FileSystem& files, const std::filesystem::path& folder);

}  // namespace quindral::conversion
