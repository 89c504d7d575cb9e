// Character files are text of short lines: a file with a line longer than
// LineReader::kLongestLine is no character's, and is refused before anything
// is read whole or written.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"

namespace quindral::conversion {

// The refusal of `file`, whose line `line` (from 1) is too long: "FOLDER: linha
// 1 de big.cns tem mais de 16 MB; não parece um arquivo de personagem".
Failure TooLongLineRefusal(const std::filesystem::path& file, std::size_t line);

// Reads every character file of `folder`, whose `entries` were listed, in
// constant memory, and refuses the folder at the first line too long.
Status CheckLineLengths(FileSystem& files, const std::filesystem::path& folder,
                        const std::vector<FolderEntry>& entries);

}  // namespace quindral::conversion
