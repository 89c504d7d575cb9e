// A conversion computed in memory: what a real run would write, file by file,
// without touching the folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"
#include "conversion/lines/change_tally.hpp"

namespace quindral::conversion {

struct FilePreview {
  std::filesystem::path path;
  std::string original;
  std::string converted;
  std::size_t changedLines = 0;
  KeptLines keptLines;  // the lines of `converted` that rules kept as written
  LineMap lines;        // which lines of `original` each line of `converted` stands for
};

struct NumberedLine {
  std::size_t number;  // from 1
  std::string_view text;
};

// The lines of `file.converted` that rules kept as written (the first
// KeptLines::kListed of them), with their numbers; views of `file.converted`.
std::vector<NumberedLine> KeptLineTexts(const FilePreview& file);

// Runs the same passes as RunConversion, reading each file and keeping its
// new content in memory. Writes nothing.
Result<std::vector<FilePreview>> PreviewConversion(const std::filesystem::path& folder,
                                                   FileSystem& files = MachineFileSystem());

}  // namespace quindral::conversion
