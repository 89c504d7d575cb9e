/*
 * Holding the folder is itself what finishes or undoes the broken-off change. This code only
 * decides whether to try, then turns the recovery's outcome into a message.
 */
#include "ui/interrupted_change.hpp"

#include "conversion/run/conversion_run.hpp"
#include "conversion/run/folder_hold.hpp"
#include "conversion/run/journal.hpp"
#include "conversion/run/path_texts.hpp"
#include "ui/ui_texts.hpp"

namespace quindral::ui {

void RecoverInterruptedChange(const std::filesystem::path& folder, WorkflowContext& context) {
  // Only a folder whose Backup holds a journal was left in the middle of a change.
  const auto interrupted = conversion::JournalIsPresent(context.files, folder / conversion::kBackupFolderName);
  // A failed look for the journal ends here too, without a box.
  if (!interrupted.ok() || !interrupted.value()) return;
  const auto hold = conversion::HoldFolder(context.files, folder);
  if (!hold.ok()) {
    context.ShowConversionStopped(hold.failure());
    return;
  }
  // A reference into `hold`, which must stay in scope while it is read.
  const conversion::RecoveryOutcome& recovered = hold.value().recovered;
  // The journal was seen before the folder was held, so the recovery may still have had nothing to
  // do.
  if (recovered.recovery == conversion::Recovery::Nothing) return;
  const bool restore = recovered.kind == conversion::GenerationKind::Restore;
  const bool finished = recovered.recovery == conversion::Recovery::Finished;
  context.boxes.Show(
      &context.window,
      PlainMessage(texts::Text(restore ? (finished ? texts::kRestoreFinished : texts::kRestoreUndone)
                                       : (finished ? texts::kConversionFinished : texts::kConversionUndone)),
                   QString()));
}

}  // namespace quindral::ui
