/*
 * Leads a restore from the backup history through the dialog to a worker, then reports the result
 * on the window. Each step can end the flow early: an unreadable history, nothing to go back to,
 * or a dialog not accepted. The main window is disabled only once a target is confirmed, and the
 * completion callback enables it again whether the restore succeeded or failed.
 */
#include "ui/restore_controller.hpp"

#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <filesystem>

#include "conversion/run/conversion_run.hpp"
#include "conversion/run/path_texts.hpp"
#include "conversion/run/restore.hpp"
#include "ui/frm_restore.hpp"
#include "ui/path_texts.hpp"
#include "ui/ui_texts.hpp"
#include "ui/words_language.hpp"
#include "words/failure_words.hpp"
#include "words/outcome_words.hpp"

namespace quindral::ui {

void RestoreController::OnRestoreChosen() {
  const std::filesystem::path folder = context_.ChosenPath();
  const auto history = conversion::ReadBackupHistory(folder, context_.files);
  if (!history) {
    context_.ShowConversionStopped(history.failure());
    return;
  }
  // Generations left by earlier restores do not count: a history of two restores, with no
  // conversion and no old copies, gets the "nothing to restore" box.
  const bool anyConversion = std::any_of(history.value().generations.begin(), history.value().generations.end(),
                                         [](const conversion::Generation& generation) {
                                           return generation.kind == conversion::GenerationKind::Conversion;
                                         });
  if (!anyConversion && history.value().oldCopies.empty()) {
    context_.boxes.Show(&context_.window, WarningMessage(texts::Text(texts::kNothingToRestore)));
    return;
  }
  FrmRestore dialog(history.value(), context_.boxes, &context_.window);
  if (dialog.exec() != QDialog::Accepted) return;  // accepted only once the user said "Sim"
  const conversion::RestoreTarget target = dialog.ChosenTarget();
  context_.window.setEnabled(false);
  // Folder and target are captured by value, so the job does not depend on this method's locals or
  // on the dialog.
  context_.work.Run(
      &context_.window,
      [folder, target, files = &context_.files] { return conversion::RestoreFromBackup(folder, target, *files); },
      [this, folder](const conversion::Result<conversion::RestoreOutcome>& restored) {
        // Done on failure too, and before the status is refreshed, which would otherwise show the
        // old counts again.
        context_.status.ForgetCheck();  // the files are no longer those checked
        if (restored.ok()) {
          // What was done first about an interrupted change, the files put back, then each one that could not be.
          QStringList names;
          if (restored.value().recovered.recovery != conversion::Recovery::Nothing) {
            names << CoreText(words::RecoveryText(WordsLanguage(), restored.value().recovered));
          }
          for (const std::filesystem::path& file : restored.value().restored) {
            names << FileNameText(file);
          }
          for (const conversion::Failure& missing : restored.value().notRestored)
            names << CoreText(words::Describe(WordsLanguage(), missing));
          // Tells the user where the files that the restore replaced are kept, as a full path
          // inside the Backup folder.
          const QString kept =
              PathText(folder / conversion::kBackupFolderName / CorePath(restored.value().replacedKeptIn));
          // Counts only the files put back: with three restored and one failed, the text says 3
          // while the list below has four lines, or five after a recovery.
          const auto count = static_cast<qsizetype>(restored.value().restored.size());
          const QString text = texts::Text(texts::kRestored, count).arg(kept);
          context_.boxes.Show(&context_.window, PlainMessage(text, names.join(QLatin1Char('\n'))));
        } else {
          context_.ShowConversionStopped(restored.failure());
        }
        // The status is brought up to date before the window accepts input again.
        context_.RefreshStatus();
        context_.window.setEnabled(true);
      });
}

}  // namespace quindral::ui
