/*
 * Lists the mounted volumes, words their captions and tests folders and paths. Nothing is kept
 * between calls, so what the system answered holds only for the moment of the call.
 */
#include "ui/volumes.hpp"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace quindral::ui {

QList<Volume> MountedVolumes() {
  QList<Volume> volumes;
  for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
    if (!storage.isValid() || !QFileInfo(storage.rootPath()).isDir()) continue;  // bind-mounted files are no volumes
    const QString root = storage.rootPath();
    // A root met twice keeps its first entry, so the selector shows it once.
    if (std::any_of(volumes.cbegin(), volumes.cend(), [&](const Volume& v) { return v.rootPath == root; })) continue;
    volumes.append({root, storage.name()});
  }
  std::sort(volumes.begin(), volumes.end(), [](const Volume& a, const Volume& b) {
    // The system root decides only when exactly one side is it; otherwise the paths do. Equal
    // volumes thus compare false both ways, as std::sort requires.
    if ((a.rootPath == QDir::rootPath()) != (b.rootPath == QDir::rootPath())) return a.rootPath == QDir::rootPath();
    return a.rootPath < b.rootPath;
  });
  return volumes;
}

QString VolumeCaption(const Volume& volume) {
  QString root = QDir::toNativeSeparators(volume.rootPath);
  if (volume.name.isEmpty()) return root;
  return QStringLiteral("%1 [%2]").arg(root, volume.name);
}

bool IsReadableFolder(const QString& folder) {
  const QFileInfo info(folder);
  if (!info.isDir() || !info.isReadable() || !info.isExecutable()) return false;
  const QStorageInfo storage(folder);
  return storage.isValid() && storage.isReady();
}

bool IsInside(const QString& folder, const QString& root) {
  const QString cleanFolder = QDir::cleanPath(folder);
  const QString cleanRoot = QDir::cleanPath(root);
  if (cleanFolder == cleanRoot) return true;
  // The slash keeps "/media/usb2" from counting as inside "/media/usb". A root of "/" already ends
  // in one, and a second would match nothing. The comparison is of text alone: symbolic links are
  // not followed.
  const QString prefix = cleanRoot.endsWith(QLatin1Char('/')) ? cleanRoot : cleanRoot + QLatin1Char('/');
  return cleanFolder.startsWith(prefix);
}

}  // namespace quindral::ui
