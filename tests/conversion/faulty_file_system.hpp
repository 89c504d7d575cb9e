// A file system that fails on purpose: one chosen operation on one path,
// optionally only after some bytes went through.
#pragma once

#include <cerrno>
#include <filesystem>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

#include "conversion/files/file_system.hpp"
#include "failing_streams.hpp"

namespace quindral::testing {

// ThrowOnRename throws std::bad_alloc where Rename would fail: memory running out midway.
enum class FaultAt {
  None,
  CreateFolder,
  OpenForReading,
  Reading,
  OpenForWriting,
  Writing,
  Rename,
  ThrowOnRename,
  SyncToDisk
};

class FaultyFileSystem : public conversion::LocalFileSystem {
 public:
  FaultyFileSystem(FaultAt at, std::filesystem::path target, std::size_t bytesBeforeFault = 0)
      : at_(at), target_(std::move(target)), bytesBeforeFault_(bytesBeforeFault) {}

  void CreateFolder(const std::filesystem::path& path, std::error_code& error) override;
  std::unique_ptr<std::istream> OpenForReading(const std::filesystem::path& path, std::error_code& error) override;
  std::unique_ptr<std::ostream> OpenForWriting(const std::filesystem::path& path, std::error_code& error) override;
  void SyncToDisk(const std::filesystem::path& path, std::error_code& error) override;
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error) override;
  void RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::error_code& error) override;
  void CloneFile(const std::filesystem::path& existing, const std::filesystem::path& copy,
                 std::error_code& error) override;

 private:
  bool Hits(FaultAt at, const std::filesystem::path& path) const;

  FaultAt at_;
  std::filesystem::path target_;
  std::size_t bytesBeforeFault_;
};

// Fails the file operation numbered `fault` (from 0, of any kind, in the
// order they are made) once; every other one is the machine's own.
class FailingOperation : public conversion::LocalFileSystem {
 public:
  explicit FailingOperation(std::size_t fault) : fault_(fault) {}

  conversion::EntryKind KindOf(const std::filesystem::path& path, std::error_code& error) override;
  std::vector<conversion::FolderEntry> ListFolder(const std::filesystem::path& folder, std::error_code& error) override;
  void CreateFolder(const std::filesystem::path& path, std::error_code& error) override;
  std::unique_ptr<std::istream> OpenForReading(const std::filesystem::path& path, std::error_code& error) override;
  std::unique_ptr<std::ostream> OpenForWriting(const std::filesystem::path& path, std::error_code& error) override;
  void SyncToDisk(const std::filesystem::path& path, std::error_code& error) override;
  void CopyPermissions(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::error_code& error) override;
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error) override;
  void RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::error_code& error) override;
  void Remove(const std::filesystem::path& path, std::error_code& error) override;

  // Whether the fault was met: a run that never met it had fewer operations.
  bool Failed() const { return count_ > fault_; }

 private:
  bool Fails(std::error_code& error);

  std::size_t fault_;
  std::size_t count_ = 0;
};

}  // namespace quindral::testing
