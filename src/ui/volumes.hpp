// The machine's mounted volumes, as the main window's volume selector lists them.
#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace quindral::ui {

struct Volume {
  QString rootPath;  // the folder the volume is mounted on
  QString name;      // its label, empty when it has none
};

using VolumeLister = std::function<QList<Volume>()>;

// The mounted volumes whose root is a folder, "/" first, the rest by root path.
QList<Volume> MountedVolumes();

// How the selector shows a volume: its root, followed by its label in brackets when it has one.
QString VolumeCaption(const Volume& volume);

// True when `folder` is a folder whose entries can be listed now.
bool IsReadableFolder(const QString& folder);

// True when `folder` is `root` or lies below it.
bool IsInside(const QString& folder, const QString& root);

}  // namespace quindral::ui
