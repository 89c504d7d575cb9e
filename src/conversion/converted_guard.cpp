/*
 * Reads the definition files of a folder to tell whether it was converted before. The version line
 * in any of them settles the verdict at once, while a newer syntax declaration counts only after
 * every file has been read without finding that line.
 */
#include "conversion/converted_guard.hpp"

#include <cerrno>
#include <istream>
#include <optional>

#include "conversion/character_files.hpp"
#include "conversion/declared_release.hpp"
#include "conversion/definition_step.hpp"
#include "conversion/file_kind.hpp"
#include "conversion/safe_write.hpp"
#include "text/text_slice.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

Result<GuardVerdict> CheckAlreadyConverted(const fs::path& folder, FileSystem& files) {
  Result<std::vector<std::string>> names =
      ListCharacterFiles(files, folder, TraitsOf(FileKind::Definition).extension);
  if (!names) return names.failure();
  std::optional<std::string> declared;
  for (const std::string& name : names.value()) {
    std::error_code error;
    std::unique_ptr<std::istream> in = files.OpenForReading(folder / name, error);
    if (!in) return Failure("abrir o arquivo", folder / name, error);
    ReleaseDeclarations declarations;
    // Cleared so that a value left by an earlier call is not taken for an error of this read.
    errno = 0;
    for (std::string line; std::getline(*in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (text::TrimSpaces(line) == kVersionLine) return GuardVerdict{GuardVerdict::State::Converted, {}};
      declarations.Line(line);
    }
    // getline stops both at the end of the file and on a read error, and bad() tells them apart.
    if (in->bad()) return Failure("ler o arquivo", folder / name, StreamError());
    if (!declared) declared = declarations.NewerSyntaxValue();
  }
  if (declared) return GuardVerdict{GuardVerdict::State::NewerSyntax, *declared};
  return GuardVerdict{};
}

}  // namespace quindral::conversion
