// The main window's folder browser: the volume selector, the folder list and the folder
// chosen in it, by the user, by the window, or dropped on the window.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include "ui/dialogs.hpp"
#include "ui/folder_icons.hpp"
#include "ui/volumes.hpp"

class QFileSystemModel;
class QModelIndex;
class QTreeView;
class QWidget;

namespace quindral::ui {

class VolumeSelector;

class FolderBrowser : public QObject {
  Q_OBJECT

 public:
  // Builds Drive1 and Dir1 at their places in `client`, and takes the folders dropped on `window`, over
  // which an unreadable volume is reported.
  FolderBrowser(QWidget& window, QWidget& client, MessageBoxes& boxes, VolumeLister volumes);
  ~FolderBrowser() override;

  // The folder Dir1 shows, as Qt names it; empty until one is chosen.
  QString Folder() const { return folder_; }
  // Points Dir1 at `folder`, which chooses it; false when the tree cannot show it.
  bool SetFolder(const QString& folder);

  QWidget* VolumeList() const;
  QWidget* FolderList() const;

 signals:
  // Another folder is the chosen one.
  void folderChosen(const QString& folder);

 protected:
  // Takes a folder dragged onto the window, and no file.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnFolderChosen(const QModelIndex& current);
  void OnVolumeChosen(int index);
  void RefreshVolumes();
  // Shows in Drive1 the volume that holds `folder`, and returns its index (-1 when none).
  int SelectVolumeOf(const QString& folder);
  void KeepCurrentFolderInView();

  QWidget& window_;
  MessageBoxes& boxes_;
  VolumeLister listVolumes_;
  QList<Volume> volumes_;
  QHash<QString, QString> volumeFolders_;  // the folder last shown on each volume, by its root

  FolderIcons folderIcons_;
  VolumeSelector* drive1_ = nullptr;
  QTreeView* dir1_ = nullptr;
  QFileSystemModel* folders_ = nullptr;

  QString folder_;
  bool followCurrent_ = false;  // keep the current folder in view while the tree fills in
};

}  // namespace quindral::ui
