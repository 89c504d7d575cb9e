#include "faulty_file_system.hpp"

#include <new>

namespace quindral::testing {
namespace fs = std::filesystem;

namespace {

const std::error_code kInjected = std::make_error_code(std::errc::io_error);

}  // namespace

bool FaultyFileSystem::Hits(FaultAt at, const fs::path& path) const {
  return at == at_ && path == target_;
}

void FaultyFileSystem::CreateFolder(const fs::path& path, std::error_code& error) {
  if (Hits(FaultAt::CreateFolder, path)) {
    error = kInjected;
    return;
  }
  LocalFileSystem::CreateFolder(path, error);
}

std::unique_ptr<std::istream> FaultyFileSystem::OpenForReading(const fs::path& path, std::error_code& error) {
  if (Hits(FaultAt::OpenForReading, path)) {
    error = kInjected;
    return nullptr;
  }
  auto real = LocalFileSystem::OpenForReading(path, error);
  if (!real || !Hits(FaultAt::Reading, path)) return real;
  return StreamFailingAfter(std::move(real), bytesBeforeFault_);
}

std::unique_ptr<std::ostream> FaultyFileSystem::OpenForWriting(const fs::path& path, std::error_code& error) {
  if (Hits(FaultAt::OpenForWriting, path)) {
    error = kInjected;
    return nullptr;
  }
  auto real = LocalFileSystem::OpenForWriting(path, error);
  if (!real || !Hits(FaultAt::Writing, path)) return real;
  return WritesFailingAfter(std::move(real), bytesBeforeFault_);
}

void FaultyFileSystem::SyncToDisk(const fs::path& path, std::error_code& error) {
  if (Hits(FaultAt::SyncToDisk, path)) {
    error = kInjected;
    return;
  }
  LocalFileSystem::SyncToDisk(path, error);
}

void FaultyFileSystem::Rename(const fs::path& from, const fs::path& to, std::error_code& error) {
  if (Hits(FaultAt::Rename, from)) {
    error = kInjected;
    return;
  }
  if (Hits(FaultAt::ThrowOnRename, from)) throw std::bad_alloc();
  LocalFileSystem::Rename(from, to, error);
}

void FaultyFileSystem::RenameNoReplace(const fs::path& from, const fs::path& to, std::error_code& error) {
  if (Hits(FaultAt::Rename, from)) {
    error = kInjected;
    return;
  }
  if (Hits(FaultAt::ThrowOnRename, from)) throw std::bad_alloc();
  LocalFileSystem::RenameNoReplace(from, to, error);
}

// A file to be written with a fault is never a clone of another one: as on
// a disk without clones, its bytes are written, and fail.
void FaultyFileSystem::CloneFile(const fs::path& existing, const fs::path& copy, std::error_code& error) {
  if (Hits(FaultAt::Writing, copy)) {
    error = std::make_error_code(std::errc::operation_not_supported);
    return;
  }
  LocalFileSystem::CloneFile(existing, copy, error);
}

}  // namespace quindral::testing
