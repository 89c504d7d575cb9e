// quindral: the desktop program. `quindral [FOLDER]` opens the main window on
// FOLDER, or on the program's own folder.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>

#include "ui/dialogs.hpp"
#include "ui/frm_quindral.hpp"
#include "ui/resources.hpp"
#include "ui/start_folder.hpp"
#include "ui/ui_texts.hpp"
#include "ui/window_language.hpp"

int main(int argc, char* argv[]) {
  using namespace quindral::ui;
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("quindral"));
  QApplication::setApplicationVersion(QStringLiteral(QUINDRAL_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("quindral"));
  QApplication::setWindowIcon(ProgramIcon());

  // Has to come before the parser and the window are built, because both take their texts in the
  // language installed by then.
  InstallTranslations(SystemWindowLanguage());  // English for an English system, else Portuguese

  QCommandLineParser parser;
  parser.setApplicationDescription(texts::Text(texts::kCommandLineSummary));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(texts::Text(texts::kFolderArgument), texts::Text(texts::kFolderArgumentHelp),
                               QStringLiteral("[%1]").arg(texts::Text(texts::kFolderArgument)));
  // Ends the program by itself on --help, --version or an unknown option, so no window is created
  // in those cases.
  parser.process(application);

  const StartFolder start =
      ChooseStartFolder(parser.positionalArguments(), QCoreApplication::applicationDirPath(), QDir::currentPath());
  FrmQuindral window(start.folder);
  window.show();
  if (!start.problem.isEmpty()) {
    // A zero timer fires only once exec() runs the event loop, so the warning comes up over a
    // window already shown. Naming the window as context drops the call if the window is gone by
    // then.
    QTimer::singleShot(0, &window, [&window, problem = start.problem] {
      MachineMessageBoxes().Show(&window, WarningMessage(problem));
    });
  }
  return QApplication::exec();
}
