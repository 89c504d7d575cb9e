/*
 * Works out the preview off the window's thread, then shows it or the reason it failed. The main
 * window is disabled while the work runs, and accepting the dialog hands over to the conversion
 * controller.
 */
#include "ui/preview_controller.hpp"

#include <QWidget>
#include <filesystem>
#include <vector>

#include "conversion/run/preview.hpp"
#include "ui/frm_preview.hpp"
#include "ui/path_texts.hpp"
#include "ui/ui_texts.hpp"
#include "ui/words_language.hpp"
#include "words/failure_words.hpp"

namespace quindral::ui {

void PreviewController::OnPreviewChosen() {
  // Disabled before the check, so each way out from here has to enable it again.
  context_.window.setEnabled(false);
  if (!context_.HoldsCharacterFiles()) {
    context_.window.setEnabled(true);
    return;
  }
  const std::filesystem::path folder = context_.ChosenPath();
  // The job takes its own copy of the folder, so a later choice in the window cannot change what
  // is previewed.
  context_.work.Run(
      &context_.window, [folder, files = &context_.files] { return conversion::PreviewConversion(folder, *files); },
      [this](conversion::Result<std::vector<conversion::FilePreview>> preview) {
        context_.window.setEnabled(true);
        if (!preview) {
          const QString reason = CoreText(words::Describe(WordsLanguage(), preview.failure()));
          context_.boxes.Show(&context_.window, WarningMessage(texts::Text(texts::kPreviewFailed).arg(reason)));
          return;
        }
        FrmPreview dialog(std::move(preview.value()), &context_.window);
        if (dialog.exec() == QDialog::Accepted) conversion_.OnConvertClicked();
      });
}

}  // namespace quindral::ui
