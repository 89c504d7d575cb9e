#include "conversion/run/passes.hpp"

#include <memory>
#include <string>
#include <vector>

#include "conversion/files/character_files.hpp"
#include "conversion/files/path_text.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

Status RunPass(FileSystem& files, const fs::path& folder, FileKind kind, const FileHandler& handle) {
  const FileKindTraits& traits = TraitsOf(kind);
  Result<std::vector<std::string>> names = ListCharacterFiles(files, folder, traits.extension);
  if (!names) return names.failure();
  std::unique_ptr<KindStep> step = MakeKindStep(kind);
  PassState state;
  for (const std::string& name : names.value()) {
    if (Status handled = handle(folder / PathFromUtf8(name), traits, *step, state); !handled) return handled;
  }
  return Ok();
}

Result<std::vector<std::string>> ListAllCharacterFiles(FileSystem& files, const fs::path& folder) {
  std::vector<std::string> all;
  for (const FileKindTraits& kind : kFileKinds) {
    Result<std::vector<std::string>> names = ListCharacterFiles(files, folder, kind.extension);
    if (!names) return names.failure();
    all.insert(all.end(), names.value().begin(), names.value().end());
  }
  return all;
}

Status RunAllPasses(FileSystem& files, const fs::path& folder, const FileHandler& handle) {
  for (const FileKindTraits& kind : kFileKinds) {
    if (Status done = RunPass(files, folder, kind.kind, handle); !done) return done;
  }
  return Ok();
}

}  // namespace quindral::conversion
