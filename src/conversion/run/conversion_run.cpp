#include "conversion/run/conversion_run.hpp"

#include <memory>

#include "conversion/files/backup.hpp"
#include "conversion/lines/change_tally.hpp"
#include "conversion/lines/line_pass.hpp"
#include "conversion/run/passes.hpp"
#include "conversion/files/safe_write.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

// Streams `file` through the line loop into `out`.
Status ConvertFileContent(FileSystem& files, const fs::path& file, const FileKindTraits& kind, KindStep& step,
                          PassState& state, std::ostream& out, ChangeTally& tally) {
  std::error_code error;
  std::unique_ptr<std::istream> in = files.OpenForReading(file, error);
  if (!in) return Failure("abrir o arquivo", file, error);
  switch (ConvertLines(kind, step, *in, out, state, &tally)) {
    case StreamFault::None: return Ok();
    case StreamFault::Read: return Failure("ler o arquivo", file, StreamError());
    case StreamFault::Write: return Failure("gravar o arquivo", file, StreamError());
  }
  return Ok();
}

Result<ConversionOutcome> ConvertFolder(const fs::path& folder, FileSystem& files) {
  std::error_code error;
  if (files.KindOf(folder, error) != EntryKind::Folder && !fs::is_directory(folder, error)) {
    return Failure("converter a pasta", folder, error ? error.message() : "não é uma pasta");
  }
  if (Status prepared = PrepareBackupFolder(files, folder); !prepared) return prepared.failure();

  const fs::path backup = folder / kBackupFolderName;
  ConversionOutcome outcome;
  const FileHandler convert = [&](const fs::path& file, const FileKindTraits& kind, KindStep& step,
                                  PassState& state) -> Status {
    if (Status saved = BackUpFile(files, file, backup); !saved) return saved;
    ChangeTally tally;
    Status replaced = ReplaceFileContent(files, file, [&](std::ostream& out) {
      return ConvertFileContent(files, file, kind, step, state, out, tally);
    });
    if (!replaced) return replaced;
    outcome.files.push_back({file, tally.Finish()});
    return Ok();
  };
  if (Status done = RunAllPasses(files, folder, convert); !done) return done.failure();
  // The renames over the files are on disk too before the run says it is done.
  files.SyncToDisk(folder, error);
  if (error) return Failure("gravar no disco a pasta", folder, error);
  return outcome;
}

}  // namespace

fs::path ShownFolder(const fs::path& folder) {
  std::error_code error;
  fs::path shown = fs::absolute(folder, error).lexically_normal();
  if (error) shown = folder.lexically_normal();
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

Result<ConversionOutcome> RunConversion(const fs::path& folder, FileSystem& files) {
  return FailingOnException("converter a pasta", folder, [&] { return ConvertFolder(folder, files); });
}

}  // namespace quindral::conversion
