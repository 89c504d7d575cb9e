#include "conversion/run/restore.hpp"

#include "conversion/files/backup.hpp"
#include "conversion/files/character_files.hpp"
#include "conversion/lines/file_kind.hpp"
#include "conversion/files/safe_write.hpp"
#include "conversion/files/path_text.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

// Restores one file. When the current file differs from its copy, the copy
// moves aside (NAME.N) and the current file is saved in its place first.
Result<bool> RestoreFile(FileSystem& files, const fs::path& folder, const fs::path& backup, const std::string& name) {
  const fs::path target = folder / PathFromUtf8(name);
  fs::path source = backup / PathFromUtf8(name);
  std::error_code error;
  if (files.KindOf(target, error) == EntryKind::File) {
    Result<bool> same = SameContent(files, target, source);
    if (!same) return same.failure();
    if (same.value()) return false;
    Result<fs::path> moved = MoveCopyAside(files, source, source);
    if (!moved) return moved.failure();
    source = moved.value();
    if (Status saved = BackUpFile(files, target, backup); !saved) return saved.failure();
  }
  Status written =
      ReplaceFileContent(files, target, [&](std::ostream& out) { return CopyContent(files, source, out); });
  if (!written) return written.failure();
  return true;
}

Result<std::vector<fs::path>> RestoreFolder(const fs::path& folder, FileSystem& files) {
  const fs::path backup = folder / kBackupFolderName;
  std::error_code error;
  if (files.KindOf(backup, error) != EntryKind::Folder) {
    return Failure("restaurar", backup, "não há pasta de cópias");
  }
  std::vector<fs::path> restored;
  for (const FileKindTraits& kind : kFileKinds) {
    Result<std::vector<std::string>> names = ListCharacterFiles(files, backup, kind.extension);
    if (!names) return names.failure();
    for (const std::string& name : names.value()) {
      Result<bool> done = RestoreFile(files, folder, backup, name);
      if (!done) return done.failure();
      if (done.value()) restored.push_back(folder / PathFromUtf8(name));
    }
  }
  return restored;
}

}  // namespace

Result<std::vector<fs::path>> RestoreFromBackup(const fs::path& folder, FileSystem& files) {
  return FailingOnException("restaurar", folder, [&] { return RestoreFolder(folder, files); });
}

}  // namespace quindral::conversion
