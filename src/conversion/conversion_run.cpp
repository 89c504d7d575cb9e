/*
 * Runs the conversion of a folder from the first check to the reports, and words the folder path
 * and closing message shown to the user. The backup folder must be ready before the passes start,
 * and a failure there stops the run.
 */
#include "conversion/conversion_run.hpp"

#include "conversion/backup.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

Result<ConversionOutcome> RunConversion(const fs::path& folder, FileSystem& files) {
  std::error_code error;
  if (files.KindOf(folder, error) != EntryKind::Folder && !fs::is_directory(folder, error)) {
    return Failure("converter a pasta", folder, error ? error.message() : "não é uma pasta");
  }
  if (Status prepared = PrepareBackupFolder(files, folder); !prepared) return prepared.failure();

  ConversionContext context{files, folder, folder / kBackupFolderName};
  // The listing result is held back until Finish has run, so Finish is reached even when a pass
  // failed.
  const Status listed = ConvertAllPasses(context);
  // A failing file comes before the failing listing of a later pass.
  std::vector<FileReport> reports;
  if (Status replaced = context.replacements.Finish(reports); !replaced) return replaced.failure();
  if (!listed) return listed.failure();
  return ConversionOutcome{std::move(reports)};
}

fs::path ShownFolder(const fs::path& folder) {
  std::error_code error;
  fs::path shown = fs::absolute(folder, error).lexically_normal();
  if (error) shown = folder.lexically_normal();
  // "chars/" has an empty file name and becomes "chars", while a root has no relative part and
  // stays whole.
  if (shown.has_relative_path() && !shown.has_filename()) shown = shown.parent_path();  // drop a trailing separator
  return shown;
}

std::string FolderPath(const fs::path& folder) {
  return ShownFolder(folder).string() + static_cast<char>(fs::path::preferred_separator);
}

std::string CompletionMessage(const fs::path& folder) {
  return "Seu Personagem ja foi convertido para o Novo Mugen"
         "\r\n\n\r"
         "Tem copias de Segurança no diretorio:"
         "\n\r" +
         FolderPath(folder) + kBackupFolderName;
}

}  // namespace quindral::conversion
