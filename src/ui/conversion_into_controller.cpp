/*
 * Adds the choice of an output folder in front of the conversion controller's question and run,
 * and enables the window itself only when no run starts.
 */
#include "ui/conversion_into_controller.hpp"

#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <filesystem>

#include "conversion/run/conversion_into.hpp"
#include "ui/path_texts.hpp"
#include "ui/ui_texts.hpp"

namespace quindral::ui {

void ConversionIntoController::OnConvertIntoChosen() {
  context_.window.setEnabled(false);
  const std::filesystem::path folder = context_.ChosenPath();
  if (!context_.HoldsCharacterFiles()) {
    context_.window.setEnabled(true);
    return;
  }
  // Starts beside the character: for a chosen folder "/a/b/c" the dialog opens at "/a/b".
  const QString chosen = context_.folderDialog.ChooseFolder(&context_.window, texts::Text(texts::kChooseOutput),
                                                            QFileInfo(context_.chosenFolder()).absolutePath());
  // The order matters: cancelling the folder dialog ends here without asking the conversion
  // question.
  if (chosen.isEmpty() || !conversion_.ConfirmConversion(folder)) {
    context_.window.setEnabled(true);
    return;
  }
  conversion_.StartConversion(folder, conversion::OutputFolderFor(PathFromText(QDir::cleanPath(chosen)), folder));
}

}  // namespace quindral::ui
