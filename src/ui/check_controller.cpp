/*
 * Takes a check from the user's choice to its dialog: the window is disabled, the folder check is
 * handed to the worker, and the completion callback enables the window again before it shows a
 * warning or the findings.
 */
#include "ui/check_controller.hpp"

#include <QWidget>
#include <filesystem>

#include "conversion/run/folder_check.hpp"
#include "ui/frm_check.hpp"
#include "ui/path_texts.hpp"
#include "ui/ui_texts.hpp"
#include "ui/words_language.hpp"
#include "words/check_words.hpp"
#include "words/failure_words.hpp"

namespace quindral::ui {

void CheckController::OnCheckChosen() {
  // Disabled before the files are tested, so the early return has to enable it again.
  context_.window.setEnabled(false);
  if (!context_.HoldsCharacterFiles()) {
    context_.window.setEnabled(true);
    return;
  }
  const std::filesystem::path folder = context_.ChosenPath();
  context_.status.ShowInHand(texts::Text(texts::kChecking));
  // The work holds its own copy of the folder and a pointer to the files, and does not use the
  // controller.
  context_.work.Run(
      &context_.window, [folder, files = &context_.files] { return conversion::CheckFolder(folder, *files); },
      [this, folder](const conversion::Result<conversion::CheckReport>& report) {
        context_.window.setEnabled(true);
        if (!report) {
          context_.RefreshStatus();
          context_.boxes.Show(
              &context_.window,
              WarningMessage(
                  texts::Text(texts::kCheckFailed).arg(CoreText(words::Describe(WordsLanguage(), report.failure())))));
          return;
        }
        context_.status.SetCheckOutcome(CoreText(words::CheckOutcomeText(WordsLanguage(), report.value())));
        context_.RefreshStatus();
        FrmCheck dialog(folder, report.value(), context_.files, &context_.window);
        dialog.exec();
      });
}

}  // namespace quindral::ui
