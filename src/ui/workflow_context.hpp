// What the main window's workflows share: the window they act over, its seams, the chosen folder
// with its status line, and the work in hand. A workflow built on one can be driven alone.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>

#include "conversion/run/core_types.hpp"
#include "ui/dialogs.hpp"
#include "ui/status_line.hpp"
#include "ui/worker.hpp"

class QWidget;

namespace quindral::ui {

struct WorkflowContext {
  QWidget& window;  // disabled while a workflow works; owns its boxes and dialogs, and hears from its worker
  MessageBoxes& boxes;
  conversion::FileSystem& files;  // what the work reads and writes through
  FolderChooser& folderDialog;
  StatusLine& status;
  WorkInHand& work;
  std::function<QString()> chosenFolder;  // the folder the window acts on, as Qt names it

  std::filesystem::path ChosenPath() const;
  // Shows on the status line what the chosen folder holds now.
  void RefreshStatus();
  // Refreshes the status line (the folder may have changed since it was chosen) and, when the folder holds
  // no character file, says so in a box and returns false; a failed look is left to the run to report.
  bool HoldsCharacterFiles();
  // "A conversão foi interrompida." with what stopped it.
  void ShowConversionStopped(const conversion::Failure& failure);
};

}  // namespace quindral::ui
