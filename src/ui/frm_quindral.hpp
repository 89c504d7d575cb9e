// The main window: pick the character's folder (or drop it on the window),
// see what it holds, preview, check and convert it or a whole collection, read
// about the program, leave.
#pragma once

#include <QFuture>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <atomic>
#include <filesystem>

#include "conversion/run/core_types.hpp"
#include "ui/dialogs.hpp"
#include "ui/folder_icons.hpp"
#include "ui/folder_summary.hpp"
#include "ui/volumes.hpp"

class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QFileSystemModel;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace quindral::ui {

class ElidingLabel;
class VolumeSelector;

// What the main window uses of the world outside it; empty members take the machine's own.
struct MainWindowSeams {
  MessageBoxes* boxes = nullptr;
  UrlOpener* urls = nullptr;
  VolumeLister volumes;
  conversion::FileSystem* files = nullptr;  // what a conversion reads and writes through
  FolderChooser* folderDialog = nullptr;     // asks for a collection's folder
};

class FrmQuindral : public QMainWindow {
  Q_OBJECT

 public:
  explicit FrmQuindral(const QString& startFolder, MainWindowSeams seams = {}, QWidget* parent = nullptr);
  // Waits for work in hand to end.
  ~FrmQuindral() override;

  // The folder Dir1 shows, followed by one separator: the folder a conversion converts.
  QString FolderPath() const { return folderPath_; }

  // Points Dir1 at `folder`, which updates FolderPath; false when the tree cannot show it.
  bool SetFolder(const QString& folder);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Refused while work is in hand, so no conversion is cut short.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildMenu();
  void cmdConvertir_Click();
  // Says so in a box and returns false when the folder holds no character file.
  bool CheckCharacterFiles();
  // Checks whether `folder` was converted before and, if so, asks the user; false when the
  // conversion must not go on (the user said "Não", or the check failed and was reported).
  bool ConfirmConversion(const std::filesystem::path& folder);
  // Converts `folder` (into `output`, when not empty) on a worker with the window disabled, then shows the
  // completion box.
  void StartConversion(const std::filesystem::path& folder, const std::filesystem::path& output = {});
  void ShowFailure(const conversion::Failure& failure);
  void RefreshStatus();
  // Finishes or undoes a change of the chosen folder that a crash interrupted, and says which.
  void RecoverInterruptedChange();
  void ShowStatus(const conversion::Result<FolderSummary>& summary);
  void cmdSair_Click();
  void mnuPrevia_Click();
  // Checks the character on a worker, then shows its findings.
  void mnuVerificar_Click();
  void mnuColecao_Click();
  // Asks for a folder, then converts the character into a new folder there, leaving its own untouched.
  void mnuConverterPara_Click();
  void mnuRestaurar_Click();
  void mnuAbout_Click();
  void Drive1_Change(int index);
  void Dir1_Change(const QModelIndex& current);
  void RefreshVolumes();
  // Shows in Drive1 the volume that holds `folder`, and returns its index (-1 when none).
  int SelectVolumeOf(const QString& folder);
  void KeepCurrentFolderInView();

  MessageBoxes* boxes_;
  UrlOpener* urls_;
  conversion::FileSystem* files_;
  FolderChooser* folderDialog_;
  VolumeLister listVolumes_;
  QList<Volume> volumes_;
  QHash<QString, QString> volumeFolders_;  // the folder last shown on each volume, by its root

  FolderIcons folderIcons_;
  VolumeSelector* drive1_ = nullptr;
  QTreeView* dir1_ = nullptr;
  QFileSystemModel* folders_ = nullptr;
  ElidingLabel* status_ = nullptr;

  QFuture<void> work_;  // the conversion, preview or collection last handed to a worker
  std::atomic<bool> cancelCollection_ = false;

  QString folder_;      // the folder Dir1 shows
  QString folderPath_;  // folder_ followed by one separator
  QString checkOutcome_;  // the counts of the last check of folder_ ("2 erros, 5 avisos"), until another is chosen
  bool followCurrent_ = false;  // keep the current folder in view while the tree fills in
};

}  // namespace quindral::ui
