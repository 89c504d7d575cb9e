#include <filesystem>

#include "cli/cli_app.hpp"
#include "cli/cli_text.hpp"
#include "cli/commands.hpp"
#include "conversion/files/backup.hpp"
#include "conversion/files/path_text.hpp"
#include "conversion/run/restore.hpp"

namespace quindral::cli {
namespace fs = std::filesystem;
namespace conv = quindral::conversion;

int RestoreCommand(const std::vector<std::string>& folders, std::ostream& out, std::ostream& err) {
  int exitCode = kExitSuccess;
  for (const std::string& written : folders) {
    const fs::path folder = conv::PathFromUtf8(written);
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
    for (const fs::path& file : restored.value()) out << "restaurado: " << conv::Utf8FromPath(file) << '\n';
    out << Shown(folder) << ": " << Counted(restored.value().size(), "arquivo restaurado", "arquivos restaurados")
        << "; as versões substituídas estão em " << conv::Utf8FromPath(folder / conv::kBackupFolderName) << "\n";
  }
  return exitCode;
}

}  // namespace quindral::cli
