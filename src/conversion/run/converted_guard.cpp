#include "conversion/run/converted_guard.hpp"

#include <cerrno>

#include "conversion/files/character_files.hpp"
#include "conversion/lines/definition_step.hpp"
#include "conversion/lines/file_kind.hpp"
#include "conversion/lines/line_reader.hpp"
#include "conversion/files/safe_write.hpp"
#include "text/text_slice.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

Result<bool> IsAlreadyConverted(const fs::path& folder, FileSystem& files) {
  Result<std::vector<std::string>> names =
      ListCharacterFiles(files, folder, TraitsOf(FileKind::Definition).extension);
  if (!names) return names.failure();
  for (const std::string& name : names.value()) {
    std::error_code error;
    std::unique_ptr<std::istream> in = files.OpenForReading(folder / name, error);
    if (!in) return Failure("abrir o arquivo", folder / name, error);
    LineReader reader(*in);
    std::string_view line;
    while (reader.ReadLine(line)) {
      if (text::TrimSpaces(line) == kVersionLine) return true;
    }
    if (reader.Failed()) {
      errno = reader.Error();
      return Failure("ler o arquivo", folder / name, StreamError());
    }
  }
  return false;
}

}  // namespace quindral::conversion
