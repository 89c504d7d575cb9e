// Every file-system operation a conversion makes goes through this interface,
// so tests can make any one of them fail (tests run as root, where
// permissions stop nothing).
#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace quindral::conversion {

enum class EntryKind { Missing, File, Folder, Link, Other };

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The kind of the entry itself; a symbolic link is reported as Link, not followed.
  virtual EntryKind KindOf(const std::filesystem::path& path, std::error_code& error) = 0;
  // Names of the regular files of a folder (symbolic links and folders left out).
  virtual std::vector<std::string> ListFileNames(const std::filesystem::path& folder, std::error_code& error) = 0;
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
  virtual void Remove(const std::filesystem::path& path, std::error_code& error) = 0;
};

// The machine's own file system, through std::filesystem and file streams.
class LocalFileSystem : public FileSystem {
 public:
  EntryKind KindOf(const std::filesystem::path& path, std::error_code& error) override;
  std::vector<std::string> ListFileNames(const std::filesystem::path& folder, std::error_code& error) override;
  void CreateFolder(const std::filesystem::path& path, std::error_code& error) override;
  std::unique_ptr<std::istream> OpenForReading(const std::filesystem::path& path, std::error_code& error) override;
  std::unique_ptr<std::ostream> OpenForWriting(const std::filesystem::path& path, std::error_code& error) override;
  void StartSyncToDisk(const std::filesystem::path& path) override;
  void SyncToDisk(const std::filesystem::path& path, std::error_code& error) override;
  void CopyPermissions(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::error_code& error) override;
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error) override;
  void Remove(const std::filesystem::path& path, std::error_code& error) override;
};

LocalFileSystem& MachineFileSystem();

}  // namespace quindral::conversion
