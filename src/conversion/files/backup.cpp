/*
 * Does the work of keeping copies: it makes the folder for them, moves a file to a free numbered
 * name, copies bytes and compares two files. All disk access goes through the FileSystem passed
 * in, and trouble comes back as a Failure naming the step and the path. CopyContent and
 * SameContent both read through ReadBlock, 65,536 bytes at a time.
 */
#include "conversion/files/backup.hpp"

#include <array>
#include <cerrno>

#include "conversion/files/safe_write.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBlockSize = 1 << 16;

// The last, short block also sets failbit, so callers go by the count and by bad(): 0 without
// bad() is the end of the file.
std::size_t ReadBlock(std::istream& in, char* buffer) {
  in.read(buffer, kBlockSize);
  return static_cast<std::size_t>(in.gcount());
}

}  // namespace

Result<fs::path> MoveCopyAside(FileSystem& files, const fs::path& from, const fs::path& copy) {
  // With COPY.1 and COPY.2 taken, two renames fail with file_exists and the third gives COPY.3;
  // another error ends the loop.
  for (unsigned long n = 1;; ++n) {
    fs::path candidate = copy;
    candidate += ".";
    candidate += std::to_string(n);
    // A name taken meanwhile, by anyone, is never replaced: the next number is tried.
    std::error_code error;
    files.RenameNoReplace(from, candidate, error);
    if (!error) return candidate;
    if (error != std::errc::file_exists) return Failure(Operation::RenamePreviousCopy, from, error);
  }
}

Result<bool> PrepareBackupFolder(FileSystem& files, const fs::path& folder) {
  const fs::path backup = folder / kBackupFolderName;
  std::error_code error;
  switch (files.KindOf(backup, error)) {
    case EntryKind::Folder: return false;
    case EntryKind::Missing:
      // KindOf answers Missing also when it could not look, so the folder is created only if error
      // is clear.
      if (error) return Failure(Operation::Inspect, backup, error);
      files.CreateFolder(backup, error);
      if (error) return Failure(Operation::CreateFolder, backup, error);
      return true;
    case EntryKind::File: return Failure(Operation::UseAsCopiesFolder, backup, Problem::IsAFileNotAFolder);
    case EntryKind::Link: return Failure(Operation::UseAsCopiesFolder, backup, Problem::IsASymbolicLink);
    case EntryKind::Other: break;
  }
  return Failure(Operation::UseAsCopiesFolder, backup, Problem::NotAFolder);
}

Status CopyContent(FileSystem& files, const fs::path& from, std::ostream& out, ContentDigest* digest) {
  std::error_code error;
  std::unique_ptr<std::istream> in = files.OpenForReading(from, error);
  if (!in) return Failure(Operation::OpenFile, from, error);
  std::array<char, kBlockSize> buffer;
  for (;;) {
    // Cleared so that an errno left by an earlier call cannot pass for the cause of this read's
    // failure.
    errno = 0;
    const std::size_t count = ReadBlock(*in, buffer.data());
    if (in->bad()) return Failure(Operation::ReadFile, from, StreamError());
    if (count == 0) break;
    if (digest != nullptr) digest->Add(buffer.data(), count);
    out.write(buffer.data(), static_cast<std::streamsize>(count));
    if (!out) return Failure(Operation::WriteCopy, from, StreamError());
  }
  // The stream has taken the bytes but is not flushed here, so a write error may still show when
  // the caller flushes or closes it.
  return Ok();
}

Result<bool> SameContent(FileSystem& files, const fs::path& a, const fs::path& b) {
  std::error_code error;
  std::unique_ptr<std::istream> inA = files.OpenForReading(a, error);
  if (!inA) return Failure(Operation::OpenFile, a, error);
  std::unique_ptr<std::istream> inB = files.OpenForReading(b, error);
  if (!inB) return Failure(Operation::OpenFile, b, error);
  std::array<char, kBlockSize> blockA;
  std::array<char, kBlockSize> blockB;
  for (;;) {
    errno = 0;
    const std::size_t countA = ReadBlock(*inA, blockA.data());
    if (inA->bad()) return Failure(Operation::ReadFile, a, StreamError());
    const std::size_t countB = ReadBlock(*inB, blockB.data());
    if (inB->bad()) return Failure(Operation::ReadFile, b, StreamError());
    // Files of 70,000 and 70,001 bytes that agree so far pass the first block, then differ by
    // count, 4,464 against 4,465.
    if (countA != countB || !std::equal(blockA.begin(), blockA.begin() + countA, blockB.begin())) return false;
    // Both ended together with no difference found; two empty files get here on the first round.
    if (countA == 0) return true;
  }
}

}  // namespace quindral::conversion
