// The Windows forms of the file operations that differ between systems.
#include <windows.h>

#include "conversion/files/file_system.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

// A Windows error, with the ones callers test for, and those the front ends word, as their portable codes.
std::error_code ErrorOf(DWORD code) {
  switch (code) {
    case ERROR_ACCESS_DENIED: return std::make_error_code(std::errc::permission_denied);
    case ERROR_SHARING_VIOLATION: return std::make_error_code(std::errc::device_or_resource_busy);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_WRITE_PROTECT: return std::make_error_code(std::errc::read_only_file_system);
    case ERROR_FILENAME_EXCED_RANGE: return std::make_error_code(std::errc::filename_too_long);
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS: return std::make_error_code(std::errc::file_exists);
    case ERROR_LOCK_VIOLATION: return std::make_error_code(std::errc::resource_unavailable_try_again);
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return std::make_error_code(std::errc::no_such_file_or_directory);
    default: return std::error_code(static_cast<int>(code), std::system_category());
  }
}

std::error_code LastError() { return ErrorOf(::GetLastError()); }

// A handle closed with the object.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid()) ::CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Renames with MoveFileExW; WRITE_THROUGH returns only once the rename is on the disk.
void Move(const fs::path& from, const fs::path& to, DWORD flags, std::error_code& error) {
  if (!::MoveFileExW(from.c_str(), to.c_str(), flags | MOVEFILE_WRITE_THROUGH)) error = LastError();
}

// Windows refuses to replace or remove a read-only file, which POSIX systems
// do whatever its permissions: the attribute is lifted for the step and put
// back if the step fails (a file put in its place carries its own).
template <typename Step>
void WithReadOnlyLifted(const fs::path& path, std::error_code& error, Step step) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  const bool readOnly = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
  if (readOnly && !::SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY)) {
    error = LastError();
    return;
  }
  step();
  if (error && readOnly) ::SetFileAttributesW(path.c_str(), attributes);
}

// The lock lasts as long as the handle that holds it.
class HandleLock : public FileLock {
 public:
  explicit HandleLock(HANDLE handle) : handle_(handle) {}

 private:
  Handle handle_;
};

}  // namespace

EntryKind LocalFileSystem::KindOf(const fs::path& path, std::error_code& error) {
  // GetFileAttributesW reads the entry itself, never what a link points to.
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD code = ::GetLastError();
    if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND) error = ErrorOf(code);
    return EntryKind::Missing;
  }
  // Symbolic links and junctions are links, and so is a reparse point that
  // gives no tag (Wine's view of a POSIX link); other reparse points (a file
  // kept in the cloud until it is read, for one) are plain files and folders.
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
      error = LastError();
      return EntryKind::Missing;
    }
    ::FindClose(search);
    const DWORD tag = found.dwReserved0;
    if (tag == IO_REPARSE_TAG_SYMLINK || tag == IO_REPARSE_TAG_MOUNT_POINT || tag == 0) {
      return EntryKind::Link;
    }
  }
  return attributes & FILE_ATTRIBUTE_DIRECTORY ? EntryKind::Folder : EntryKind::File;
}

void LocalFileSystem::StartSyncToDisk(const fs::path&) {
  // Windows has no call that starts a flush without waiting for it; SyncToDisk does the work.
}

void LocalFileSystem::SyncToDisk(const fs::path& path, std::error_code& error) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    error = LastError();
    return;
  }
  // A folder opens only with BACKUP_SEMANTICS. A file system that cannot flush
  // a folder refuses the handle or the call; there is then nothing more to do:
  // NTFS journals a folder's changes, and the renames are written through (see Move).
  const bool folder = attributes & FILE_ATTRIBUTE_DIRECTORY;
  const Handle handle(::CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                    folder ? FILE_FLAG_BACKUP_SEMANTICS : FILE_ATTRIBUTE_NORMAL, nullptr));
  if (handle.valid() && ::FlushFileBuffers(handle.get())) return;
  const DWORD code = ::GetLastError();
  if (folder && (code == ERROR_ACCESS_DENIED || code == ERROR_INVALID_FUNCTION)) return;
  error = ErrorOf(code);
}

void LocalFileSystem::CopyPermissions(const fs::path& from, const fs::path& to, std::error_code& error) {
  // The read-only attribute is the only permission a Windows file carries by itself.
  const DWORD source = ::GetFileAttributesW(from.c_str());
  const DWORD target = source == INVALID_FILE_ATTRIBUTES ? source : ::GetFileAttributesW(to.c_str());
  if (target == INVALID_FILE_ATTRIBUTES) {
    error = LastError();
    return;
  }
  const DWORD wanted = (target & ~FILE_ATTRIBUTE_READONLY) | (source & FILE_ATTRIBUTE_READONLY);
  if (wanted != target && !::SetFileAttributesW(to.c_str(), wanted)) error = LastError();
}

void LocalFileSystem::Rename(const fs::path& from, const fs::path& to, std::error_code& error) {
  WithReadOnlyLifted(to, error, [&] { Move(from, to, MOVEFILE_REPLACE_EXISTING, error); });
}

void LocalFileSystem::RenameNoReplace(const fs::path& from, const fs::path& to, std::error_code& error) {
  Move(from, to, 0, error);
}

// Windows file systems offer no clone through this seam: the caller writes a plain copy.
void LocalFileSystem::CloneFile(const fs::path&, const fs::path&, std::error_code& error) {
  error = std::make_error_code(std::errc::operation_not_supported);
}

void LocalFileSystem::Remove(const fs::path& path, std::error_code& error) {
  WithReadOnlyLifted(path, error, [&] { fs::remove(path, error); });
}

std::unique_ptr<FileLock> LocalFileSystem::TryLock(const fs::path& path, std::error_code& error) {
  // OPEN_REPARSE_POINT opens a link itself rather than what it points to.
  HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    error = LastError();
    return nullptr;
  }
  auto lock = std::make_unique<HandleLock>(handle);
  OVERLAPPED whole{};
  if (!::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
    error = LastError();
    return nullptr;
  }
  return lock;
}

}  // namespace quindral::conversion
