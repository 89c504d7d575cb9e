/*
 * Replaces a file by filling a hidden sibling and renaming it over the target, so the target's own
 * bytes are never edited in place. The steps share no object: each works out the temporary path
 * again from the target, which must therefore be the same in every call. The order is write, sync,
 * copy permissions, rename. Failures are returned as a Status naming the target, while exceptions
 * pass through.
 */
#include "conversion/files/safe_write.hpp"

#include <cerrno>

#include "conversion/files/path_text.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

// For "docs/a.txt" this gives "docs/.a.txt.quindral-tmp"; staying in the target's folder lets the
// final rename replace a name without moving data.
std::filesystem::path TemporaryPathFor(const fs::path& target) {
  std::string name = ".";
  name += Utf8FileName(target);
  name += ".quindral-tmp";
  return target.parent_path() / PathFromUtf8(name);
}

// An errno of 0 becomes EIO, since a zero code would read as success.
std::error_code StreamError() { return std::error_code(errno ? errno : EIO, std::generic_category()); }

namespace {

Status WriteTo(FileSystem& files, const fs::path& temporary, const fs::path& target, const ContentWriter& write) {
  std::error_code error;
  std::unique_ptr<std::ostream> out = files.OpenForWriting(temporary, error);
  if (!out) return Failure(Operation::CreateTemporaryFile, target, error);
  Status produced = write(*out);
  if (!produced) return produced;
  // Cleared so that an older errno is not reported as the reason for this failure.
  errno = 0;
  out->flush();
  if (!*out) return Failure(Operation::WriteFile, target, StreamError());
  return Ok();
}

}  // namespace

Status WriteNewFile(FileSystem& files, const fs::path& path, const ContentWriter& write) {
  return WriteTo(files, path, path, write);
}

Status WriteTemporaryFile(FileSystem& files, const fs::path& target, const ContentWriter& write) {
  const fs::path temporary = TemporaryPathFor(target);
  std::error_code ignored;
  files.Remove(temporary, ignored);  // a leftover, or a planted link, is never written through
  Status status = WriteTo(files, temporary, target, write);
  // The stream was local to WriteTo, so it is already closed when the file is removed.
  if (!status) files.Remove(temporary, ignored);
  return status;
}

Status FlushTemporaryFile(FileSystem& files, const fs::path& target) {
  const fs::path temporary = TemporaryPathFor(target);
  std::error_code error;
  files.SyncToDisk(temporary, error);
  if (!error) return Ok();
  std::error_code ignored;
  files.Remove(temporary, ignored);
  return Failure(Operation::FlushFile, target, error);
}

Status MoveTemporaryFileInPlace(FileSystem& files, const fs::path& target) {
  const fs::path temporary = TemporaryPathFor(target);
  std::error_code error;
  if (files.KindOf(target, error) == EntryKind::File) {
    // Done before the rename, so the target's name never shows the new content with other
    // permissions.
    files.CopyPermissions(target, temporary, error);
    if (error) return Failure(Operation::KeepPermissions, target, error);
  }
  files.Rename(temporary, target, error);
  if (error) return Failure(Operation::ReplaceFile, target, error);
  return Ok();
}

Status PlaceTemporaryFile(FileSystem& files, const fs::path& target) {
  Status placed = MoveTemporaryFileInPlace(files, target);
  std::error_code ignored;
  if (!placed) files.Remove(TemporaryPathFor(target), ignored);
  return placed;
}

Status ReplaceFileContent(FileSystem& files, const fs::path& target, const ContentWriter& write) {
  try {
    if (Status written = WriteTemporaryFile(files, target, write); !written) return written;
    if (Status flushed = FlushTemporaryFile(files, target); !flushed) return flushed;
    return PlaceTemporaryFile(files, target);
  } catch (...) {
    // Each step removes the temporary file when it fails; an exception leaves that to here.
    std::error_code ignored;
    files.Remove(TemporaryPathFor(target), ignored);
    throw;
  }
}

}  // namespace quindral::conversion
