#include "conversion/files/file_system.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace quindral::conversion {
namespace fs = std::filesystem;

EntryKind LocalFileSystem::KindOf(const fs::path& path, std::error_code& error) {
  const fs::file_status status = fs::symlink_status(path, error);
  if (error) {
    if (error == std::errc::no_such_file_or_directory) error.clear();
    return EntryKind::Missing;
  }
  switch (status.type()) {
    case fs::file_type::not_found: return EntryKind::Missing;
    case fs::file_type::regular: return EntryKind::File;
    case fs::file_type::directory: return EntryKind::Folder;
    case fs::file_type::symlink: return EntryKind::Link;
    default: return EntryKind::Other;
  }
}

std::vector<std::string> LocalFileSystem::ListFileNames(const fs::path& folder, std::error_code& error) {
  std::vector<std::string> names;
  fs::directory_iterator it(folder, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    std::error_code typeError;
    if (it->symlink_status(typeError).type() == fs::file_type::regular) {
      names.push_back(it->path().filename().string());
    }
  }
  return names;
}

void LocalFileSystem::CreateFolder(const fs::path& path, std::error_code& error) {
  if (!fs::create_directory(path, error) && !error) error = std::make_error_code(std::errc::file_exists);
}

std::unique_ptr<std::istream> LocalFileSystem::OpenForReading(const fs::path& path, std::error_code& error) {
  errno = 0;
  auto stream = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!stream->is_open()) {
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

void LocalFileSystem::StartSyncToDisk(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  ::close(fd);
}

void LocalFileSystem::SyncToDisk(const fs::path& path, std::error_code& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) error = std::error_code(errno, std::generic_category());
  if (fd >= 0) ::close(fd);
}

void LocalFileSystem::CopyPermissions(const fs::path& from, const fs::path& to, std::error_code& error) {
  const fs::file_status status = fs::status(from, error);
  if (!error) fs::permissions(to, status.permissions(), fs::perm_options::replace, error);
}

void LocalFileSystem::Rename(const fs::path& from, const fs::path& to, std::error_code& error) {
  fs::rename(from, to, error);
}

void LocalFileSystem::Remove(const fs::path& path, std::error_code& error) { fs::remove(path, error); }

LocalFileSystem& MachineFileSystem() {
  static LocalFileSystem instance;
  return instance;
}

}  // namespace quindral::conversion
