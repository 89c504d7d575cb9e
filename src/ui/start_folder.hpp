// The folder the main window shows at start: the one given on the command
// line, or else the folder that holds the program.
#pragma once

#include <QString>
#include <QStringList>

namespace quindral::ui {

struct StartFolder {
  QString folder;
  QString problem;  // what to tell the user when the given folder could not be used; empty otherwise
};

// `arguments` are the command line's positional arguments; a relative folder
// is taken from `workingFolder`.
StartFolder ChooseStartFolder(const QStringList& arguments, const QString& programFolder, const QString& workingFolder);

}  // namespace quindral::ui
