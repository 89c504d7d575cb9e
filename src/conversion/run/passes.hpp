// The four file passes of a conversion, one per kind of character file.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "conversion/files/failure.hpp"
#include "conversion/lines/file_kind.hpp"
#include "conversion/files/file_system.hpp"

namespace quindral::conversion {

// Handles one file of a pass, with the step and state the pass's files share.
using FileHandler = std::function<Status(const std::filesystem::path& file, const FileKindTraits& kind,
                                         KindStep& step, PassState& state)>;

// Calls `handle` for each file of the kind in `folder`, in listing order, with
// one step and one state for the whole pass. Stops at the first failure.
Status RunPass(FileSystem& files, const std::filesystem::path& folder, FileKind kind, const FileHandler& handle);

// The character files of `folder`, of every kind, in pass order (that of kFileKinds).
Result<std::vector<std::string>> ListAllCharacterFiles(FileSystem& files, const std::filesystem::path& folder);

// Runs every pass over `folder`, in the order of kFileKinds, with `handle`. Stops at the first failure.
Status RunAllPasses(FileSystem& files, const std::filesystem::path& folder, const FileHandler& handle);

}  // namespace quindral::conversion
