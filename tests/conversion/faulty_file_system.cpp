/*
 * Passes file operations on to LocalFileSystem except where a fault is due. FaultyFileSystem picks
 * its fault by operation and path and repeats it on each matching call; for Reading and Writing
 * the open succeeds and the returned stream is wrapped to break later. FailingOperation ignores
 * paths: its overrides share one counter, and the call whose number equals fault_ is refused
 * without reaching the disk.
 */
#include "faulty_file_system.hpp"

#include <new>

namespace quindral::testing {
namespace fs = std::filesystem;

namespace {

// What a refused call reports, CloneFile's refusal excepted.
const std::error_code kInjected = std::make_error_code(std::errc::io_error);

}  // namespace

// Paths are compared as written, without asking the disk: a target "a/b" is not met by "a/./b" or
// through a link.
bool FaultyFileSystem::Hits(FaultAt at, const fs::path& path) const { return at == at_ && path == target_; }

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
  // When the real open fails there is nothing to wrap, and its own error stands.
  if (!real || !Hits(FaultAt::Reading, path)) return real;
  return StreamFailingAfter(std::move(real), bytesBeforeFault_);
}

std::unique_ptr<std::ostream> FaultyFileSystem::OpenForWriting(const fs::path& path, std::error_code& error) {
  if (Hits(FaultAt::OpenForWriting, path)) {
    error = kInjected;
    return nullptr;
  }
  auto real = LocalFileSystem::OpenForWriting(path, error);
  // The open reports success here, so the caller learns of the fault only from the state of the
  // stream.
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
  // Only the source is compared; a target naming the destination never triggers.
  if (Hits(FaultAt::Rename, from)) {
    error = kInjected;
    return;
  }
  // Thrown before the real rename, so nothing has moved and `error` is left as it came.
  if (Hits(FaultAt::ThrowOnRename, from)) throw std::bad_alloc();
  LocalFileSystem::Rename(from, to, error);
}

void FaultyFileSystem::RenameNoReplace(const fs::path& from, const fs::path& to, std::error_code& error) {
  // Answers to the same two faults as Rename, so a test need not know which of them the code under
  // test calls.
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

bool FailingOperation::Fails(std::error_code& error) {
  // The count advances on the failing call too: with fault_ 2, calls 0 and 1 pass, the third fails
  // and leaves count_ at 3, so Failed() holds and no later call matches.
  if (count_++ != fault_) return false;
  error = kInjected;
  return true;
}

conversion::EntryKind FailingOperation::KindOf(const fs::path& path, std::error_code& error) {
  // Missing is only a filler: the error must be looked at first, or a failure reads as an absent
  // file.
  if (Fails(error)) return conversion::EntryKind::Missing;
  return LocalFileSystem::KindOf(path, error);
}

std::vector<conversion::FolderEntry> FailingOperation::ListFolder(const fs::path& folder, std::error_code& error) {
  if (Fails(error)) return {};
  return LocalFileSystem::ListFolder(folder, error);
}

void FailingOperation::CreateFolder(const fs::path& path, std::error_code& error) {
  // Fails must run exactly once per operation, because asking it uses up a number.
  if (!Fails(error)) LocalFileSystem::CreateFolder(path, error);
}

std::unique_ptr<std::istream> FailingOperation::OpenForReading(const fs::path& path, std::error_code& error) {
  if (Fails(error)) return nullptr;
  return LocalFileSystem::OpenForReading(path, error);
}

std::unique_ptr<std::ostream> FailingOperation::OpenForWriting(const fs::path& path, std::error_code& error) {
  if (Fails(error)) return nullptr;
  return LocalFileSystem::OpenForWriting(path, error);
}

void FailingOperation::SyncToDisk(const fs::path& path, std::error_code& error) {
  if (!Fails(error)) LocalFileSystem::SyncToDisk(path, error);
}

void FailingOperation::CopyPermissions(const fs::path& from, const fs::path& to, std::error_code& error) {
  if (!Fails(error)) LocalFileSystem::CopyPermissions(from, to, error);
}

void FailingOperation::Rename(const fs::path& from, const fs::path& to, std::error_code& error) {
  if (!Fails(error)) LocalFileSystem::Rename(from, to, error);
}

void FailingOperation::RenameNoReplace(const fs::path& from, const fs::path& to, std::error_code& error) {
  if (!Fails(error)) LocalFileSystem::RenameNoReplace(from, to, error);
}

void FailingOperation::Remove(const fs::path& path, std::error_code& error) {
  if (!Fails(error)) LocalFileSystem::Remove(path, error);
}

}  // namespace quindral::testing
