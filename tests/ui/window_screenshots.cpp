// Builds the program's windows as a user sees them and saves a PNG of each:
// main.png, about.png, message.png (the completion message, with the report
// behind its details button) and question.png (asked before a second conversion).
// Usage: quindral_screenshots OUTPUT_FOLDER [CHARACTER_FOLDER]
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileSystemModel>
#include <QTimer>
#include <QTreeView>
#include <cstdio>

#include "conversion/run/conversion_run.hpp"
#include "conversion/run/preview.hpp"
#include "conversion/run/report.hpp"
#include "ui/dialogs.hpp"
#include "ui/frm_about.hpp"
#include "ui/frm_quindral.hpp"

namespace {

using namespace quindral::ui;

// Lets the folder tree read the folders it shows; gives up after a few seconds.
void WaitForFolders(FrmQuindral& window, const QString& folder) {
  auto* tree = window.findChild<QTreeView*>(QStringLiteral("Dir1"));
  auto* model = qobject_cast<QFileSystemModel*>(tree->model());
  QEventLoop loop;
  QObject::connect(model, &QFileSystemModel::directoryLoaded, &loop, [&](const QString& loaded) {
    if (QDir::cleanPath(loaded) == QDir::cleanPath(folder)) QTimer::singleShot(200, &loop, &QEventLoop::quit);
  });
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  loop.exec();
}

bool Save(QWidget& window, const QDir& folder, const char* name) {
  QApplication::processEvents();
  const QString path = folder.filePath(QString::fromLatin1(name));
  if (!window.grab().save(path)) {
    std::fprintf(stderr, "quindral_screenshots: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 2 || argc > 3) {
    std::fputs("usage: quindral_screenshots OUTPUT_FOLDER [CHARACTER_FOLDER]\n", stderr);
    return 2;
  }
  const QDir output(QString::fromLocal8Bit(argv[1]));
  const QString character = QDir::cleanPath(argc == 3 ? QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[2]))
                                                      : QCoreApplication::applicationDirPath());
  if (!QDir().mkpath(output.path())) return 1;

  FrmQuindral window(character);
  window.show();
  WaitForFolders(window, character);
  bool saved = Save(window, output, "main.png");

  FrmAbout about(MachineUrlOpener(), MachineMessageBoxes(), &window);
  about.show();
  saved = Save(about, output, "about.png") && saved;
  about.close();

  // The box a finished conversion shows, with the report of a conversion computed in memory.
  namespace conversion = quindral::conversion;
  const std::filesystem::path folder = QFile::encodeName(character).toStdString();
  std::vector<conversion::FileReport> report;
  if (const auto preview = conversion::PreviewConversion(folder)) {
    for (const conversion::FilePreview& file : preview.value()) report.push_back({file.path, file.changedLines, file.keptLines});
  }
  const auto message =
      BuildMessageBox(&window, PlainMessage(QString::fromStdString(conversion::CompletionMessage(folder)),
                                            QString::fromStdString(conversion::ChangeReport(report))));
  message->show();
  saved = Save(*message, output, "message.png") && saved;
  message->close();

  const auto question =
      BuildMessageBox(&window, YesNoQuestion(QString::fromUtf8(conversion::kAlreadyConvertedQuestion)));
  question->show();
  saved = Save(*question, output, "question.png") && saved;
  return saved ? 0 : 1;
}
