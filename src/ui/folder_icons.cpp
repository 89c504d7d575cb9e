#include "ui/folder_icons.hpp"

#include <QFileInfo>

namespace quindral::ui {

QIcon FolderIcons::icon(const QFileInfo& info) const {
  if (info.isDir()) return QFileIconProvider::icon(info);  // a drive's icon, a folder's
  return QFileIconProvider::icon(QFileIconProvider::File);
}

QString FolderIcons::type(const QFileInfo& info) const {
  if (info.isDir()) return QFileIconProvider::type(info);  // never opened to be named
  return QString();
}

}  // namespace quindral::ui
