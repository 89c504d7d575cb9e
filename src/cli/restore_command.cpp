#include <filesystem>

#include "cli/cli_app.hpp"
#include "cli/cli_text.hpp"
#include "cli/commands.hpp"
#include "conversion/files/backup.hpp"
#include "conversion/run/restore.hpp"

namespace quindral::cli {
namespace fs = std::filesystem;
namespace conv = quindral::conversion;

int RestoreCommand(const std::vector<std::string>& folders, std::ostream& out, std::ostream& err) {
  int exitCode = kExitSuccess;
  for (const std::string& folder : folders) {
    if (const std::string problem = FolderProblem(folder); !problem.empty()) {
      err << ErrorLine(Shown(folder) + ": " + problem);
      exitCode = kExitFailure;
      continue;
    }
    auto restored = conv::RestoreFromBackup(folder);
    if (!restored) {
      err << ErrorLine(restored.failure().Describe());
      exitCode = kExitFailure;
      continue;
    }
    for (const fs::path& file : restored.value()) out << "restaurado: " << file.string() << '\n';
    out << Shown(folder) << ": " << Counted(restored.value().size(), "arquivo restaurado", "arquivos restaurados")
        << "; as versões substituídas estão em " << (fs::path(folder) / conv::kBackupFolderName).string() << "\n";
  }
  return exitCode;
}

}  // namespace quindral::cli
