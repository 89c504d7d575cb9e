// A few lines of a file around one of them, to show a finding in its place.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"

namespace quindral::conversion {

struct SourceLine {
  std::size_t number;  // from 1
  std::string text;    // without its line end
};

// Lines `line` - `around` to `line` + `around` of `file` (those it has), read
// only as far as the last of them, whatever the file's size.
Result<std::vector<SourceLine>> LinesAround(const std::filesystem::path& file, std::size_t line, std::size_t around,
                                            FileSystem& files = MachineFileSystem());

}  // namespace quindral::conversion
