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

// A file written under temporary names: its copy for Backup and its converted content.
struct WrittenFile {
  WrittenCopy copy;
  FileReport report;
};

// Renames every written copy into Backup, then every converted file over its
// original, each folder flushed after its renames: a file is replaced only
// once every copy is on disk.
Status PlaceAll(FileSystem& files, const fs::path& folder, const std::vector<WrittenFile>& written,
                TemporaryFiles& temporary) {
  const fs::path backup = folder / kBackupFolderName;
  for (const WrittenFile& file : written) {
    if (Status placed = PlaceBackupCopy(files, file.copy); !placed) return placed;
    temporary.Placed(file.copy.copy);
  }
  std::error_code error;
  files.SyncToDisk(backup, error);
  if (error) return Failure("gravar no disco a pasta", backup, error);
  for (const WrittenFile& file : written) {
    if (Status placed = PlaceTemporaryFile(files, file.report.path); !placed) return placed;
    temporary.Placed(file.report.path);
  }
  files.SyncToDisk(folder, error);
  if (error) return Failure("gravar no disco a pasta", folder, error);
  return Ok();
}

Result<ConversionOutcome> ConvertFolder(const fs::path& folder, FileSystem& files) {
  std::error_code error;
  if (files.KindOf(folder, error) != EntryKind::Folder && !fs::is_directory(folder, error)) {
    return Failure("converter a pasta", folder, error ? error.message() : "não é uma pasta");
  }
  if (Status prepared = PrepareBackupFolder(files, folder); !prepared) return prepared.failure();

  // Every copy and every converted file is written under a temporary name
  // first, which changes nothing anyone sees; then all are flushed together.
  const fs::path backup = folder / kBackupFolderName;
  TemporaryFiles temporary(files);
  std::vector<WrittenFile> written;
  const FileHandler write = [&](const fs::path& file, const FileKindTraits& kind, KindStep& step,
                                PassState& state) -> Status {
    temporary.Add(backup / file.filename());
    Result<WrittenCopy> copy = WriteBackupCopy(files, file, backup);
    if (!copy) return copy.failure();
    temporary.Add(file);
    ChangeTally tally;
    Status converted = WriteTemporaryFile(files, file, [&](std::ostream& out) {
      return ConvertFileContent(files, file, kind, step, state, out, tally);
    });
    if (!converted) return converted;
    written.push_back({copy.value(), {file, tally.Finish(), tally.KeptLines()}});
    return Ok();
  };
  if (Status done = RunAllPasses(files, folder, write); !done) return done.failure();
  if (Status flushed = temporary.FlushAll(); !flushed) return flushed.failure();
  if (Status placed = PlaceAll(files, folder, written, temporary); !placed) return placed.failure();

  ConversionOutcome outcome;
  for (WrittenFile& file : written) outcome.files.push_back(std::move(file.report));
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
