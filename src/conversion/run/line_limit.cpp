/*
 * Scans the character files of a listed folder in pass order and stops at the first line that is
 * too long, turning its number into a refusal that carries the folder, the file name and the line.
 */
#include "conversion/run/line_limit.hpp"

#include <cerrno>
#include <memory>

#include "conversion/files/path_text.hpp"
#include "conversion/files/safe_write.hpp"
#include "conversion/lines/line_reader.hpp"
#include "conversion/run/passes.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

Failure TooLongLineRefusal(const fs::path& file, std::size_t line) {
  Failure refusal = Failure::Refusal(file.parent_path(), Problem::TooLongLine);
  refusal.name = Utf8FileName(file);
  refusal.number = line;
  return refusal;
}

Status CheckLineLengths(FileSystem& files, const fs::path& folder, const std::vector<FolderEntry>& entries) {
  for (const std::string& name : AllCharacterFilesAmong(entries)) {
    const fs::path file = folder / PathFromUtf8(name);
    std::error_code error;
    std::unique_ptr<std::istream> in = files.OpenForReading(file, error);
    if (!in) return Failure(Operation::OpenFile, file, error);
    // Cleared for each file, so that an errno left by an earlier call can't pass for this read's.
    errno = 0;
    const std::size_t line = FindTooLongLine(*in);
    // Asked before the line number is used: a scan cut off by an error says nothing about the rest
    // of the file.
    if (in->bad()) return Failure(Operation::ReadFile, file, StreamError());
    if (line > 0) return TooLongLineRefusal(file, line);
  }
  return Ok();
}

}  // namespace quindral::conversion
