// The check of a character folder: every problem that would stop the engine
// loading it, or make it drop or misread something; and the check of what a
// conversion wrote, or would write, with the problems the conversion brought in.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "check/finding.hpp"
#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"
#include "conversion/run/conversion_run.hpp"
#include "conversion/run/preview.hpp"

namespace quindral::conversion {

struct CheckReport {
  std::vector<check::Finding> findings;  // file by file, each file's by line
  std::size_t errors = 0;
  std::size_t warnings = 0;
};

struct ConversionCheck {
  CheckReport result;                      // of the character as converted
  std::vector<check::Finding> introduced;  // those of `result` the original did not have at that place
};

// Checks `folder` as it is on disk. A folder with no character file is
// refused; a file that cannot be read fails the check.
Result<CheckReport> CheckFolder(const std::filesystem::path& folder, FileSystem& files = MachineFileSystem());

// Checks `folder` after a conversion of it (whose files `converted` lists): the
// converted files on disk against their copies in Backup, the original
// beside it.
Result<ConversionCheck> CheckConversion(const std::filesystem::path& folder, const std::vector<FileReport>& converted,
                                        FileSystem& files = MachineFileSystem());

// Checks `target` after a conversion of `folder` into it (whose files
// `converted` lists): the converted files there against `folder`, the original.
Result<ConversionCheck> CheckConversionInto(const std::filesystem::path& folder, const std::filesystem::path& target,
                                            const std::vector<FileReport>& converted,
                                            FileSystem& files = MachineFileSystem());

// Checks what a conversion of `folder` would write, as `previews` hold it,
// against the folder as it is.
Result<ConversionCheck> CheckPreview(const std::filesystem::path& folder, const std::vector<FilePreview>& previews,
                                     FileSystem& files = MachineFileSystem());

}  // namespace quindral::conversion
