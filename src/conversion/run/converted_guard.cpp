/*
 * Decides whether a character still needs converting from two kinds of evidence, taken in order:
 * the generations in its Backup folder, then the lines of its definition files. Unless force
 * answers first, both DecideConversionGuard overloads end in VerdictOf, one with a picture taken
 * here, the other with the caller's. A folder that can't be listed or read gives a failure, so it
 * isn't mistaken for an unconverted one.
 */
#include "conversion/run/converted_guard.hpp"

#include <algorithm>
#include <cerrno>
#include <memory>

#include "conversion/files/backup.hpp"
#include "conversion/files/path_text.hpp"
#include "conversion/files/safe_write.hpp"
#include "conversion/lines/definition_step.hpp"
#include "conversion/lines/file_kind.hpp"
#include "conversion/lines/line_reader.hpp"
#include "conversion/run/backup_history.hpp"
#include "conversion/run/copies_folder.hpp"
#include "conversion/run/declared_release.hpp"
#include "conversion/run/folder_picture.hpp"
#include "text/text_slice.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

// A conversion that completed and was not undone has left its generation in Backup.
Result<bool> HistoryHoldsAConversion(FileSystem& files, const FolderPicture& picture) {
  // Without a Backup folder there is no history to list, and the definition files decide alone.
  if (!picture.backupIsFolder) return false;
  Result<std::vector<Generation>> generations =
      GenerationsAmong(files, picture.folder / kBackupFolderName, picture.backup);
  if (!generations) return generations.failure();
  // An undone conversion doesn't count: if it is the only one, the answer is false and the
  // definition files decide.
  return std::any_of(generations.value().begin(), generations.value().end(), [](const Generation& generation) {
    return generation.kind == GenerationKind::Conversion && !generation.undone;
  });
}

Result<GuardVerdict> VerdictOf(const FolderPicture& picture, FileSystem& files) {
  const fs::path& folder = picture.folder;
  Result<bool> converted = HistoryHoldsAConversion(files, picture);
  if (!converted) return converted.failure();
  if (converted.value()) return GuardVerdict{GuardVerdict::State::Converted, {}};

  std::optional<std::string> declared;
  // Reading goes on after a file declares a newer release, since a version line in a later file
  // must still win as Converted.
  for (const std::string& name : picture.CharacterFiles(TraitsOf(FileKind::Definition))) {
    std::error_code error;
    std::unique_ptr<std::istream> in = files.OpenForReading(folder / PathFromUtf8(name), error);
    if (!in) return Failure(Operation::OpenFile, folder / PathFromUtf8(name), error);
    LineReader reader(*in);
    ReleaseDeclarations declarations;
    std::string_view line;
    while (reader.ReadLine(line)) {
      // The version line is the sign of a conversion made before the history was kept.
      if (text::TrimSpaces(line) == kVersionLine) return GuardVerdict{GuardVerdict::State::Converted, {}};
      declarations.Line(line);
    }
    if (reader.Failed()) {
      // StreamError() takes no argument, so the reader's saved error is put back in errno just
      // before the call.
      errno = reader.Error();
      return Failure(Operation::ReadFile, folder / PathFromUtf8(name), StreamError());
    }
    // The first declaring file is kept: "1.0" in the first and "11,29,2000" in the second give
    // "1.0".
    if (!declared) declared = declarations.NewerSyntaxValue();
  }
  if (declared) return GuardVerdict{GuardVerdict::State::NewerSyntax, *declared};
  return GuardVerdict{};
}

Result<GuardVerdict> ReadVerdict(const fs::path& folder, FileSystem& files) {
  // The picture overload skips this check, so its caller must make it first, as ConvertFolder
  // does.
  if (Status own = RefuseCopiesFolder(files, folder); !own) return own.failure();
  Result<FolderPicture> picture = TakeFolderPicture(files, folder);
  if (!picture) return picture.failure();
  return VerdictOf(picture.value(), files);
}

}  // namespace

Result<GuardVerdict> CheckAlreadyConverted(const fs::path& folder, FileSystem& files) {
  return FailingOnException(Operation::CheckFolder, folder, [&] { return ReadVerdict(folder, files); });
}

Result<GuardVerdict> DecideConversionGuard(const fs::path& folder, bool force, FileSystem& files) {
  if (force) return GuardVerdict{};
  return CheckAlreadyConverted(folder, files);
}

Result<GuardVerdict> DecideConversionGuard(const FolderPicture& picture, bool force, FileSystem& files) {
  if (force) return GuardVerdict{};
  return FailingOnException(Operation::CheckFolder, picture.folder, [&] { return VerdictOf(picture, files); });
}

}  // namespace quindral::conversion
