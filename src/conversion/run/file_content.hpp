// The converted content of one character file, streamed: what a conversion
// writes, in place or into another folder.
#pragma once

#include <filesystem>
#include <ostream>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"
#include "conversion/lines/change_tally.hpp"
#include "conversion/lines/file_kind.hpp"

namespace quindral::conversion {

// Streams `file` through the line loop into `out`, counting the change in `tally`.
Status ConvertFileContent(FileSystem& files, const std::filesystem::path& file, const FileKindTraits& kind,
                          KindStep& step, PassState& state, std::ostream& out, ChangeTally& tally);

}  // namespace quindral::conversion
