// The four file passes of a conversion, one per kind of character file.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"
#include "conversion/lines/file_kind.hpp"

namespace quindral::conversion {

// Handles one file of a pass, with the step and state the pass's files share.
using FileHandler = std::function<Status(const std::filesystem::path& file, const FileKindTraits& kind, KindStep& step,
                                         PassState& state)>;

// The character files among the `entries` of a folder, of every kind, in pass order (that of kFileKinds).
std::vector<std::string> AllCharacterFilesAmong(const std::vector<FolderEntry>& entries);

// The same for `folder`, listed once.
Result<std::vector<std::string>> ListAllCharacterFiles(FileSystem& files, const std::filesystem::path& folder);

// Runs every pass over `folder`, whose `entries` were listed, in the order of
// kFileKinds: `handle` for each file of the pass's kind, in the order
// ListCharacterFiles gives, with one step and one state for the whole pass.
// Stops at the first failure.
Status RunAllPasses(const std::filesystem::path& folder, const std::vector<FolderEntry>& entries,
                    const FileHandler& handle);

}  // namespace quindral::conversion
