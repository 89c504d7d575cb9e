// Replacing a file without ever leaving it half-written.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"

namespace quindral::conversion {

// Content is produced into a stream; a failure it returns is passed on.
using ContentWriter = std::function<Status(std::ostream& out)>;

// Writes the new content of `target` to a hidden temporary file beside it,
// gives it the permissions of `target` (when it exists), flushes it to disk
// and renames it over `target`. On any failure the temporary file is removed
// and `target` keeps its previous content.
Status ReplaceFileContent(FileSystem& files, const std::filesystem::path& target, const ContentWriter& write);

// The steps of ReplaceFileContent, for a caller with work of its own between
// them: the temporary file is written, flushed to disk, and then given the
// permissions of `target` and renamed over it. Each step removes the
// temporary file when it fails; the caller removes it when it gives up.
Status WriteTemporaryFile(FileSystem& files, const std::filesystem::path& target, const ContentWriter& write);
Status FlushTemporaryFile(FileSystem& files, const std::filesystem::path& target);
Status PlaceTemporaryFile(FileSystem& files, const std::filesystem::path& target);
// PlaceTemporaryFile, but a failure leaves the temporary file where it is, so
// that a change of many files can tell what it has not yet replaced.
Status MoveTemporaryFileInPlace(FileSystem& files, const std::filesystem::path& target);

// Writes a file that no one relies on yet (in a folder of its own being
// made), straight at its path. Not flushed.
Status WriteNewFile(FileSystem& files, const std::filesystem::path& path, const ContentWriter& write);

// The temporary file ReplaceFileContent uses for `target`.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

// The reason a stream failed, from errno at the moment of failure.
std::error_code StreamError();

}  // namespace quindral::conversion
