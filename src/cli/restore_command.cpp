/*
 * Runs the restore command over the named folders, one after another. Each folder is checked
 * first, then either has its backup history listed or is restored, and the outcome goes to the
 * output as sentences or as a JSON line, with failures on the error stream. One folder's failure
 * marks the exit code and the loop goes on; a stop request ends it, naming the folders not begun.
 */
#include <filesystem>

#include "cli/cli_app.hpp"
#include "cli/cli_text.hpp"
#include "cli/cli_words.hpp"
#include "cli/commands.hpp"
#include "cli/interruption.hpp"
#include "cli/json_line.hpp"
#include "conversion/run/path_texts.hpp"
#include "conversion/run/restore.hpp"
#include "words/failure_words.hpp"
#include "words/outcome_words.hpp"

namespace quindral::cli {
namespace fs = std::filesystem;
namespace conv = quindral::conversion;
using words::Language;
using words::Say;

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

// "PASTA: mensagem", whatever path the core's message begins with.
std::string AboutFolder(const fs::path& folder, const std::string& message) {
  // Avoids saying the folder twice: for aurora, "aurora: x" is left alone and "x" becomes "aurora:
  // x".
  const std::string prefix = Shown(folder) + ": ";
  return message.starts_with(prefix) ? message : prefix + message;
}

// Returns false only when the history cannot be read; a folder with nothing to list still counts
// as success.
bool List(Language language, const fs::path& folder, std::ostream& out, std::ostream& err) {
  auto history = conv::ReadBackupHistory(folder);
  if (!history) {
    err << ErrorLine(AboutFolder(folder, words::Describe(language, history.failure())));
    return false;
  }
  if (history.value().recovered.recovery != conv::Recovery::Nothing) {
    out << Shown(folder) << ": " << words::RecoveryText(language, history.value().recovered) << "\n";
  }
  // A folder never converted has no Backup: said so, rather than "0 gerações" in a folder that is not there.
  std::error_code error;
  // All three must hold: an existing but empty Backup is listed with zero generations, and old
  // copies alone are still shown. The error_code overload keeps is_directory from throwing, and a
  // failed query counts as no folder.
  if (history.value().generations.empty() && history.value().oldCopies.empty() &&
      !fs::is_directory(folder / conv::kBackupFolderName, error)) {
    out << Shown(folder) << ": "
        << words::ReasonText(language, conv::Failure::Refusal({}, conv::Problem::NeverConverted)) << "\n";
    return true;
  }
  out << Shown(folder) << ": "
      << GroupedCount(language, history.value().generations.size(), kGenerations,
                      {Shown(folder / conv::kBackupFolderName)})
      << "\n";
  for (const conv::Generation& generation : history.value().generations) out << GenerationLine(generation);
  if (!history.value().oldCopies.empty()) {
    out << "  " << Say(language, kOldCopies, {Joined(history.value().oldCopies)}) << "\n";
  }
  return true;
}

// One folder's restore told to a person.
void Tell(Language language, const fs::path& folder, const conv::RestoreOutcome& outcome, std::ostream& out) {
  if (outcome.recovered.recovery != conv::Recovery::Nothing) {
    out << Shown(folder) << ": " << words::RecoveryText(language, outcome.recovered) << "\n";
  }
  if (outcome.unchanged) {
    // Unchanged does not mean complete: some files may still be missing from the restore, and then
    // another sentence is used.
    out << Say(language, outcome.notRestored.empty() ? kAlreadyOriginal : kCopiedAlreadyOriginal, {Shown(folder)})
        << "\n";
    return;
  }
  std::string restored = GroupedCount(language, outcome.restored.size(), kFilesRestored);
  if (!outcome.undone.empty()) {
    // The file count built above goes in as an argument of this longer sentence, beside the names
    // of the generations undone.
    restored = words::Counted(language, outcome.undone.size(), kUndone, words::Digits::Plain,
                              {restored, Joined(outcome.undone)});
  }
  const fs::path backup = folder / conv::kBackupFolderName;
  out << Say(language, kRestored, {Shown(folder), restored, Shown(backup / conv::PathFromUtf8(outcome.replacedKeptIn))})
      << "\n";
}

// One folder's restore as its JSON line.
std::string JsonOf(Language language, const fs::path& folder, const conv::RestoreOutcome& outcome) {
  // The missing files are tested first, so a folder that is both unchanged and short of some files
  // is "partial", in step with the exit code of 1 that Restore gives it.
  const std::string_view status = !outcome.notRestored.empty() ? "partial"
                                  : outcome.unchanged          ? "unchanged"
                                                               : "restored";
  // Filled by position, so the order of the fields in RestoredLine matters: the three empty values
  // at the end are replaced, notRestored and failure.
  RestoredLine line{Shown(folder), status, {}, outcome.undone, {}, {}, {}};
  for (const fs::path& file : outcome.restored) line.restored.push_back(conv::Utf8FileName(file));
  // With nothing changed, no files were replaced, so the key is left out of the JSON line.
  if (!outcome.unchanged) {
    line.replaced = Shown(folder / conv::kBackupFolderName / conv::PathFromUtf8(outcome.replacedKeptIn));
  }
  for (const conv::Failure& missing : outcome.notRestored) {
    line.notRestored.push_back({conv::Utf8FileName(missing.path), words::ReasonText(language, missing)});
  }
  if (outcome.recovered.recovery != conv::Recovery::Nothing)
    line.recovered = words::RecoveryText(language, outcome.recovered);
  return JsonLine(line);
}

// A folder with nothing restored: `message` on stderr, and its JSON line when asked for.
void NotRestored(const fs::path& folder, std::string_view status, const std::string& message, bool json,
                 std::ostream& out, std::ostream& err) {
  const std::string text = AboutFolder(folder, message);
  err << ErrorLine(text);
  // The JSON line has the folder in a key of its own, so the failure text goes without it. The
  // error stream gets the message in either mode.
  if (json) out << JsonLine(RestoredLine{Shown(folder), status, {}, {}, {}, {}, WithoutFolder(folder, text)});
}

// The exit code of one folder's restore.
int Restore(const fs::path& folder, const RestoreOptions& options, std::ostream& out, std::ostream& err) {
  // Receives the address of the stop flag, so a signal can end the restore from within and not
  // just between folders.
  auto restored = conv::RestoreFromBackup(
      folder, options.original ? conv::RestoreTarget::Original() : conv::RestoreTarget::Latest(),
      conv::MachineFileSystem(), &InterruptionRequested());
  if (!restored) {
    const bool interrupted = restored.failure().interrupted;
    NotRestored(folder, interrupted ? "interrupted" : "failed", words::Describe(options.language, restored.failure()),
                options.json, out, err);
    // A stop by SIGINT gives 128 + 2 = 130, which a script can tell from the 1 of an ordinary
    // failure.
    return interrupted ? InterruptionExitCode() : kExitFailure;
  }
  const conv::RestoreOutcome& outcome = restored.value();
  if (options.json) {
    out << JsonOf(options.language, folder, outcome);
  } else {
    Tell(options.language, folder, outcome, out);
  }
  // Reached in both modes: files that could not be restored are named on the error stream even
  // when the JSON line lists them already.
  for (const conv::Failure& missing : outcome.notRestored)
    err << ErrorLine(AboutFolder(folder, words::Describe(options.language, missing)));
  return outcome.notRestored.empty() ? kExitSuccess : kExitFailure;
}

}  // namespace

int RestoreCommand(const RestoreOptions& options, std::ostream& out, std::ostream& err) {
  int exitCode = kExitSuccess;
  // Set up before the first folder is touched, as until then a signal would simply end the
  // program.
  WatchForInterruptions();
  for (std::size_t k = 0; k < options.folders.size(); ++k) {
    // As shown, without a trailing separator, so that every message begins with the same "PASTA: ".
    const fs::path folder = conv::PathFromUtf8(Shown(conv::PathFromUtf8(options.folders[k])));
    // Stopped by a signal: the folders after this one are not begun, and are named.
    if (InterruptionRequested()) {
      // Begins at k itself, since the stop is seen before this folder is begun. With four folders
      // and a stop noticed at k = 2, the third and fourth are reported.
      for (std::size_t rest = k; rest < options.folders.size(); ++rest) {
        const fs::path notBegun = conv::PathFromUtf8(options.folders[rest]);
        NotRestored(notBegun, "interrupted", NotStartedText(options.language, notBegun), options.json, out, err);
      }
      return InterruptionExitCode();
    }
    if (const std::string problem = FolderProblem(options.language, folder); !problem.empty()) {
      NotRestored(folder, "failed", problem, options.json, out, err);
      exitCode = kExitFailure;
      continue;
    }
    if (options.list) {
      // Listing is a mode of its own: it never goes on to restore the folder.
      if (!List(options.language, folder, out, err)) exitCode = kExitFailure;
      continue;
    }
    // A failure, or a stop at a signal's request with the folder as it was and that signal's code.
    if (const int restored = Restore(folder, options, out, err); restored != kExitSuccess) {
      // The latest failure replaces an earlier one: a 1 from the first folder gives way to a 130
      // from an interrupted second. If folders remain, the next turn of the loop finds the request
      // and reports them; if none do, this code is what the command returns.
      exitCode = restored;
    }
  }
  // A signal that came too late to stop anything leaves the run's own result.
  return exitCode;
}

}  // namespace quindral::cli
