// The POSIX forms of the file operations that differ between systems; the
// Linux calls where the system has them, the plain POSIX forms elsewhere.
#include <fcntl.h>
#include <stdio.h>  // NOLINT(modernize-deprecated-headers): renameat2 is declared by the C header alone
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

#include <cerrno>

#include "conversion/files/file_system.hpp"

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

void LocalFileSystem::StartSyncToDisk(const fs::path& path) {
#ifdef __linux__
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  ::close(fd);
#else
  // Only a hint: the SyncToDisk that follows does the work.
  (void)path;
#endif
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

void LocalFileSystem::RenameNoReplace(const fs::path& from, const fs::path& to, std::error_code& error) {
#ifdef __linux__
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
    error = std::error_code(errno, std::generic_category());
  }
#else
  // A file takes its second name only where nothing holds it, then loses the
  // first; a folder, which cannot have two names, is renamed after a look.
  struct stat moved {};
  if (::lstat(from.c_str(), &moved) != 0) {
    error = std::error_code(errno, std::generic_category());
  } else if (!S_ISDIR(moved.st_mode)) {
    if (::link(from.c_str(), to.c_str()) != 0 || ::unlink(from.c_str()) != 0) {
      error = std::error_code(errno, std::generic_category());
    }
  } else if (struct stat held{}; ::lstat(to.c_str(), &held) == 0) {
    error = std::make_error_code(std::errc::file_exists);
  } else if (errno != ENOENT || ::rename(from.c_str(), to.c_str()) != 0) {
    error = std::error_code(errno, std::generic_category());
  }
#endif
}

void LocalFileSystem::CloneFile(const fs::path& existing, const fs::path& copy, std::error_code& error) {
#ifndef __linux__
  // No clone call here: the caller copies the bytes instead.
  (void)existing;
  (void)copy;
  error = std::make_error_code(std::errc::operation_not_supported);
#else
  const int from = ::open(existing.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) {
    error = std::error_code(errno, std::generic_category());
    return;
  }
  const int to = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (to < 0) {
    error = std::error_code(errno, std::generic_category());
  } else if (::ioctl(to, FICLONE, from) != 0) {
    const int reason = errno;
    error = reason == EOPNOTSUPP || reason == EXDEV || reason == EINVAL || reason == ENOTTY
                ? std::make_error_code(std::errc::operation_not_supported)
                : std::error_code(reason, std::generic_category());
    ::unlink(copy.c_str());
  }
  if (to >= 0) ::close(to);
  ::close(from);
#endif
}

void LocalFileSystem::Remove(const fs::path& path, std::error_code& error) { fs::remove(path, error); }

namespace {
// The lock lasts as long as the open file that holds it.
class DescriptorLock : public FileLock {
 public:
  explicit DescriptorLock(int fd) : fd_(fd) {}
  ~DescriptorLock() override { ::close(fd_); }

 private:
  int fd_;
};
}  // namespace

std::unique_ptr<FileLock> LocalFileSystem::TryLock(const fs::path& path, std::error_code& error) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    error = std::error_code(errno, std::generic_category());
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    error = errno == EWOULDBLOCK ? std::make_error_code(std::errc::resource_unavailable_try_again)
                                 : std::error_code(errno, std::generic_category());
    ::close(fd);
    return nullptr;
  }
  // A holder that gives its lock up may remove the file first: a lock taken on
  // the file it removed holds nothing, and that holder was still at work.
  struct stat held {};
  struct stat named {};
  if (::fstat(fd, &held) != 0 || ::lstat(path.c_str(), &named) != 0 || held.st_ino != named.st_ino ||
      held.st_dev != named.st_dev) {
    error = std::make_error_code(std::errc::resource_unavailable_try_again);
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<DescriptorLock>(fd);
}

}  // namespace quindral::conversion
