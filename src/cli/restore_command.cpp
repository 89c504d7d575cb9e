#include <filesystem>

#include "cli/cli_app.hpp"
#include "cli/cli_text.hpp"
#include "cli/commands.hpp"
#include "cli/interruption.hpp"
#include "conversion/files/backup.hpp"
#include "conversion/files/path_text.hpp"
#include "conversion/run/report.hpp"
#include "conversion/run/restore.hpp"

namespace quindral::cli {
namespace fs = std::filesystem;
namespace conv = quindral::conversion;

namespace {

// "aurora.air, aurora.cns"
std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

std::string GenerationLine(const conv::Generation& generation) {
  return "  " + generation.name + ": " + Joined(generation.files) + "\n";
}

bool List(const fs::path& folder, std::ostream& out, std::ostream& err) {
  auto history = conv::ReadBackupHistory(folder);
  if (!history) {
    err << ErrorLine(history.failure().Describe());
    return false;
  }
  if (history.value().recovered.recovery != conv::Recovery::Nothing) {
    out << Shown(folder) << ": " << conv::RecoveryText(history.value().recovered) << "\n";
  }
  out << Shown(folder) << ": " << Counted(history.value().generations.size(), "geração", "gerações") << " em "
      << Shown(folder / conv::kBackupFolderName) << "\n";
  for (const conv::Generation& generation : history.value().generations) out << GenerationLine(generation);
  if (!history.value().oldCopies.empty()) out << "  cópias antigas: " << Joined(history.value().oldCopies) << "\n";
  return true;
}

// The exit code of one folder's restore.
int Restore(const fs::path& folder, bool original, std::ostream& out, std::ostream& err) {
  auto restored = conv::RestoreFromBackup(folder, original ? conv::RestoreTarget::Original() : conv::RestoreTarget::Latest(),
                                          conv::MachineFileSystem(), &InterruptionRequested());
  if (!restored) {
    err << ErrorLine(restored.failure().Describe());
    return restored.failure().interrupted ? InterruptionExitCode() : kExitFailure;
  }
  const conv::RestoreOutcome& outcome = restored.value();
  if (outcome.recovered.recovery != conv::Recovery::Nothing) {
    out << Shown(folder) << ": " << conv::RecoveryText(outcome.recovered) << "\n";
  }
  const fs::path backup = folder / conv::kBackupFolderName;
  out << Shown(folder) << ": " << Counted(outcome.restored.size(), "arquivo restaurado", "arquivos restaurados");
  if (!outcome.undone.empty()) {
    out << (outcome.undone.size() == 1 ? " (desfeita: " : " (desfeitas: ") << Joined(outcome.undone) << ")";
  }
  out << "; os arquivos substituídos estão em " << Shown(backup / conv::PathFromUtf8(outcome.replacedKeptIn)) << "\n";
  for (const conv::Failure& missing : outcome.notRestored) err << ErrorLine(missing.Describe());
  return outcome.notRestored.empty() ? kExitSuccess : kExitFailure;
}

}  // namespace

int RestoreCommand(const RestoreOptions& options, std::ostream& out, std::ostream& err) {
  int exitCode = kExitSuccess;
  WatchForInterruptions();
  for (std::size_t k = 0; k < options.folders.size(); ++k) {
    const fs::path folder = conv::PathFromUtf8(options.folders[k]);
    // Stopped by a signal: the folders after this one are not begun, and are named.
    if (InterruptionRequested()) {
      for (std::size_t rest = k; rest < options.folders.size(); ++rest) {
        err << ErrorLine(NotStartedText(conv::PathFromUtf8(options.folders[rest])));
      }
      return InterruptionExitCode();
    }
    if (const std::string problem = FolderProblem(folder); !problem.empty()) {
      err << ErrorLine(Shown(folder) + ": " + problem);
      exitCode = kExitFailure;
      continue;
    }
    if (options.list) {
      if (!List(folder, out, err)) exitCode = kExitFailure;
      continue;
    }
    // A failure, or a stop at a signal's request with the folder as it was and that signal's code.
    if (const int restored = Restore(folder, options.original, out, err); restored != kExitSuccess) {
      exitCode = restored;
    }
  }
  // A signal that came too late to stop anything leaves the run's own result.
  return exitCode;
}

}  // namespace quindral::cli
