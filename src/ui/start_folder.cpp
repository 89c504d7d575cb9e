/*
 * Settles on a folder to open without ever failing: an unusable argument falls back to the
 * program's folder, with a message for the caller to show.
 */
#include "ui/start_folder.hpp"

#include <QDir>

#include "ui/ui_texts.hpp"
#include "ui/volumes.hpp"

namespace quindral::ui {

StartFolder ChooseStartFolder(const QStringList& arguments, const QString& programFolder,
                              const QString& workingFolder) {
  const QString programStart = QDir::cleanPath(programFolder);
  if (arguments.isEmpty()) return {programStart, {}};
  // From "/data", the argument "hero/../mage" becomes "/data/mage"; an absolute argument ignores
  // the working folder.
  const QString given = QDir::cleanPath(QDir(workingFolder).absoluteFilePath(arguments.first()));
  if (IsReadableFolder(given)) return {given, {}};
  return {programStart, texts::Text(texts::kFolderMissing).arg(arguments.first())};
}

}  // namespace quindral::ui
