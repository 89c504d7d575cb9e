#include "conversion/passes.hpp"

#include "conversion/backup.hpp"
#include "conversion/character_files.hpp"
#include "conversion/line_pass.hpp"
#include "conversion/safe_write.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

Status ConvertOneFile(ConversionContext& context, const FileKindTraits& kind, KindStep& step, PassState& state,
                      const std::string& name) {
  const fs::path file = context.folder / name;
  const fs::path copy = context.backupFolder / name;
  if (Status backedUp = BackUpFile(context.files, file, context.backupFolder); !backedUp) return backedUp;

  return ReplaceFileContent(context.files, file, [&](std::ostream& out) -> Status {
    std::error_code error;
    std::unique_ptr<std::istream> in = context.files.OpenForReading(copy, error);
    if (!in) return Failure("abrir o arquivo", copy, error);
    switch (ConvertLines(kind, step, *in, out, state)) {
      case StreamFault::None: return Ok();
      case StreamFault::Read: return Failure("ler o arquivo", copy, StreamError());
      case StreamFault::Write: return Failure("gravar o arquivo", file, StreamError());
    }
    return Ok();
  });
}

}  // namespace

Status ConvertFilesOfKind(ConversionContext& context, FileKind kind) {
  const FileKindTraits& traits = TraitsOf(kind);
  Result<std::vector<std::string>> names = ListCharacterFiles(context.files, context.folder, traits.extension);
  if (!names) return names.failure();
  std::unique_ptr<KindStep> step = MakeKindStep(kind);
  PassState state;
  for (const std::string& name : names.value()) {
    if (Status converted = ConvertOneFile(context, traits, *step, state, name); !converted) return converted;
    context.convertedFiles.push_back(context.folder / name);
  }
  return Ok();
}

Status ConvertDefFiles(ConversionContext& context) { return ConvertFilesOfKind(context, FileKind::Definition); }
Status ConvertAirFiles(ConversionContext& context) { return ConvertFilesOfKind(context, FileKind::Animation); }
Status ConvertCnsFiles(ConversionContext& context) { return ConvertFilesOfKind(context, FileKind::State); }
Status ConvertCmdFiles(ConversionContext& context) { return ConvertFilesOfKind(context, FileKind::Command); }

}  // namespace quindral::conversion
