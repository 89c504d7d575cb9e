#include "ui/folder_browser.hpp"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMimeData>
#include <QScrollBar>
#include <QTreeView>
#include <QWidget>

#include "ui/twips.hpp"
#include "ui/ui_texts.hpp"
#include "ui/volume_selector.hpp"

namespace quindral::ui {
namespace {

// The first local folder among the dropped items; empty when there is none.
QString DroppedFolder(const QMimeData* dropped) {
  if (!dropped || !dropped->hasUrls()) return {};
  for (const QUrl& url : dropped->urls()) {
    if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir()) return url.toLocalFile();
  }
  return {};
}

}  // namespace

FolderBrowser::FolderBrowser(QWidget& window, QWidget& client, MessageBoxes& boxes, VolumeLister volumes)
    : QObject(&window), window_(window), boxes_(boxes), listVolumes_(std::move(volumes)) {
  drive1_ = new VolumeSelector(&client);
  drive1_->setObjectName(QStringLiteral("Drive1"));
  drive1_->setToolTip(texts::Text(texts::kVolumesTip));
  drive1_->setGeometry(TwipsRect(1920, 120, 3855, 315));
  connect(drive1_, &VolumeSelector::aboutToOpen, this, &FolderBrowser::RefreshVolumes);
  connect(drive1_, &QComboBox::activated, this, &FolderBrowser::OnVolumeChosen);  // the user's choices only

  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
  folders_->setReadOnly(true);
  folders_->setIconProvider(&folderIcons_);  // falls back to the style's folder icons without an icon theme
  folders_->setRootPath(QDir::rootPath());
  // Folders fill in and get sorted after the current one is shown: keep it in view
  // meanwhile, until the user scrolls the tree. Queued, so the tree has laid out the change.
  connect(folders_, &QFileSystemModel::directoryLoaded, this, &FolderBrowser::KeepCurrentFolderInView,
          Qt::QueuedConnection);
  connect(folders_, &QAbstractItemModel::layoutChanged, this, &FolderBrowser::KeepCurrentFolderInView,
          Qt::QueuedConnection);

  dir1_ = new QTreeView(&client);
  dir1_->setObjectName(QStringLiteral("Dir1"));
  dir1_->setToolTip(texts::Text(texts::kFoldersTip));
  dir1_->setGeometry(TwipsRect(1920, 600, 3855, 1665));
  dir1_->setModel(folders_);
  dir1_->setHeaderHidden(true);
  dir1_->setIndentation(14);  // deep folders still fit the narrow list
  for (int column = 1; column < folders_->columnCount(); ++column) dir1_->hideColumn(column);
  dir1_->setSortingEnabled(true);
  dir1_->sortByColumn(0, Qt::AscendingOrder);
  connect(dir1_->selectionModel(), &QItemSelectionModel::currentChanged, this, &FolderBrowser::OnFolderChosen);
  connect(dir1_->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { followCurrent_ = false; });

  window_.setAcceptDrops(true);
  window_.installEventFilter(this);
  RefreshVolumes();
}

FolderBrowser::~FolderBrowser() {
  delete folders_;  // before the icon provider it uses
}

QWidget* FolderBrowser::VolumeList() const { return drive1_; }

QWidget* FolderBrowser::FolderList() const { return dir1_; }

bool FolderBrowser::SetFolder(const QString& folder) {
  const QModelIndex index = folders_->index(QDir::cleanPath(folder));
  if (!index.isValid()) return false;
  dir1_->setCurrentIndex(index);
  dir1_->expand(index);
  dir1_->scrollTo(index, QAbstractItemView::PositionAtCenter);
  followCurrent_ = true;
  return true;
}

void FolderBrowser::OnFolderChosen(const QModelIndex& current) {
  if (!current.isValid()) return;
  folder_ = folders_->filePath(current);
  const int volume = SelectVolumeOf(folder_);
  if (volume >= 0) volumeFolders_.insert(volumes_[volume].rootPath, folder_);
  emit folderChosen(folder_);
}

void FolderBrowser::OnVolumeChosen(int index) {
  if (index < 0 || index >= volumes_.size()) return;
  const QString root = volumes_[index].rootPath;
  if (!IsReadableFolder(root)) {
    SelectVolumeOf(folder_);  // keep the previous volume
    boxes_.Show(&window_, WarningMessage(texts::Text(texts::kVolumeUnreadable).arg(QDir::toNativeSeparators(root))));
    return;
  }
  // Each volume keeps the folder last shown on it, as long as that folder can still be read.
  const QString remembered = volumeFolders_.value(root);
  if (remembered.isEmpty() || !IsReadableFolder(remembered) || !SetFolder(remembered)) SetFolder(root);
}

void FolderBrowser::RefreshVolumes() {
  volumes_ = listVolumes_();
  drive1_->clear();
  for (const Volume& volume : volumes_) drive1_->addItem(VolumeCaption(volume), volume.rootPath);
  SelectVolumeOf(folder_);
}

int FolderBrowser::SelectVolumeOf(const QString& folder) {
  // The volume whose root is the longest one that holds the folder.
  int best = -1;
  for (int i = 0; i < volumes_.size(); ++i) {
    if (!folder.isEmpty() && IsInside(folder, volumes_[i].rootPath) &&
        (best < 0 || volumes_[i].rootPath.size() > volumes_[best].rootPath.size())) {
      best = i;
    }
  }
  drive1_->setCurrentIndex(best);
  return best;
}

void FolderBrowser::KeepCurrentFolderInView() {
  if (followCurrent_) dir1_->scrollTo(dir1_->currentIndex(), QAbstractItemView::PositionAtCenter);
}

bool FolderBrowser::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return false;
  if (event->type() == QEvent::DragEnter) {
    auto* enter = static_cast<QDragEnterEvent*>(event);
    if (!DroppedFolder(enter->mimeData()).isEmpty()) enter->acceptProposedAction();
    return true;
  }
  if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QString folder = DroppedFolder(drop->mimeData());
    if (folder.isEmpty()) return true;
    drop->acceptProposedAction();
    SetFolder(folder);
    return true;
  }
  return false;
}

}  // namespace quindral::ui
