// Builds the program's windows as a user sees them and saves a PNG of each:
// main.png, about.png, message.png (the completion message, with the report
// behind its details button), question.png (asked before a second conversion),
// preview.png (the preview of the character's changes), preview-blanks.png (its animation
// file with the changes of blanks shown), check.png (the findings of the character as it is),
// folder.png (the folder chooser), restore.png (the generations
// of a copy converted twice, to restore from) and collection.png (the
// results of a collection of three copies of the character: one converted, one
// converted before, one whose Backup is a plain file; and a character that declares the newer syntax).
// The windows speak the system's language, as the program's do.
// Usage: quindral_screenshots OUTPUT_FOLDER [CHARACTER_FOLDER]
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <atomic>
#include <cstdio>
#include <thread>

#include "conversion/run/conversion_run.hpp"
#include "conversion/run/folder_check.hpp"
#include "conversion/run/preview.hpp"
#include "conversion/run/restore.hpp"
#include "ui/collection_run.hpp"
#include "ui/dialogs.hpp"
#include "ui/frm_about.hpp"
#include "ui/frm_check.hpp"
#include "ui/frm_collection.hpp"
#include "ui/frm_preview.hpp"
#include "ui/frm_quindral.hpp"
#include "ui/frm_restore.hpp"
#include "ui/path_texts.hpp"
#include "ui/ui_texts.hpp"
#include "ui/window_language.hpp"
#include "ui/words_language.hpp"
#include "words/check_words.hpp"
#include "words/failure_words.hpp"
#include "words/outcome_words.hpp"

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

// Lets Qt's folder dialog read the folder it opens on; gives up after a few seconds.
void WaitForDialogFolders(QFileDialog& dialog) {
  auto* model = dialog.findChild<QFileSystemModel*>();
  QEventLoop loop;
  if (model)
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &loop,
                     [&] { QTimer::singleShot(200, &loop, &QEventLoop::quit); });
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

// Copies the files of `from` into a new folder `to`.
bool CopyCharacter(const QString& from, const QString& to) {
  if (!QDir().mkpath(to)) return false;
  for (const QString& name : QDir(from).entryList(QDir::Files)) {
    if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name))) return false;
  }
  return true;
}

// Whether a conversion the pictures need was done; says why not when it failed.
bool Converted(const quindral::conversion::ConversionOutcome& outcome) {
  if (const quindral::conversion::Failure* failure = outcome.failure()) {
    std::fprintf(stderr, "quindral_screenshots: cannot convert a copy of the character: %s\n",
                 quindral::words::Describe(quindral::words::Language::English, *failure).c_str());
  }
  return outcome.converted() != nullptr;
}

// The results of converting three copies of `character` in a temporary folder.
bool SaveCollection(QWidget& window, const QString& character, const QDir& output) {
  namespace conversion = quindral::conversion;
  const QTemporaryDir scratch;
  const QString fresh = scratch.filePath(QStringLiteral("aurora"));
  const QString converted = scratch.filePath(QStringLiteral("aurora-convertida"));
  const QString blocked = scratch.filePath(QStringLiteral("aurora-sem-backup"));
  const QString newer = scratch.filePath(QStringLiteral("aurora-sintaxe-nova"));
  QFile backup(blocked + QStringLiteral("/Backup"));
  QFile declaration(newer + QStringLiteral("/aurora-sintaxe-nova.def"));
  if (!CopyCharacter(character, fresh) || !CopyCharacter(character, converted) || !CopyCharacter(character, blocked) ||
      !QDir().mkpath(newer) || !declaration.open(QIODevice::WriteOnly) ||
      declaration.write("[Info]\r\nname = \"Aurora\"\r\nmugenversion = 1.0\r\n") < 0 ||
      !backup.open(QIODevice::WriteOnly)) {
    std::fputs("quindral_screenshots: cannot prepare the collection\n", stderr);
    return false;
  }
  if (!Converted(conversion::RunConversion(PathFromText(converted)))) return false;
  backup.close();
  declaration.close();
  const std::filesystem::path root = PathFromText(scratch.path());
  const std::atomic<bool> cancel = false;
  const auto results = ConvertCollection(root, conversion::MachineFileSystem(),
                                         std::max(1U, std::thread::hardware_concurrency()), cancel, {});
  if (!results) return false;
  FrmCollection table(root, results.value(), &window);
  table.show();
  return Save(table, output, "collection.png");
}

// The restore dialog of a copy of `character` converted twice.
bool SaveRestore(QWidget& window, const QString& character, const QDir& output) {
  namespace conversion = quindral::conversion;
  const QTemporaryDir scratch;
  const QString copy = scratch.filePath(QStringLiteral("aurora"));
  const std::filesystem::path folder = PathFromText(copy);
  if (!CopyCharacter(character, copy)) {
    std::fputs("quindral_screenshots: cannot prepare the restore\n", stderr);
    return false;
  }
  if (!Converted(conversion::RunConversion(folder)) || !Converted(conversion::RunConversion(folder, {.force = true}))) {
    return false;
  }
  const auto history = conversion::ReadBackupHistory(folder);
  if (!history) return false;
  FrmRestore dialog(history.value(), MachineMessageBoxes(), &window);
  dialog.show();
  return Save(dialog, output, "restore.png");
}

}  // namespace

int main(int argc, char* argv[]) {  // NOLINT(bugprone-exception-escape): an exception ends a helper loudly
  QApplication application(argc, argv);
  InstallTranslations(SystemWindowLanguage());  // the system's language, as the program's
  // The arguments as Qt reads them, whole in any script on Windows too.
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 2 || arguments.size() > 3) {
    std::fputs("usage: quindral_screenshots OUTPUT_FOLDER [CHARACTER_FOLDER]\n", stderr);
    return 2;
  }
  const QDir output(arguments[1]);
  const QString character = QDir::cleanPath(arguments.size() == 3 ? QDir::current().absoluteFilePath(arguments[2])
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
  namespace words = quindral::words;
  const std::filesystem::path folder = PathFromText(character);
  std::vector<conversion::FileReport> report;
  std::string checked;
  if (const auto preview = conversion::PreviewConversion(folder)) {
    for (const conversion::FilePreview& file : preview.value())
      report.push_back({file.path, file.changedLines, file.keptLines});
    checked = "\n" + words::ConversionCheckDetails(WordsLanguage(), conversion::CheckPreview(folder, preview.value()));
  }
  const auto message = BuildMessageBox(
      &window, PlainMessage(QString::fromStdString(words::CompletionMessage(WordsLanguage(), folder)),
                            QString::fromStdString(words::ChangeReport(WordsLanguage(), report) + checked)));
  message->show();
  saved = Save(*message, output, "message.png") && saved;
  message->close();

  const auto question =
      BuildMessageBox(&window, YesNoQuestion(QString::fromStdString(words::AlreadyConvertedQuestion(WordsLanguage()))));
  question->show();
  saved = Save(*question, output, "question.png") && saved;
  question->close();

  if (auto preview = conversion::PreviewConversion(folder)) {
    FrmPreview dialog(std::move(preview.value()), &window);
    dialog.show();
    saved = Save(dialog, output, "preview.png") && saved;
    // The animation file with its changes of blanks shown.
    dialog.findChild<QCheckBox*>(QStringLiteral("chkOcultarEspacos"))->setChecked(false);
    dialog.findChild<QListWidget*>(QStringLiteral("lstArquivos"))->setCurrentRow(1);
    saved = Save(dialog, output, "preview-blanks.png") && saved;
  }
  if (const auto findings = conversion::CheckFolder(folder)) {
    FrmCheck dialog(folder, findings.value(), conversion::MachineFileSystem(), &window);
    dialog.show();
    saved = Save(dialog, output, "check.png") && saved;
  }
  const auto chooser =
      BuildFolderDialog(&window, texts::Text(texts::kChooseCollection), QFileInfo(character).absolutePath());
  chooser->show();
  WaitForDialogFolders(*chooser);
  saved = Save(*chooser, output, "folder.png") && saved;
  chooser->close();
  saved = SaveRestore(window, character, output) && saved;
  saved = SaveCollection(window, character, output) && saved;
  return saved ? 0 : 1;
}
