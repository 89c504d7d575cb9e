// Every file-system operation a conversion makes goes through this interface,
// so tests can make any one of them fail (tests run as root, where
// permissions stop nothing).
#pragma once

#include <chrono>
#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace quindral::conversion {

enum class EntryKind { Missing, File, Folder, Link, Other };

struct FolderEntry {
  std::string name;
  EntryKind kind;  // of the entry itself: a symbolic link is a Link
};

// An advisory lock on a file, held until the object goes.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The kind of the entry itself; a symbolic link is reported as Link, not followed.
  virtual EntryKind KindOf(const std::filesystem::path& path, std::error_code& error) = 0;
  // The kind of what `path` leads to, links followed; a missing path sets `error`.
  virtual EntryKind KindBehindLinks(const std::filesystem::path& path, std::error_code& error) = 0;
  // The entries of a folder, in no particular order.
  virtual std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder, std::error_code& error) = 0;
  virtual void CreateFolder(const std::filesystem::path& path, std::error_code& error) = 0;
  // A failing read shows as a stream in the bad state, with errno set.
  virtual std::unique_ptr<std::istream> OpenForReading(const std::filesystem::path& path, std::error_code& error) = 0;
  // Creates or empties the file. A failing write shows as a stream in the bad state, with errno set.
  virtual std::unique_ptr<std::ostream> OpenForWriting(const std::filesystem::path& path, std::error_code& error) = 0;
  // Starts pushing the file's content to the disk without waiting, so that
  // the SyncToDisk of many files after it wait together. A hint: it may do nothing.
  virtual void StartSyncToDisk(const std::filesystem::path& path) = 0;
  // Pushes the file's content from the system's cache to the disk.
  virtual void SyncToDisk(const std::filesystem::path& path, std::error_code& error) = 0;
  virtual void CopyPermissions(const std::filesystem::path& from, const std::filesystem::path& to,
                               std::error_code& error) = 0;
  // Replaces `to` (never following a link there) in one step.
  virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error) = 0;
  // Renames in one step only while nothing holds `to`; otherwise fails with file_exists and changes nothing.
  virtual void RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                               std::error_code& error) = 0;
  // Makes `copy` (created or emptied) a separate file that shares the bytes of
  // `existing` until either is written, a copy-on-write clone; fails with
  // operation_not_supported, leaving no `copy`, where the disk has no such clones.
  virtual void CloneFile(const std::filesystem::path& existing, const std::filesystem::path& copy,
                         std::error_code& error) = 0;
  // Removes a file, or a folder that is empty.
  virtual void Remove(const std::filesystem::path& path, std::error_code& error) = 0;
  // Takes the lock on `path` (created when absent) for this process, without
  // waiting: null, with resource_unavailable_try_again, while another holds it
  // (or has just given it up and removed the file).
  virtual std::unique_ptr<FileLock> TryLock(const std::filesystem::path& path, std::error_code& error) = 0;
  // The time a change is recorded under (never its order): the system's clock.
  virtual std::chrono::system_clock::time_point Now() { return std::chrono::system_clock::now(); }
};

// The machine's own file system, through std::filesystem and file streams.
class LocalFileSystem : public FileSystem {
 public:
  EntryKind KindOf(const std::filesystem::path& path, std::error_code& error) override;
  EntryKind KindBehindLinks(const std::filesystem::path& path, std::error_code& error) override;
  std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder, std::error_code& error) override;
  void CreateFolder(const std::filesystem::path& path, std::error_code& error) override;
  std::unique_ptr<std::istream> OpenForReading(const std::filesystem::path& path, std::error_code& error) override;
  std::unique_ptr<std::ostream> OpenForWriting(const std::filesystem::path& path, std::error_code& error) override;
  void StartSyncToDisk(const std::filesystem::path& path) override;
  void SyncToDisk(const std::filesystem::path& path, std::error_code& error) override;
  void CopyPermissions(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::error_code& error) override;
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error) override;
  void RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::error_code& error) override;
  void CloneFile(const std::filesystem::path& existing, const std::filesystem::path& copy,
                 std::error_code& error) override;
  void Remove(const std::filesystem::path& path, std::error_code& error) override;
  std::unique_ptr<FileLock> TryLock(const std::filesystem::path& path, std::error_code& error) override;
};

LocalFileSystem& MachineFileSystem();

}  // namespace quindral::conversion
