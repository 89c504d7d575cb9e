#include <filesystem>

#include "cli/cli_app.hpp"
#include "cli/commands.hpp"
#include "conversion/run/conversion_run.hpp"
#include "conversion/run/restore.hpp"

namespace quindral::cli {
namespace conv = quindral::conversion;

int RestoreCommand(const std::vector<std::string>& folders, std::ostream& out, std::ostream& err) {
  int exitCode = kExitSuccess;
  for (const std::string& folder : folders) {
    auto restored = conv::RestoreFromBackup(folder);
    if (!restored) {
      err << kProgramName << ": " << restored.failure().Describe() << '\n';
      exitCode = kExitFailure;
      continue;
    }
    for (const auto& file : restored.value()) out << "restaurado: " << file.string() << '\n';
    out << conv::ShownFolder(folder).string() << ": " << restored.value().size()
        << " arquivos restaurados; as versões substituídas estão em Backup.\n";
  }
  return exitCode;
}

}  // namespace quindral::cli
