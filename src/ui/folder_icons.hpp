// The icons and type names of the folder tree, given without opening any file.
// Qt's own provider reads a file of an unknown kind to name its type, and on
// Windows a file held open cannot be replaced: the tree, refreshed while a
// conversion writes beside it, would make the conversion's renames fail.
#pragma once

#include <QFileIconProvider>

namespace quindral::ui {

class FolderIcons : public QFileIconProvider {
 public:
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;
  using QFileIconProvider::icon;
};

}  // namespace quindral::ui
