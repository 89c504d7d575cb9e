// What the checker sees of a character folder: its files on disk, read through
// the FileSystem seam and the line reader, or in place of some of them other
// bytes (a conversion's result in memory, the copies in Backup).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/character_check.hpp"
#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"

namespace quindral::conversion {

class FolderView final : public check::CharacterFolderView {
 public:
  // Lists every file below `folder`, the Backup folder left out; symbolic
  // links are listed as files (the engine follows them) and never entered.
  // A character's Backup folder, or one inside it, is refused (RefuseCopiesFolder).
  static Result<std::unique_ptr<FolderView>> List(FileSystem& files, const std::filesystem::path& folder);

  // The lines of `name` are read from `text` (which must outlive the view) instead of the disk.
  void ReadFromText(const std::string& name, std::string_view text);
  // The lines of `name` are read from the file `path` instead.
  void ReadFromFile(const std::string& name, std::filesystem::path path);

  const std::vector<std::string>& FileNames() const override { return names_; }
  // nullptr when the file is not there; any other failure to open or read it
  // is kept as ReadFailure() too, and its lines end where reading stopped.
  std::unique_ptr<check::LineSource> Open(const std::string& name) const override;

  // The first failure met opening or reading a file, if any: a check that met one is no check.
  const std::optional<Failure>& ReadFailure() const { return failure_; }

 private:
  FolderView(FileSystem& files, std::filesystem::path folder, std::vector<std::string> names);

  FileSystem& files_;
  std::filesystem::path folder_;
  std::vector<std::string> names_;
  std::map<std::string, std::string_view> texts_;
  std::map<std::string, std::filesystem::path> paths_;
  mutable std::optional<Failure> failure_;
};

}  // namespace quindral::conversion
