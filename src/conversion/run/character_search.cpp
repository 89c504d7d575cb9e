/*
 * Walks the folders below a root and collects those that hold a file with the definition
 * extension. Folders still to visit wait on a stack, so depth does not use up the call stack. A
 * folder that cannot be listed fails the whole search, and what was found until then is dropped.
 */
#include "conversion/run/character_search.hpp"

#include <algorithm>

#include "conversion/files/backup.hpp"
#include "conversion/files/character_files.hpp"
#include "conversion/files/path_text.hpp"
#include "conversion/lines/file_kind.hpp"
#include "conversion/run/copies_folder.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

Result<std::vector<fs::path>> SearchBelow(const fs::path& root) {
  // Below it, Backup folders are never entered.
  if (Status own = RefuseCopiesFolder(MachineFileSystem(), root); !own) return own.failure();
  std::vector<fs::path> found;
  std::vector<fs::path> pending{root};
  while (!pending.empty()) {
    const fs::path folder = pending.back();
    pending.pop_back();
    Result<std::vector<std::string>> definitions =
        ListCharacterFiles(MachineFileSystem(), folder, TraitsOf(FileKind::Definition).extension);
    if (!definitions) return definitions.failure();
    // A match does not end the descent: folders inside a character's folder are searched too.
    if (!definitions.value().empty()) found.push_back(folder);

    std::error_code error;
    for (const FolderEntry& entry : MachineFileSystem().ListFolder(folder, error)) {
      if (entry.kind != EntryKind::Folder) continue;
      if (entry.name == kBackupFolderName || entry.name.starts_with('.')) continue;
      pending.push_back(folder / PathFromUtf8(entry.name));
    }
    if (error) return Failure(Operation::ListFolder, folder, error);
  }
  // The stack takes the last folder added first, so the results need sorting to come out in a
  // stable order.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

Result<std::vector<fs::path>> FindCharacterFolders(const fs::path& root) {
  return FailingOnException(Operation::SearchCharacters, root, [&] { return SearchBelow(root); });
}

}  // namespace quindral::conversion
