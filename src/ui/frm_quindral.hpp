// The main window: pick the character's folder (or drop it on the window),
// see what it holds, preview, check and convert it or a whole collection, read
// about the program, leave. It wires its controls to the folder browser and to
// one controller per workflow.
#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>

#include "conversion/run/core_types.hpp"
#include "ui/dialogs.hpp"
#include "ui/volumes.hpp"
#include "ui/worker.hpp"

class QCloseEvent;

namespace quindral::ui {

class CheckController;
class CollectionController;
class ConversionController;
class ConversionIntoController;
class ElidingLabel;
class FolderBrowser;
class PreviewController;
class RestoreController;
class StatusLine;
struct WorkflowContext;

// What the main window uses of the world outside it; empty members take the machine's own.
struct MainWindowSeams {
  MessageBoxes* boxes = nullptr;
  UrlOpener* urls = nullptr;
  VolumeLister volumes;
  conversion::FileSystem* files = nullptr;  // what a conversion reads and writes through
  FolderChooser* folderDialog = nullptr;    // asks for a collection's folder
};

class FrmQuindral : public QMainWindow {
  Q_OBJECT

 public:
  explicit FrmQuindral(const QString& startFolder, MainWindowSeams seams = {}, QWidget* parent = nullptr);
  // Waits for work in hand to end.
  ~FrmQuindral() override;

  // The folder Dir1 shows, followed by one separator: the folder a conversion converts.
  QString FolderPath() const;

  // Points Dir1 at `folder`, which updates FolderPath; false when the tree cannot show it.
  bool SetFolder(const QString& folder);

 protected:
  // Refused while work is in hand, so no conversion is cut short.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls(VolumeLister volumes);
  void BuildMenu();
  // Takes up a change the crash of a command left in the folder, then shows what it holds.
  void OnFolderChosen();
  void OnQuitClicked();
  void OnAboutChosen();

  MessageBoxes* boxes_;
  UrlOpener* urls_;
  conversion::FileSystem* files_;
  FolderChooser* folderDialog_;

  WorkInHand work_;  // the conversion, preview, check, restore or collection last handed to a worker
  FolderBrowser* browser_ = nullptr;
  ElidingLabel* statusLabel_ = nullptr;
  std::unique_ptr<StatusLine> status_;
  std::unique_ptr<WorkflowContext> context_;
  std::unique_ptr<ConversionController> conversion_;
  std::unique_ptr<ConversionIntoController> conversionInto_;
  std::unique_ptr<PreviewController> preview_;
  std::unique_ptr<CheckController> check_;
  std::unique_ptr<RestoreController> restore_;
  std::unique_ptr<CollectionController> collection_;
};

}  // namespace quindral::ui
