// Replacing a file without ever leaving it half-written.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>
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

// The temporary files of targets not yet replaced. Whatever ends the work
// (a failure, an exception), those not placed are removed when this goes,
// so that no half-written file is left behind.
class TemporaryFiles {
 public:
  explicit TemporaryFiles(FileSystem& files) : files_(files) {}
  TemporaryFiles(const TemporaryFiles&) = delete;
  TemporaryFiles& operator=(const TemporaryFiles&) = delete;
  ~TemporaryFiles();

  // `target`'s temporary file is about to be written.
  void Add(const std::filesystem::path& target) { targets_.push_back(target); }
  // Flushes every temporary file to disk, in the order added.
  Status FlushAll();
  // `target`'s temporary file has been renamed over it.
  void Placed(const std::filesystem::path& target);

 private:
  FileSystem& files_;
  std::vector<std::filesystem::path> targets_;
};

// Writes a file that no one relies on yet (in a folder of its own being
// made), straight at its path. Not flushed.
Status WriteNewFile(FileSystem& files, const std::filesystem::path& path, const ContentWriter& write);

// The temporary file ReplaceFileContent uses for `target`.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

// The reason a stream failed, from errno at the moment of failure.
std::error_code StreamError();

}  // namespace quindral::conversion
