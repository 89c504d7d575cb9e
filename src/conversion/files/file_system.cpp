/*
 * Holds the operations of LocalFileSystem that standard C++ and errno can serve on their own:
 * listing, looking behind links, creating folders and opening streams. Failures go out through the
 * caller's error code, and the two Open functions also return null.
 */
#include "conversion/files/file_system.hpp"

#include <cerrno>
#include <fstream>

#include "conversion/files/path_text.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

std::vector<FolderEntry> LocalFileSystem::ListFolder(const fs::path& folder, std::error_code& error) {
  std::vector<FolderEntry> entries;
  fs::directory_iterator it(folder, error);
  // A failing increment ends the loop as well, with the entries read so far returned, so callers
  // must test error before using them.
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    // An entry whose kind cannot be read fails the listing: left out, it would seem not to be there.
    std::error_code kindError;
    const EntryKind kind = KindOf(it->path(), kindError);
    if (kindError) {
      error = kindError;
      return {};
    }
    entries.push_back({Utf8FileName(it->path()), kind});
  }
  return entries;
}

EntryKind LocalFileSystem::KindBehindLinks(const fs::path& path, std::error_code& error) {
  const fs::file_status status = fs::status(path, error);
  if (error) return EntryKind::Missing;
  switch (status.type()) {
    case fs::file_type::regular: return EntryKind::File;
    case fs::file_type::directory: return EntryKind::Folder;
    default: return EntryKind::Other;
  }
}

void LocalFileSystem::CreateFolder(const fs::path& path, std::error_code& error) {
  // create_directory returns false without an error for a folder already there; as file_exists,
  // success means that this call made it.
  if (!fs::create_directory(path, error) && !error) error = std::make_error_code(std::errc::file_exists);
}

std::unique_ptr<std::istream> LocalFileSystem::OpenForReading(const fs::path& path, std::error_code& error) {
  errno = 0;
  auto stream = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!stream->is_open()) {
    // The stream does not say why it failed, so errno does; EIO stands in for 0, which would read
    // as success.
    error = std::error_code(errno ? errno : EIO, std::generic_category());
    return nullptr;
  }
  return stream;
}

std::unique_ptr<std::ostream> LocalFileSystem::OpenForWriting(const fs::path& path, std::error_code& error) {
  errno = 0;
  auto stream = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
  if (!stream->is_open()) {
    error = std::error_code(errno ? errno : EIO, std::generic_category());
    return nullptr;
  }
  return stream;
}

LocalFileSystem& MachineFileSystem() {
  static LocalFileSystem instance;
  return instance;
}

}  // namespace quindral::conversion
