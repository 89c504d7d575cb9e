#include "conversion/run/copies_folder.hpp"

#include "conversion/files/backup.hpp"
#include "conversion/run/passes.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

// Without a trailing separator, except a root's own.
fs::path WithoutTrailingSeparator(fs::path path) {
  if (path.has_relative_path() && !path.has_filename()) path = path.parent_path();
  return path;
}

// Whether `at` is the Backup folder of the folder it lies in, however its name
// is written where the disk ignores letter case.
bool IsBackupFolderOfItsParent(const fs::path& at) {
  std::error_code error;
  return at.has_relative_path() && fs::equivalent(at, at.parent_path() / kBackupFolderName, error);
}

}  // namespace

Status RefuseCopiesFolder(FileSystem& files, const fs::path& folder) {
  std::error_code error;
  fs::path at = fs::weakly_canonical(folder, error);
  if (error) at = fs::absolute(folder, error).lexically_normal();
  for (at = WithoutTrailingSeparator(at); at.has_relative_path(); at = at.parent_path()) {
    if (!IsBackupFolderOfItsParent(at)) continue;
    Result<std::vector<std::string>> characterFiles = ListAllCharacterFiles(files, at.parent_path());
    if (characterFiles && !characterFiles.value().empty()) {
      return Failure::Refusal(WithoutTrailingSeparator(folder), Problem::CopiesFolder);
    }
  }
  return Ok();
}

}  // namespace quindral::conversion
