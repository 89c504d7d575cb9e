#include "conversion/passes.hpp"

#include <system_error>
#include <thread>
#include <utility>

#include "conversion/backup.hpp"
#include "conversion/character_files.hpp"
#include "conversion/line_pass.hpp"
#include "conversion/safe_write.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

// Flushes the copy of a file in Backup to disk on a thread of its own, while
// the file converts: the disk writes the copy as the conversion works.
class BackgroundFlush {
 public:
  BackgroundFlush(FileSystem& files, fs::path copy) : files_(files), copy_(std::move(copy)) {
    try {
      thread_ = std::thread([this] { files_.SyncToDisk(copy_, error_); });
    } catch (const std::system_error&) {
      files_.SyncToDisk(copy_, error_);  // no thread to be had: flushed here
    }
  }
  BackgroundFlush(const BackgroundFlush&) = delete;
  BackgroundFlush& operator=(const BackgroundFlush&) = delete;
  ~BackgroundFlush() {
    if (thread_.joinable()) thread_.join();
  }

  Status Wait() {
    if (thread_.joinable()) thread_.join();
    if (error_) return Failure("gravar no disco o arquivo", copy_, error_);
    return Ok();
  }

 private:
  FileSystem& files_;
  fs::path copy_;
  std::error_code error_;
  std::thread thread_;
};

}  // namespace

Status RunPass(FileSystem& files, const fs::path& folder, FileKind kind, const FileHandler& handle) {
  const FileKindTraits& traits = TraitsOf(kind);
  Result<std::vector<std::string>> names = ListCharacterFiles(files, folder, traits.extension);
  if (!names) return names.failure();
  std::unique_ptr<KindStep> step = MakeKindStep(kind);
  PassState state;
  for (const std::string& name : names.value()) {
    if (Status handled = handle(folder / name, traits, *step, state); !handled) return handled;
  }
  return Ok();
}

Status ConvertFilesOfKind(ConversionContext& context, FileKind kind) {
  return RunPass(context.files, context.folder, kind,
                 [&](const fs::path& file, const FileKindTraits& traits, KindStep& step, PassState& state) {
                   const fs::path copy = context.backupFolder / file.filename();
                   if (Status backedUp = BackUpFile(context.files, file, context.backupFolder, Flush::ByCaller);
                       !backedUp) {
                     return backedUp;
                   }
                   BackgroundFlush copyOnDisk(context.files, copy);
                   ChangeCounter counter;
                   Status written = ReplaceFileContent(context.files, file, [&](std::ostream& out) -> Status {
                     std::error_code error;
                     std::unique_ptr<std::istream> in = context.files.OpenForReading(copy, error);
                     if (!in) return Failure("abrir o arquivo", copy, error);
                     switch (ConvertLines(traits, step, *in, out, state, &counter)) {
                       case StreamFault::None: break;
                       case StreamFault::Read: return Failure("ler o arquivo", copy, StreamError());
                       case StreamFault::Write: return Failure("gravar o arquivo", file, StreamError());
                     }
                     return copyOnDisk.Wait();  // the file is replaced only once its copy is on disk
                   });
                   if (written) context.reports.push_back({file, counter.Finish()});
                   return written;
                 });
}

Status ConvertDefFiles(ConversionContext& context) { return ConvertFilesOfKind(context, FileKind::Definition); }
Status ConvertAirFiles(ConversionContext& context) { return ConvertFilesOfKind(context, FileKind::Animation); }
Status ConvertCnsFiles(ConversionContext& context) { return ConvertFilesOfKind(context, FileKind::State); }
Status ConvertCmdFiles(ConversionContext& context) { return ConvertFilesOfKind(context, FileKind::Command); }

}  // namespace quindral::conversion
