#include "conversion/passes.hpp"

#include "conversion/character_files.hpp"
#include "conversion/line_pass.hpp"
#include "conversion/safe_write.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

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
                   if (Status entered = context.replacements.Enter(file); !entered) return entered;
                   ChangeCounter counter;
                   // The file is read as it stands: its copy in Backup, made meanwhile, holds the same bytes.
                   Status converted = WriteTemporaryFile(context.files, file, [&](std::ostream& out) -> Status {
                     std::error_code error;
                     std::unique_ptr<std::istream> in = context.files.OpenForReading(file, error);
                     if (!in) return Failure("abrir o arquivo", file, error);
                     switch (ConvertLines(traits, step, *in, out, state, &counter)) {
                       case StreamFault::None: break;
                       case StreamFault::Read: return Failure("ler o arquivo", file, StreamError());
                       case StreamFault::Write: return Failure("gravar o arquivo", file, StreamError());
                     }
                     return Ok();
                   });
                   context.replacements.Converted(converted, counter.Finish());
                   return converted;
                 });
}

Status ConvertDefFiles(ConversionContext& context) { return ConvertFilesOfKind(context, FileKind::Definition); }
Status ConvertAirFiles(ConversionContext& context) { return ConvertFilesOfKind(context, FileKind::Animation); }
Status ConvertCnsFiles(ConversionContext& context) { return ConvertFilesOfKind(context, FileKind::State); }
Status ConvertCmdFiles(ConversionContext& context) { return ConvertFilesOfKind(context, FileKind::Command); }

}  // namespace quindral::conversion
