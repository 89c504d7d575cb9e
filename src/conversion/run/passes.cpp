/*
 * Walks the character files of a folder kind by kind, picking them out of its listed entries by
 * extension. The plain list of names and the passes choose files by the same call and in the same
 * order, so a check made over the list covers what the passes will handle, as long as both are
 * given the same entries.
 */
#include "conversion/run/passes.hpp"

#include <memory>
#include <string>
#include <vector>

#include "conversion/files/character_files.hpp"
#include "conversion/files/path_text.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

Status RunPass(const fs::path& folder, const std::vector<FolderEntry>& entries, const FileKindTraits& kind,
               const FileHandler& handle) {
  // Made anew for each kind: what one file leaves in the step or the state reaches the later files
  // of its kind, never another pass. Both end with the pass, so a handler must not keep references
  // to them.
  std::unique_ptr<KindStep> step = MakeKindStep(kind.kind);
  PassState state;
  for (const std::string& name : CharacterFilesAmong(entries, kind.extension)) {
    if (Status handled = handle(folder / PathFromUtf8(name), kind, *step, state); !handled) return handled;
  }
  return Ok();
}

}  // namespace

std::vector<std::string> AllCharacterFilesAmong(const std::vector<FolderEntry>& entries) {
  std::vector<std::string> all;
  for (const FileKindTraits& kind : kFileKinds) {
    const std::vector<std::string> names = CharacterFilesAmong(entries, kind.extension);
    all.insert(all.end(), names.begin(), names.end());
  }
  return all;
}

Result<std::vector<std::string>> ListAllCharacterFiles(FileSystem& files, const fs::path& folder) {
  std::error_code error;
  const std::vector<FolderEntry> entries = files.ListFolder(folder, error);
  // A folder that can't be listed is a failure, not a folder without character files.
  if (error) return Failure(Operation::ListFolder, folder, error);
  return AllCharacterFilesAmong(entries);
}

Status RunAllPasses(const fs::path& folder, const std::vector<FolderEntry>& entries, const FileHandler& handle) {
  for (const FileKindTraits& kind : kFileKinds) {
    if (Status done = RunPass(folder, entries, kind, handle); !done) return done;
  }
  return Ok();
}

}  // namespace quindral::conversion
