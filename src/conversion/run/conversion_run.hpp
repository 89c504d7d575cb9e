// One conversion of a character folder: the Backup folder, the four passes
// in order, and the message that tells the user where the copies are.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"

namespace quindral::conversion {

// What the conversion did to one file.
struct FileReport {
  std::filesystem::path path;
  std::size_t changedLines = 0;
  std::vector<std::size_t> keptLines;  // the lines (from 1) of the converted file that rules kept as written
};

struct ConversionOutcome {
  std::vector<FileReport> files;  // in the order they were converted
};

// Converts every definition, animation, state and command file of `folder`
// (an existing folder), pass after pass, file after file. Each file's copy
// for Backup and its converted content are written under temporary names
// and flushed; then the copies go into Backup and the converted files over
// the originals, each folder flushed after its renames. A failure before the
// renames leaves the folder as it was; one during them stops there, with
// every file replaced so far already in Backup.
Result<ConversionOutcome> RunConversion(const std::filesystem::path& folder,
                                        FileSystem& files = MachineFileSystem());

// The folder as a user is shown it: absolute, without a trailing separator except at the root.
std::filesystem::path ShownFolder(const std::filesystem::path& folder);

// The shown folder followed by one separator.
std::string FolderPath(const std::filesystem::path& folder);

// The completion message for a conversion of `folder` (as ShownFolder gives it).
std::string CompletionMessage(const std::filesystem::path& folder);

}  // namespace quindral::conversion
