// The main window: its controls, the folder it converts (picked or dropped),
// the status line, a conversion on a worker with its question and message box,
// the preview, a collection, volumes, the keyboard, the About entry and "Sair".
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileSystemModel>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMimeDatabase>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

#include "conversion/run/conversion_run.hpp"
#include "conversion/run/journal.hpp"
#include "held_file_system.hpp"
#include "recording_seams.hpp"
#include "ui/eliding_label.hpp"
#include "ui/frm_quindral.hpp"
#include "ui/path_texts.hpp"
#include "ui/resources.hpp"

using quindral::ui::FrmQuindral;
using quindral::ui::MainWindowSeams;
using quindral::ui::Volume;
using quindral::ui::testing::HeldFileSystem;
using quindral::ui::testing::RecordingFolderChooser;
using quindral::ui::testing::RecordingMessageBoxes;
using quindral::ui::testing::RecordingUrlOpener;
using quindral::ui::testing::ReleaseOnExit;

namespace {

const QByteArray kCommandFile = "[Command]\r\nname = \"QCF_x\"\r\ncommand = ~D, DF, F, x\r\n";

// A character of one file per kind: the conversion adds the version line to the
// definition, leaves the animation as it is, and changes two state lines and one command line.
const QByteArray kDefinitionFile = "[Info]\r\nname = \"Hero\"\r\n";
const QByteArray kAnimationFile = "[Begin Action 0]\r\n0,0, 0,0, 10\r\n";
const QByteArray kStateFile =
    "[Statedef 200]\r\ntype = S\r\n\r\n[State 200, 1]\r\ntype = MakeExplod\r\ntrigger1 = Time => 5\r\n";
const QByteArray kVersionLine = "mugenversion = 7, 31, 2000  ; Convertido pelo Quindral 2.0";

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteCharacter(const QString& folder) {
  WriteFile(folder + QStringLiteral("/hero.def"), kDefinitionFile);
  WriteFile(folder + QStringLiteral("/hero.air"), kAnimationFile);
  WriteFile(folder + QStringLiteral("/hero.cns"), kStateFile);
  WriteFile(folder + QStringLiteral("/hero.cmd"), kCommandFile);
}

// Every file below `folder` (Backup included), by its path relative to it, with its bytes.
QMap<QString, QByteArray> ReadTree(const QString& folder) {
  QMap<QString, QByteArray> tree;
  QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    tree.insert(QDir(folder).relativeFilePath(path), ReadFile(path));
  }
  return tree;
}

// A path as the window shows it: with the platform's separator.
QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The window's FolderPath of `folder`: shown, followed by one separator.
QString ShownFolderPath(const QString& folder) { return Shown(folder) + QDir::separator(); }

QString CompletionText(const QString& folder) {
  return QString::fromUtf8("Seu Personagem ja foi convertido para o Novo Mugen\r\n\n\r"
                           "Tem copias de Segurança no diretorio:\n\r") +
         Shown(folder + QStringLiteral("/Backup"));
}

// A caption as it is shown: the "&" that marks a mnemonic is not.
QString Visible(const QString& caption) {
  QString shown = caption;
  return shown.remove(QLatin1Char('&'));
}

template <typename T>
T* Named(QObject* root, const char* name) {
  return root->findChild<T*>(QString::fromLatin1(name));
}

// Clicks `widget` through its window, as the windowing system delivers a user's
// click: a window blocked by a modal one does not get it.
void ClickAsUser(QWidget* widget) {
  QWidget* window = widget->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
}

// Runs `answer` on the next message box that opens modally, once the event loop turns;
// gives up when `context` is destroyed.
void WhenABoxOpens(QObject* context, const std::function<void(QMessageBox&)>& answer) {
  QTimer::singleShot(0, context, [context, answer] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      answer(*box);
    } else {
      WhenABoxOpens(context, answer);
    }
  });
}

// Runs `answer` on the next modal window named `name`, once the event loop turns;
// gives up when `context` is destroyed.
void WhenAWindowOpens(QObject* context, const QString& name, const std::function<void(QWidget&)>& answer) {
  QTimer::singleShot(0, context, [context, name, answer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->objectName() == name) {
      answer(*modal);
    } else {
      WhenAWindowOpens(context, name, answer);
    }
  });
}

// The texts of a table's cells, row by row, the columns joined by "|".
QStringList TableRows(const QTableWidget& table) {
  QStringList rows;
  for (int row = 0; row < table.rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column) {
      cells << (table.item(row, column) ? table.item(row, column)->text() : QString());
    }
    rows << cells.join(QLatin1Char('|'));
  }
  return rows;
}

// File names and their bytes.
using FileMap = QMap<QString, QByteArray>;

std::filesystem::path Native(const QString& path) { return quindral::ui::PathFromText(path); }

QString StatusOf(QWidget& window) { return Named<QLabel>(&window, "lblStatus")->text(); }

// The tool tip `widget` shows when the pointer rests on its middle; empty when none.
QString TipOf(QWidget& widget) {
  QToolTip::hideText();  // a tip shown before fades out first
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QStringLiteral("(a tip that does not go)");
  const QPoint middle = widget.rect().center();
  QHelpEvent rest(QEvent::ToolTip, middle, widget.mapToGlobal(middle));
  QApplication::sendEvent(&widget, &rest);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Counts the paint events of a widget.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint;
    return false;
  }
};

// A file system whose reads of one file fail, as a damaged disk does.
class UnreadableFile : public quindral::conversion::LocalFileSystem {
 public:
  explicit UnreadableFile(std::filesystem::path file) : file_(std::move(file)) {}

  std::unique_ptr<std::istream> OpenForReading(const std::filesystem::path& path, std::error_code& error) override {
    if (path.lexically_normal() != file_.lexically_normal()) return LocalFileSystem::OpenForReading(path, error);
    error = std::make_error_code(std::errc::io_error);
    return nullptr;
  }

 private:
  std::filesystem::path file_;
};

// Points Dir1 at `folder` the way a click on it does.
void PickFolder(FrmQuindral& window, const QString& folder) {
  auto* tree = Named<QTreeView>(&window, "Dir1");
  auto* model = qobject_cast<QFileSystemModel*>(tree->model());
  tree->setCurrentIndex(model->index(folder));
}

// Chooses a volume in Drive1 the way a user's choice reaches the window.
void ChooseVolume(FrmQuindral& window, const QString& root) {
  auto* drive = Named<QComboBox>(&window, "Drive1");
  const int index = drive->findData(root);
  QVERIFY2(index >= 0, qPrintable(root));
  drive->setCurrentIndex(index);
  emit drive->activated(index);
}

}  // namespace

class FrmQuindralTest : public QObject {
  Q_OBJECT

 private:
  RecordingMessageBoxes boxes_;
  RecordingUrlOpener urls_;
  QTemporaryDir scratch_;

  std::unique_ptr<FrmQuindral> OpenWindow(const QString& folder, quindral::ui::VolumeLister volumes = {}) {
    auto window = std::make_unique<FrmQuindral>(folder, MainWindowSeams{&boxes_, &urls_, std::move(volumes)});
    window->show();
    return window;
  }

  QString MakeFolder(const QString& relative) {
    const QString path = scratch_.filePath(relative);
    QDir().mkpath(path);
    return path;
  }

 private slots:
  void initTestCase() { QVERIFY(quindral::ui::InstallQtTranslations()); }

  void init() {
    boxes_ = RecordingMessageBoxes();
    urls_ = RecordingUrlOpener();
  }

  void controlsHaveTheirNamesCaptionsAndPlaces() {
    FrmQuindral window(scratch_.path(), MainWindowSeams{&boxes_, &urls_, {}});
    QCOMPARE(window.objectName(), QStringLiteral("frmQuindral"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Quindral "));
    QCOMPARE(window.centralWidget()->size(), QSize(401, 168));
    QVERIFY(!(window.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
    QCOMPARE(window.minimumSize(), window.maximumSize());

    struct Control {
      const char* name;
      QString caption;
      QRect place;
    };
    const Control controls[] = {
        {"cmdConvertir", QStringLiteral("Converter"), QRect(16, 8, 97, 49)},
        {"cmdSair", QStringLiteral("Sair"), QRect(16, 72, 97, 49)},
        {"Drive1", {}, QRect(128, 8, 257, 21)},
        {"Dir1", {}, QRect(128, 40, 257, 111)},
    };
    for (const Control& control : controls) {
      auto* widget = Named<QWidget>(&window, control.name);
      QVERIFY2(widget, control.name);
      QCOMPARE(widget->parentWidget(), window.centralWidget());
      QCOMPARE(widget->geometry(), control.place);
      if (auto* button = qobject_cast<QPushButton*>(widget)) QCOMPARE(Visible(button->text()), control.caption);
    }
    auto* about = Named<QAction>(&window, "mnuAbout");
    QVERIFY(about);
    QCOMPARE(Visible(about->text()), QStringLiteral("Sobre o Quindral"));
    QVERIFY(!about->menu());
    QVERIFY(window.menuBar()->actions().contains(about));
  }

  void startFolderSetsFolderPath() {
    const QString start = MakeFolder(QStringLiteral("start"));
    const auto window = OpenWindow(start);
    QCOMPARE(window->FolderPath(), ShownFolderPath(start));
    auto* tree = Named<QTreeView>(window.get(), "Dir1");
    QCOMPARE(qobject_cast<QFileSystemModel*>(tree->model())->filePath(tree->currentIndex()), start);
  }

  void changingTheFolderUpdatesFolderPath() {
    const QString start = MakeFolder(QStringLiteral("walk"));
    const QString below = MakeFolder(QStringLiteral("walk/hero"));
    const auto window = OpenWindow(start);

    PickFolder(*window, below);
    QCOMPARE(window->FolderPath(), ShownFolderPath(below));
    PickFolder(*window, QDir::rootPath());
    QCOMPARE(window->FolderPath(), ShownFolderPath(QDir::rootPath()));  // "//": the root keeps its separator, gains one
    PickFolder(*window, start);
    QCOMPARE(window->FolderPath(), ShownFolderPath(start));
  }

  void converterConvertsTheShownFolderAndShowsTheMessage() {
    const QString start = MakeFolder(QStringLiteral("program"));
    const QString hero = MakeFolder(QStringLiteral("program/hero"));
    WriteFile(hero + QStringLiteral("/hero.cmd"), kCommandFile);
    const auto window = OpenWindow(start);
    PickFolder(*window, hero);

    auto* convert = Named<QPushButton>(window.get(), "cmdConvertir");
    bool enabledWhileOpen = true;
    boxes_.whileOpen = [&] {
      enabledWhileOpen = window->isEnabled();
      boxes_.whileOpen = nullptr;
      ClickAsUser(convert);  // a disabled window starts no second run
    };
    ClickAsUser(convert);

    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    const auto& shown = boxes_.shown.front();
    QCOMPARE(shown.owner, window.get());
    QCOMPARE(shown.request.text, CompletionText(hero));
    QCOMPARE(shown.request.caption, QStringLiteral("Quindral"));
    QCOMPARE(shown.request.icon, QMessageBox::NoIcon);
    QCOMPARE(shown.request.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!enabledWhileOpen);
    QVERIFY(window->isEnabled());
    QCOMPARE(ReadFile(hero + QStringLiteral("/Backup/hero.cmd")), kCommandFile);
    QVERIFY(!QFileInfo::exists(start + QStringLiteral("/Backup")));
  }

  void theRealBoxHasOkOnlyAndTakesInputWhileTheWindowIsDisabled() {
    const QString hero = MakeFolder(QStringLiteral("real/hero"));
    WriteFile(hero + QStringLiteral("/hero.cmd"), kCommandFile);
    FrmQuindral window(hero, MainWindowSeams{nullptr, &urls_, {}});  // the machine's own message boxes
    window.show();

    struct Seen {
      bool found = false;
      QString caption, text;
      QMessageBox::Icon icon = QMessageBox::Information;
      int buttonCount = 0;  // the buttons that answer the box, its details button left out
      QMessageBox::StandardButtons buttons;
      bool windowEnabled = true;
      bool closedByOk = false;
      QString details;
      QString detailsButton;
    } seen;
    WhenABoxOpens(&window, [&](QMessageBox& box) {
      int answers = 0;
      QString detailsButton;
      for (QAbstractButton* button : box.buttons()) {
        answers += box.buttonRole(button) != QMessageBox::ActionRole;
        if (box.buttonRole(button) == QMessageBox::ActionRole) detailsButton = button->text();
      }
      seen = {true, box.windowTitle(), box.text(), box.icon(), answers, box.standardButtons(),
              window.isEnabled(), false, box.detailedText(), detailsButton};
      if (QAbstractButton* ok = box.button(QMessageBox::Ok)) QTest::mouseClick(ok, Qt::LeftButton);
      seen.closedByOk = !box.isVisible();
      if (box.isVisible()) box.done(QMessageBox::Cancel);
    });
    QTest::mouseClick(Named<QPushButton>(&window, "cmdConvertir"), Qt::LeftButton);

    QTRY_VERIFY(seen.found);
    QCOMPARE(seen.caption, QStringLiteral("Quindral"));
    QCOMPARE(seen.text, CompletionText(hero));
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttonCount, 1);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.details, QString::fromUtf8("hero.cmd: 1 linha alterada\n\nverificação: 0 erros, 0 avisos"));
    QCOMPARE(seen.detailsButton, QStringLiteral("Mostrar detalhes..."));  // Qt's own words in Portuguese too
    QVERIFY(!seen.windowEnabled);
    QVERIFY(seen.closedByOk);
    QVERIFY(window.isEnabled());
  }

  void aFreshCharacterConvertsWithoutAQuestionAndTheBoxDetailsTheChangesPerFile() {
    const QString hero = MakeFolder(QStringLiteral("report/hero"));
    WriteCharacter(hero);
    const auto window = OpenWindow(hero);

    QTest::mouseClick(Named<QPushButton>(window.get(), "cmdConvertir"), Qt::LeftButton);

    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    const auto& shown = boxes_.shown.front();
    QVERIFY(!shown.asked);
    QCOMPARE(shown.request.text, CompletionText(hero));
    QCOMPARE(shown.request.details, QString::fromUtf8("hero.def: 1 linha alterada\n"
                                                      "hero.air: 0 linhas alteradas\n"
                                                      "hero.cns: 2 linhas alteradas\n"
                                                      "hero.cmd: 1 linha alterada\n"
                                                      "\n"
                                                      "verificação: 0 erros, 0 avisos"));
    QCOMPARE(shown.request.icon, QMessageBox::NoIcon);
    QCOMPARE(shown.request.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(ReadFile(hero + QStringLiteral("/Backup/hero.cns")), kStateFile);
  }

  void aConvertedCharacterIsConvertedAgainOnlyAfterSim() {
    const QString hero = MakeFolder(QStringLiteral("twice/hero"));
    WriteCharacter(hero);
    const auto window = OpenWindow(hero);
    auto* convert = Named<QPushButton>(window.get(), "cmdConvertir");
    ClickAsUser(convert);
    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    const QMap<QString, QByteArray> converted = ReadTree(hero);
    QVERIFY(converted.value(QStringLiteral("hero.def")).contains(kVersionLine));

    // Não: the question is asked before anything is done, and nothing is done.
    bool enabledWhileAsked = true;
    boxes_.whileOpen = [&] {
      enabledWhileAsked = window->isEnabled();
      boxes_.whileOpen = nullptr;
      ClickAsUser(convert);  // a disabled window asks no second question
    };
    boxes_.answer = false;
    ClickAsUser(convert);

    QCOMPARE(boxes_.shown.size(), size_t{2});
    const auto& question = boxes_.shown.back();
    QVERIFY(question.asked);
    QCOMPARE(question.owner, window.get());
    QCOMPARE(question.request.caption, QStringLiteral("Quindral"));
    QCOMPARE(question.request.text, QString::fromUtf8("Este personagem já foi convertido. Converter de novo?"));
    QCOMPARE(question.request.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.request.buttonTexts.value(QMessageBox::Yes), QStringLiteral("Sim"));
    QCOMPARE(question.request.buttonTexts.value(QMessageBox::No), QString::fromUtf8("Não"));
    QCOMPARE(question.request.defaultButton, QMessageBox::No);
    QVERIFY(!enabledWhileAsked);
    QVERIFY(window->isEnabled());
    QCOMPARE(ReadTree(hero), converted);

    // Sim: converted as usual, a second time.
    boxes_.answer = true;
    ClickAsUser(convert);

    QTRY_COMPARE(boxes_.shown.size(), size_t{4});
    QVERIFY(boxes_.shown[2].asked);
    QVERIFY(!boxes_.shown[3].asked);
    QCOMPARE(boxes_.shown[3].request.text, CompletionText(hero));
    QVERIFY(boxes_.shown[3].request.details.startsWith(QStringLiteral("hero.def: 2 linhas alteradas\n")));  // the new version line; the old one loses its blanks before ";"
    QCOMPARE(ReadFile(hero + QStringLiteral("/hero.def")).count("mugenversion"), 2);  // a second version line
    QVERIFY(window->isEnabled());
  }

  void aCharacterInTheNewerSyntaxIsConvertedOnlyAfterSim() {
    const QString hero = MakeFolder(QStringLiteral("newer/hero"));
    WriteCharacter(hero);
    WriteFile(hero + QStringLiteral("/hero.def"), "[Info]\r\nname = \"Hero\"\r\nmugenversion =  11,29,2000 ; new\r\n");
    const QMap<QString, QByteArray> before = ReadTree(hero);
    const auto window = OpenWindow(hero);
    auto* convert = Named<QPushButton>(window.get(), "cmdConvertir");

    // Não: asked before anything is done, and nothing is done.
    boxes_.answer = false;
    ClickAsUser(convert);
    QCOMPARE(boxes_.shown.size(), size_t{1});
    const auto& question = boxes_.shown.front();
    QVERIFY(question.asked);
    QCOMPARE(question.request.caption, QStringLiteral("Quindral"));
    QCOMPARE(question.request.text,
             QString::fromUtf8("Este personagem já usa a sintaxe nova (mugenversion = 11,29,2000). Converter assim mesmo?"));
    QCOMPARE(question.request.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.request.buttonTexts.value(QMessageBox::Yes), QStringLiteral("Sim"));
    QCOMPARE(question.request.buttonTexts.value(QMessageBox::No), QString::fromUtf8("Não"));
    QCOMPARE(question.request.defaultButton, QMessageBox::No);
    QVERIFY(window->isEnabled());
    QCOMPARE(ReadTree(hero), before);

    // Sim: converted as usual.
    boxes_.answer = true;
    ClickAsUser(convert);
    QTRY_COMPARE(boxes_.shown.size(), size_t{3});
    QVERIFY(boxes_.shown[1].asked);
    QCOMPARE(boxes_.shown[2].request.text, CompletionText(hero));
    QVERIFY(ReadFile(hero + QStringLiteral("/hero.def")).contains(kVersionLine));
  }

  // A line the rules keep as written is listed in the preview, marked for the user to check.
  void aPreviewMarksTheLinesKeptAsWritten() {
    const QString hero = MakeFolder(QStringLiteral("preview-kept/hero"));
    WriteFile(hero + QStringLiteral("/hero.cmd"), "[Command]\r\ntrigger1 = !Ctrl\r\nx => 1\r\n");
    const auto window = OpenWindow(hero);
    QStringList rows;
    QString tip;
    WhenAWindowOpens(window.get(), QStringLiteral("frmPrevia"), [&](QWidget& dialog) {
      auto* table = Named<QTableWidget>(&dialog, "tblMudancas");
      rows = TableRows(*table);
      tip = table->item(table->rowCount() - 1, 2)->toolTip();
      QTest::keyClick(Named<QListWidget>(&dialog, "lstArquivos"), Qt::Key_Escape);
    });
    Named<QAction>(window.get(), "mnuPrevia")->trigger();
    QTRY_VERIFY(!rows.isEmpty());
    QCOMPARE(rows, (QStringList{QStringLiteral("1|1|[Command]"), QStringLiteral("2|2|trigger1 = !Ctrl"),
                                QStringLiteral("3||x => 1"), QStringLiteral("|3|x >= 1"),
                                QString::fromUtf8("Linhas mantidas como estavam: as regras não as entenderam; "
                                                  "confira à mão||"),
                                QStringLiteral("|2|trigger1 = !Ctrl")}));
    QVERIFY(tip.startsWith(QString::fromUtf8("Mantida como estava")));
  }

  // Restaurar…: the generations, newest first; the one chosen comes back after Sim, and the run is reported.
  void aChosenGenerationIsRestoredAfterSim() {
    const QString hero = MakeFolder(QStringLiteral("restore/hero"));
    WriteCharacter(hero);
    const QMap<QString, QByteArray> original = ReadTree(hero);
    const std::filesystem::path folder = Native(hero);
    QVERIFY(quindral::conversion::RunConversion(folder).converted());
    QVERIFY(quindral::conversion::RunConversion(folder, {.force = true}).converted());
    const auto window = OpenWindow(hero);

    QStringList rows;
    WhenAWindowOpens(window.get(), QStringLiteral("frmRestaurar"), [&](QWidget& dialog) {
      auto* list = Named<QListWidget>(&dialog, "lstGeracoes");
      for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
      QVERIFY(!Named<QPushButton>(&dialog, "cmdRestaurar")->isEnabled());
      list->setCurrentRow(1);  // the older conversion: back to the original files
      QTest::mouseClick(Named<QPushButton>(&dialog, "cmdRestaurar"), Qt::LeftButton);
    });
    boxes_.answer = true;
    Named<QAction>(window.get(), "mnuRestaurar")->trigger();
    QTRY_COMPARE(boxes_.shown.size(), size_t{2});
    QCOMPARE(rows.size(), 3);
    QVERIFY2(rows[0] != rows[1] && rows[0].startsWith(QString::fromUtf8("Conversão de ")), qPrintable(rows.join('\n')));
    QCOMPARE(rows[2], QString::fromUtf8("Original (antes da primeira conversão)"));
    QVERIFY(boxes_.shown[0].asked);
    QCOMPARE(boxes_.shown[0].request.defaultButton, QMessageBox::No);
    QVERIFY2(boxes_.shown[1].request.text.startsWith(QStringLiteral("4 arquivos restaurados.")),
             qPrintable(boxes_.shown[1].request.text));
    QTRY_VERIFY(window->isEnabled());
    QMap<QString, QByteArray> now;
    const QMap<QString, QByteArray> tree = ReadTree(hero);
    for (auto it = tree.begin(); it != tree.end(); ++it) {
      if (!it.key().startsWith(QStringLiteral("Backup/"))) now.insert(it.key(), it.value());
    }
    QCOMPARE(now, original);
  }

  // "Não" to the question goes back to the list, still open; "Original" then puts back the files of before
  // the first conversion.
  void naoGoesBackToTheListAndTheOriginalComesBackAfterSim() {
    const QString hero = MakeFolder(QStringLiteral("restore-original/hero"));
    WriteCharacter(hero);
    const QMap<QString, QByteArray> original = ReadTree(hero);
    const std::filesystem::path folder = Native(hero);
    QVERIFY(quindral::conversion::RunConversion(folder).converted());
    QVERIFY(quindral::conversion::RunConversion(folder, {.force = true}).converted());
    const auto window = OpenWindow(hero);

    bool openAfterNao = false;
    WhenAWindowOpens(window.get(), QStringLiteral("frmRestaurar"), [&](QWidget& dialog) {
      auto* list = Named<QListWidget>(&dialog, "lstGeracoes");
      list->setCurrentRow(0);
      QTest::mouseClick(Named<QPushButton>(&dialog, "cmdRestaurar"), Qt::LeftButton);  // "Não"
      openAfterNao = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
      list->setCurrentRow(list->count() - 1);
      boxes_.answer = true;
      QTest::mouseClick(Named<QPushButton>(&dialog, "cmdRestaurar"), Qt::LeftButton);
    });
    Named<QAction>(window.get(), "mnuRestaurar")->trigger();
    QTRY_COMPARE(boxes_.shown.size(), size_t{3});
    QVERIFY(openAfterNao);
    QVERIFY(boxes_.shown[0].asked && boxes_.shown[1].asked);
    QVERIFY2(boxes_.shown[1].request.text.contains(QString::fromUtf8("antes da primeira conversão")),
             qPrintable(boxes_.shown[1].request.text));
    QVERIFY2(boxes_.shown[2].request.text.startsWith(QStringLiteral("4 arquivos restaurados.")),
             qPrintable(boxes_.shown[2].request.text));
    QTRY_VERIFY(window->isEnabled());
    QMap<QString, QByteArray> now;
    const QMap<QString, QByteArray> tree = ReadTree(hero);
    for (auto it = tree.begin(); it != tree.end(); ++it) {
      if (!it.key().startsWith(QStringLiteral("Backup/"))) now.insert(it.key(), it.value());
    }
    QCOMPARE(now, original);
  }

  // Names in Japanese and Portuguese, in the folder and in the files, are shown as they are wherever
  // the window names them: the folder, the completion message, the generations and the restored files.
  void namesInAnyScriptAreShownAsTheyAre() {
    const QString hero = MakeFolder(QString::fromUtf8("nomes/ハヤテ"));
    WriteFile(hero + QString::fromUtf8("/ハヤテ.def"), kDefinitionFile);
    WriteFile(hero + QString::fromUtf8("/ação.cns"), kStateFile);
    const QMap<QString, QByteArray> original = ReadTree(hero);
    const auto window = OpenWindow(hero);
    QCOMPARE(window->FolderPath(), ShownFolderPath(hero));

    QTest::mouseClick(Named<QPushButton>(window.get(), "cmdConvertir"), Qt::LeftButton);
    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    QCOMPARE(boxes_.shown[0].request.text, CompletionText(hero));
    QCOMPARE(boxes_.shown[0].request.details,
             QString::fromUtf8("ハヤテ.def: 1 linha alterada\nação.cns: 2 linhas alteradas\n\nverificação: 0 erros, 0 avisos"));
    QTRY_VERIFY(window->isEnabled());

    QStringList rows;
    WhenAWindowOpens(window.get(), QStringLiteral("frmRestaurar"), [&](QWidget& dialog) {
      auto* list = Named<QListWidget>(&dialog, "lstGeracoes");
      for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
      list->setCurrentRow(0);
      QTest::mouseClick(Named<QPushButton>(&dialog, "cmdRestaurar"), Qt::LeftButton);
    });
    boxes_.answer = true;
    Named<QAction>(window.get(), "mnuRestaurar")->trigger();
    QTRY_COMPARE(boxes_.shown.size(), size_t{3});
    QCOMPARE(rows.size(), 2);  // and the original
    QVERIFY2(rows[0].startsWith(QString::fromUtf8("Conversão de ")) &&
                 rows[0].endsWith(QString::fromUtf8(": ação.cns, ハヤテ.def")),
             qPrintable(rows[0]));
    const auto& restored = boxes_.shown[2].request;
    const QString kept = Shown(hero + QStringLiteral("/Backup/"));
    QVERIFY2(restored.text.startsWith(QString::fromUtf8("2 arquivos restaurados. Os arquivos substituídos estão em:\n") +
                                      kept),
             qPrintable(restored.text));
    QVERIFY2(restored.text.endsWith(QString::fromUtf8(" restauração")), qPrintable(restored.text));
    QCOMPARE(restored.details, QString::fromUtf8("ação.cns\nハヤテ.def"));
    QTRY_VERIFY(window->isEnabled());
    QMap<QString, QByteArray> now = ReadTree(hero);
    for (const QString& name : now.keys()) {
      if (name.startsWith(QStringLiteral("Backup/"))) now.remove(name);
    }
    QCOMPARE(now, original);
  }

  // A folder left in the middle of a conversion is put back as it was when the window opens on it, and says so.
  void aFolderLeftMidConversionIsRecoveredWhenChosen() {
    const QString hero = MakeFolder(QStringLiteral("interrupted/hero"));
    WriteCharacter(hero);
    const QMap<QString, QByteArray> before = ReadTree(hero);
    QDir(hero).mkpath(QStringLiteral("Backup/0001 2026-01-01 00-00-00 convers\u00e3o"));
    WriteFile(hero + QStringLiteral("/Backup/0001 2026-01-01 00-00-00 convers\u00e3o/hero.cmd"), "half a copy");
    WriteFile(hero + QStringLiteral("/.hero.cmd.quindral-tmp"), "half a conversion");
    const quindral::conversion::Journal journal{quindral::conversion::Journal::Phase::Writing, "0001 2026-01-01 00-00-00 convers\xc3\xa3o",
                                      true, {}, {}, {}, {}};
    WriteFile(hero + QStringLiteral("/Backup/.quindral-journal"), QByteArray::fromStdString(quindral::conversion::JournalText(journal)));
    const auto window = OpenWindow(hero);
    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    QCOMPARE(boxes_.shown.front().request.text,
             QString::fromUtf8("Uma convers\u00e3o desta pasta foi interrompida e agora foi desfeita: os arquivos est\u00e3o como antes dela."));
    QMap<QString, QByteArray> now = ReadTree(hero);
    now.remove(QStringLiteral("Backup/.quindral-lock"));
    QCOMPARE(now, before);
  }

  void aFailingCheckIsShownLikeAFailingRunAndConvertsNothing() {
    const QString hero = MakeFolder(QStringLiteral("unchecked/hero"));
    WriteCharacter(hero);
    const QMap<QString, QByteArray> before = ReadTree(hero);
    UnreadableFile files(Native(hero + QStringLiteral("/hero.def")));
    FrmQuindral window(hero, MainWindowSeams{&boxes_, &urls_, {}, &files});
    window.show();
    bool enabledWhileOpen = true;
    boxes_.whileOpen = [&] { enabledWhileOpen = window.isEnabled(); };

    QTest::mouseClick(Named<QPushButton>(&window, "cmdConvertir"), Qt::LeftButton);

    QCOMPARE(boxes_.shown.size(), size_t{1});
    const auto& failure = boxes_.shown.front();
    QVERIFY(!failure.asked);
    QVERIFY2(failure.request.text.startsWith(QString::fromUtf8("A conversão foi interrompida.\n\n")),
             qPrintable(failure.request.text));
    QVERIFY2(failure.request.text.contains(Shown(hero + QStringLiteral("/hero.def"))), qPrintable(failure.request.text));
    QCOMPARE(failure.request.caption, QStringLiteral("Quindral"));
    QCOMPARE(failure.request.icon, QMessageBox::Warning);
    QCOMPARE(failure.request.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!enabledWhileOpen);
    QVERIFY(window.isEnabled());
    QCOMPARE(ReadTree(hero), before);
    QVERIFY(!QFileInfo::exists(hero + QStringLiteral("/Backup")));  // checked before the run began
  }

  void theRealQuestionAnswersNaoByDefaultAndSimWhenClicked() {
    const QString hero = MakeFolder(QStringLiteral("realquestion/hero"));
    WriteFile(hero + QStringLiteral("/hero.def"), "[Info]\r\n" + kVersionLine + "\r\nname = \"Hero\"\r\n");
    const QMap<QString, QByteArray> before = ReadTree(hero);
    FrmQuindral window(hero, MainWindowSeams{nullptr, &urls_, {}});  // the machine's own message boxes
    window.show();
    auto* convert = Named<QPushButton>(&window, "cmdConvertir");

    struct Seen {
      QString caption, text, yes, no;
      QMessageBox::Icon icon = QMessageBox::NoIcon;
      QMessageBox::StandardButtons buttons;
      bool noIsDefault = false;
      bool windowEnabled = true;
      bool anotherBox = false;
    } seen;
    {
      QObject round;  // stops waiting for boxes once the click is handled
      WhenABoxOpens(&round, [&](QMessageBox& box) {
        seen.caption = box.windowTitle();
        seen.text = box.text();
        seen.icon = box.icon();
        seen.buttons = box.standardButtons();
        if (box.button(QMessageBox::Yes)) seen.yes = box.button(QMessageBox::Yes)->text();
        if (box.button(QMessageBox::No)) seen.no = box.button(QMessageBox::No)->text();
        seen.noIsDefault = box.button(QMessageBox::No) && box.defaultButton() == box.button(QMessageBox::No);
        seen.windowEnabled = window.isEnabled();
        WhenABoxOpens(&round, [&](QMessageBox& next) {
          seen.anotherBox = true;
          next.done(QMessageBox::Ok);
        });
        QTest::keyClick(&box, Qt::Key_Return);  // the default answer
        if (box.isVisible()) box.done(QMessageBox::No);
      });
      QTest::mouseClick(convert, Qt::LeftButton);
    }

    QCOMPARE(seen.caption, QStringLiteral("Quindral"));
    QCOMPARE(seen.text, QString::fromUtf8("Este personagem já foi convertido. Converter de novo?"));
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(seen.yes, QStringLiteral("Sim"));
    QCOMPARE(seen.no, QString::fromUtf8("Não"));
    QVERIFY(seen.noIsDefault);
    QCOMPARE(seen.icon, QMessageBox::Question);
    QVERIFY(!seen.windowEnabled);
    QVERIFY(!seen.anotherBox);
    QVERIFY(window.isEnabled());
    QCOMPARE(ReadTree(hero), before);

    QString completion;
    {
      QObject round;
      WhenABoxOpens(&round, [&](QMessageBox& question) {
        WhenABoxOpens(&round, [&](QMessageBox& done) {
          completion = done.text();
          done.done(QMessageBox::Ok);
        });
        QTest::mouseClick(question.button(QMessageBox::Yes), Qt::LeftButton);
        if (question.isVisible()) question.done(QMessageBox::No);
      });
      QTest::mouseClick(convert, Qt::LeftButton);
      QTRY_VERIFY(!completion.isEmpty());  // the run ends on a worker, after the click
    }

    QCOMPARE(completion, CompletionText(hero));
    QCOMPARE(ReadFile(hero + QStringLiteral("/Backup/hero.def")), before.value(QStringLiteral("hero.def")));
    QVERIFY(window.isEnabled());
  }

  void aFailingRunShowsTheErrorAndLeavesTheWindowEnabled() {
    const QString hero = MakeFolder(QStringLiteral("failing/hero"));
    WriteFile(hero + QStringLiteral("/hero.cmd"), kCommandFile);
    WriteFile(hero + QStringLiteral("/Backup"), "not a folder");
    const auto window = OpenWindow(hero);
    auto* convert = Named<QPushButton>(window.get(), "cmdConvertir");
    bool enabledWhileOpen = true;
    boxes_.whileOpen = [&] { enabledWhileOpen = window->isEnabled(); };

    QTest::mouseClick(convert, Qt::LeftButton);

    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    const auto& failure = boxes_.shown.front().request;
    QVERIFY2(failure.text.contains(Shown(hero + QStringLiteral("/Backup"))), qPrintable(failure.text));
    QVERIFY(!failure.text.contains(QStringLiteral("Seu Personagem")));
    QCOMPARE(failure.caption, QStringLiteral("Quindral"));
    QCOMPARE(failure.icon, QMessageBox::Warning);
    QCOMPARE(failure.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!enabledWhileOpen);
    QVERIFY(window->isEnabled());
    QCOMPARE(ReadFile(hero + QStringLiteral("/hero.cmd")), kCommandFile);

    // The program goes on: once the obstacle is gone the same window converts.
    QVERIFY(QFile::remove(hero + QStringLiteral("/Backup")));
    QTest::mouseClick(convert, Qt::LeftButton);
    QTRY_COMPARE(boxes_.shown.size(), size_t{2});
    QCOMPARE(boxes_.shown.back().request.text, CompletionText(hero));
  }

  // The tree names and draws the entries of a folder without opening its files: on Windows a file
  // held open cannot be replaced, and the tree refreshes while a conversion writes beside it.
  void theFolderTreeOpensNoFile() {
    const QString hero = MakeFolder(QStringLiteral("tree/hero"));
    const QString file = hero + QStringLiteral("/hero.cns");
    WriteFile(file, "%PDF-1.4\n");  // a content Qt would read to name the file's type
    QCOMPARE(QMimeDatabase().mimeTypeForFile(file).name(), QStringLiteral("application/pdf"));
    const auto window = OpenWindow(hero);
    const QAbstractFileIconProvider* icons =
        qobject_cast<QFileSystemModel*>(Named<QTreeView>(window.get(), "Dir1")->model())->iconProvider();
    QVERIFY(icons->type(QFileInfo(file)).isEmpty());
    QVERIFY(!icons->icon(QFileInfo(file)).isNull());
    QVERIFY(!icons->type(QFileInfo(hero)).isEmpty());
  }

  void eachVolumeKeepsItsCurrentFolder() {
    const QString other = MakeFolder(QStringLiteral("volumes/other"));
    const QString otherBelow = MakeFolder(QStringLiteral("volumes/other/hero"));
    const QString start = MakeFolder(QStringLiteral("volumes/start"));
    const auto window = OpenWindow(start, [&] { return QList<Volume>{{QDir::rootPath(), {}}, {other, {}}}; });
    auto* drive = Named<QComboBox>(window.get(), "Drive1");
    QCOMPARE(drive->currentData().toString(), QDir::rootPath());

    ChooseVolume(*window, other);
    QCOMPARE(window->FolderPath(), ShownFolderPath(other));
    PickFolder(*window, otherBelow);
    ChooseVolume(*window, QDir::rootPath());
    QCOMPARE(window->FolderPath(), ShownFolderPath(start));
    ChooseVolume(*window, other);
    QCOMPARE(window->FolderPath(), ShownFolderPath(otherBelow));
    QCOMPARE(drive->currentData().toString(), other);
    QVERIFY(boxes_.shown.empty());
  }

  void anUnreadableVolumeKeepsThePreviousOneAndSaysSo() {
    const QString start = MakeFolder(QStringLiteral("unreadable/start"));
    const QString gone = scratch_.filePath(QStringLiteral("unreadable/no-medium"));
    const auto window = OpenWindow(start, [&] { return QList<Volume>{{QDir::rootPath(), {}}, {gone, {}}}; });

    ChooseVolume(*window, gone);

    QCOMPARE(boxes_.shown.size(), size_t{1});
    QVERIFY(boxes_.shown.front().request.text.contains(Shown(gone)));
    QCOMPARE(boxes_.shown.front().request.icon, QMessageBox::Warning);
    QCOMPARE(Named<QComboBox>(window.get(), "Drive1")->currentData().toString(), QDir::rootPath());
    QCOMPARE(window->FolderPath(), ShownFolderPath(start));
    QVERIFY(window->isEnabled());
  }

  void theVolumeListIsReadAgainWhenItOpens() {
    const QString start = MakeFolder(QStringLiteral("fresh/start"));
    const QString mounted = MakeFolder(QStringLiteral("fresh/mounted"));
    QList<Volume> volumes{{QDir::rootPath(), {}}};
    const auto window = OpenWindow(start, [&] { return volumes; });
    auto* drive = Named<QComboBox>(window.get(), "Drive1");
    QCOMPARE(drive->count(), 1);

    volumes.append({mounted, QStringLiteral("PENDRIVE")});
    drive->showPopup();
    drive->hidePopup();

    QCOMPARE(drive->count(), 2);
    QCOMPARE(drive->itemText(1), Shown(mounted) + QStringLiteral(" [PENDRIVE]"));
    QCOMPARE(drive->currentData().toString(), QDir::rootPath());
  }

  void theAboutEntryOpensAModalAboutWindow() {
    const auto window = OpenWindow(MakeFolder(QStringLiteral("about")));
    QString shownName;
    bool modal = false;
    QTimer::singleShot(0, window.get(), [&] {
      QWidget* about = QApplication::activeModalWidget();
      if (!about) return;
      shownName = about->objectName();
      modal = about->isModal() && about->parentWidget() == window.get();
      ClickAsUser(Named<QPushButton>(window.get(), "cmdConvertir"));  // blocked by the About window
      QTest::mouseClick(Named<QPushButton>(about, "cmd"), Qt::LeftButton);
    });
    Named<QAction>(window.get(), "mnuAbout")->trigger();
    QCOMPARE(shownName, QStringLiteral("frmAbout"));
    QVERIFY(modal);
    QVERIFY(boxes_.shown.empty());
    QVERIFY(!QApplication::activeModalWidget());
  }

  void theStatusLineTellsWhatTheFolderHolds_data() {
    QTest::addColumn<FileMap>("files");
    QTest::addColumn<QString>("expected");
    const QByteArray converted = "[Info]\r\n" + kVersionLine + "\r\nname = \"Hero\"\r\n";
    QTest::newRow("a character") << FileMap{{"hero.def", kDefinitionFile},
                                            {"hero.air", kAnimationFile},
                                            {"hero.cns", kStateFile},
                                            {"hero.cmd", kCommandFile}}
                                 << QString::fromUtf8("Hero · 1 .def · 1 .air · 1 .cns · 1 .cmd");
    QTest::newRow("a converted character")
        << FileMap{{"hero.def", converted}, {"hero.CNS", kStateFile}, {"moves.cns", kStateFile}}
        << QString::fromUtf8("Hero · 1 .def · 0 .air · 2 .cns · 0 .cmd · já convertido");
    QTest::newRow("the name in the second definition file")
        << FileMap{{"a.def", "[Files]\r\ncmd = a.cmd\r\n"}, {"b.def", "[Info]\r\nname = Zed\r\n"}}
        << QString::fromUtf8("Zed · 2 .def · 0 .air · 0 .cns · 0 .cmd");
    QTest::newRow("names in Japanese and Portuguese")
        << FileMap{{QString::fromUtf8("ハヤテ.def"), kDefinitionFile}, {QString::fromUtf8("ação.cns"), kStateFile}}
        << QString::fromUtf8("Hero · 1 .def · 0 .air · 1 .cns · 0 .cmd");
    QTest::newRow("no definition file") << FileMap{{"hero.cmd", kCommandFile}}
                                        << QString::fromUtf8("0 .def · 0 .air · 0 .cns · 1 .cmd");
    QTest::newRow("an empty folder") << FileMap{} << QStringLiteral("Nenhum arquivo de personagem nesta pasta");
    QTest::newRow("other files only") << FileMap{{"readme.txt", "hi"}, {"hero.def.bak", "x"}}
                                      << QStringLiteral("Nenhum arquivo de personagem nesta pasta");
  }

  void theStatusLineTellsWhatTheFolderHolds() {
    QFETCH(FileMap, files);
    QFETCH(QString, expected);
    const QString folder = MakeFolder(QStringLiteral("status/") + QString::fromLatin1(QTest::currentDataTag()));
    for (auto file = files.cbegin(); file != files.cend(); ++file) WriteFile(folder + '/' + file.key(), file.value());
    const auto window = OpenWindow(folder);
    QCOMPARE(StatusOf(*window), expected);
  }

  void theWindowGrowsByTheStatusLineOnly() {
    const QString hero = MakeFolder(QStringLiteral("grow/hero"));
    WriteFile(hero + QStringLiteral("/hero.def"), "[Info]\r\nname = \"" + QByteArray(300, 'W') + "\"\r\n");
    const auto window = OpenWindow(hero);
    QVERIFY(StatusOf(*window).startsWith(QStringLiteral("WWWW")));
    QStatusBar* status = window->statusBar();
    QCOMPARE(status->objectName(), QStringLiteral("sbrStatus"));
    QCOMPARE(window->centralWidget()->size(), QSize(401, 168));
    QCOMPARE(window->size(), QSize(401, window->menuBar()->height() + 168 + status->height()));
    QCOMPARE(status->y(), window->centralWidget()->geometry().bottom() + 1);
  }

  // A status too long for the window is drawn cut with "…"; its tip, and only then, shows it whole.
  void aLongStatusIsCutWithAnEllipsisAndShownWholeAsATip() {
    const QString hero = MakeFolder(QStringLiteral("elided/hero"));
    WriteFile(hero + QStringLiteral("/hero.def"), "[Info]\r\nname = \"" + QByteArray(300, 'W') + "\"\r\n");
    const QString empty = MakeFolder(QStringLiteral("elided/empty"));
    const auto window = OpenWindow(hero);
    auto* status = Named<quindral::ui::ElidingLabel>(window.get(), "lblStatus");
    QVERIFY(status);
    const QString whole = status->text();
    QVERIFY(whole.endsWith(QString::fromUtf8("0 .cmd")));
    const QString shown = status->ShownText();
    QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() < whole.size(), qPrintable(shown));
    QVERIFY(status->fontMetrics().horizontalAdvance(shown) <= status->contentsRect().width());
    QCOMPARE(TipOf(*status), whole);

    // A status that fits is shown whole with no tip; the fonts decide whether this one does.
    PickFolder(*window, empty);
    const QString message = QStringLiteral("Nenhum arquivo de personagem nesta pasta");
    QCOMPARE(status->text(), message);
    const bool fits = status->fontMetrics().horizontalAdvance(message) <= status->contentsRect().width();
    QCOMPARE(status->ShownText() == message, fits);
    QCOMPARE(TipOf(*status), fits ? QString() : message);
  }

  void aFolderWithoutCharacterFilesIsSaidSoInsteadOfConvertingOrPreviewing() {
    const QString empty = MakeFolder(QStringLiteral("nothing/here"));
    WriteFile(empty + QStringLiteral("/readme.txt"), "hi");
    const auto window = OpenWindow(empty);
    const std::function<void()> actions[] = {
        [&] { QTest::mouseClick(Named<QPushButton>(window.get(), "cmdConvertir"), Qt::LeftButton); },
        [&] { Named<QAction>(window.get(), "mnuPrevia")->trigger(); },
    };
    for (const auto& act : actions) {
      boxes_ = RecordingMessageBoxes();
      bool enabledWhileOpen = true;
      boxes_.whileOpen = [&] { enabledWhileOpen = window->isEnabled(); };
      act();
      QCOMPARE(boxes_.shown.size(), size_t{1});
      QCOMPARE(boxes_.shown.front().request.text, QStringLiteral("Nenhum arquivo de personagem nesta pasta"));
      QCOMPARE(boxes_.shown.front().request.icon, QMessageBox::Warning);
      QCOMPARE(boxes_.shown.front().request.caption, QStringLiteral("Quindral"));
      QVERIFY(!enabledWhileOpen);
      QVERIFY(window->isEnabled());
      QVERIFY(!QApplication::activeModalWidget());
    }
    QCOMPARE(ReadTree(empty).keys(), QStringList{QStringLiteral("readme.txt")});  // no Backup
  }

  // The Backup folder the tree shows below a character holds its originals: the
  // status line says so, and Converter, the preview and the check refuse it, touching nothing.
  void theCopiesInACharactersBackupAreNeitherConvertedNorPreviewed() {
    const QString hero = MakeFolder(QStringLiteral("kept/hero"));
    WriteCharacter(hero);
    QVERIFY(quindral::conversion::RunConversion(Native(hero)).converted());
    const QString backup = hero + QStringLiteral("/Backup");
    const QMap<QString, QByteArray> before = ReadTree(hero);
    const QString refusal = Shown(backup) + QString::fromUtf8(": é a pasta de cópias de um personagem; converta a pasta do personagem");
    const auto window = OpenWindow(hero);
    PickFolder(*window, backup);
    QCOMPARE(StatusOf(*window), refusal);
    const std::pair<std::function<void()>, const char*> actions[] = {
        {[&] { QTest::mouseClick(Named<QPushButton>(window.get(), "cmdConvertir"), Qt::LeftButton); },
         "A conversão foi interrompida.\n\n"},
        {[&] { Named<QAction>(window.get(), "mnuPrevia")->trigger(); }, "Não foi possível calcular a prévia.\n\n"},
        {[&] { Named<QAction>(window.get(), "mnuVerificar")->trigger(); },
         "Não foi possível verificar o personagem.\n\n"},
    };
    for (const auto& [act, opening] : actions) {
      boxes_ = RecordingMessageBoxes();
      act();
      QTRY_COMPARE(boxes_.shown.size(), size_t{1});
      QCOMPARE(boxes_.shown.front().request.text, QString::fromUtf8(opening) + refusal);
      QCOMPARE(boxes_.shown.front().request.icon, QMessageBox::Warning);
      QTRY_VERIFY(window->isEnabled());
      QVERIFY(!QApplication::activeModalWidget());
    }
    QCOMPARE(ReadTree(hero), before);
  }

  void aConversionRunsOnAWorkerWhileTheWindowRepaints() {
    const QString hero = MakeFolder(QStringLiteral("worker/hero"));
    WriteCharacter(hero);
    HeldFileSystem files(Native(hero + QStringLiteral("/hero.cmd")));
    FrmQuindral window(hero, MainWindowSeams{&boxes_, &urls_, {}, &files});
    const ReleaseOnExit release(files);
    window.show();
    auto* status = Named<QLabel>(&window, "lblStatus");
    PaintCounter counter;
    status->installEventFilter(&counter);

    QTest::mouseClick(Named<QPushButton>(&window, "cmdConvertir"), Qt::LeftButton);
    QTRY_VERIFY(files.Reached());  // the run is in hand on the worker, and the event loop turns
    QVERIFY(!window.isEnabled());
    QCOMPARE(status->text(), QString::fromUtf8("Convertendo…"));
    const int painted = counter.paints;
    status->update();
    QTRY_VERIFY(counter.paints > painted);
    QVERIFY(!window.close());  // closing waits for the run
    QVERIFY(boxes_.shown.empty());

    files.Release();
    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    QCOMPARE(boxes_.shown.front().request.text, CompletionText(hero));
    QCOMPARE(boxes_.shown.front().request.icon, QMessageBox::NoIcon);
    QVERIFY(window.isEnabled());
    // The status line ends with the check of the result.
    QVERIFY2(status->text().endsWith(QString::fromUtf8(" · já convertido · nenhum problema encontrado")),
             qPrintable(status->text()));
  }

  void aFolderDroppedOnTheWindowIsChosen() {
    const QString start = MakeFolder(QStringLiteral("drop/start"));
    const QString hero = MakeFolder(QStringLiteral("drop/hero"));
    WriteCharacter(hero);
    const auto window = OpenWindow(start);
    auto* tree = Named<QTreeView>(window.get(), "Dir1");
    QVERIFY(!tree->acceptDrops() && !tree->viewport()->acceptDrops());  // a drop on the list reaches the window
    const auto drop = [&](const QString& path) {
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(path)});
      const QPoint onTheList = tree->geometry().center();
      QDragEnterEvent enter(onTheList, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(window.get(), &enter);
      if (!enter.isAccepted()) return false;
      QDropEvent dropped(onTheList, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(window.get(), &dropped);
      return dropped.isAccepted();
    };

    QVERIFY(!drop(hero + QStringLiteral("/hero.def")));  // a file is not taken
    QCOMPARE(window->FolderPath(), ShownFolderPath(start));
    QVERIFY(drop(hero));
    QCOMPARE(window->FolderPath(), ShownFolderPath(hero));
    QCOMPARE(qobject_cast<QFileSystemModel*>(tree->model())->filePath(tree->currentIndex()), hero);
    QVERIFY(StatusOf(*window).startsWith(QString::fromUtf8("Hero · ")));
  }

  void thePreviewShowsTheChangedLinesOfEachFileAndConvertsOnlyWhenAsked() {
    const QString aurora = MakeFolder(QStringLiteral("preview/aurora"));
    const QDir sample(QStringLiteral(QUINDRAL_SOURCE_DIR "/examples/aurora"));
    for (const QString& name : sample.entryList(QDir::Files))
      QVERIFY(QFile::copy(sample.filePath(name), aurora + '/' + name));
    const QMap<QString, QByteArray> before = ReadTree(aurora);
    const auto window = OpenWindow(aurora);

    QStringList files, definitionRows, allDefinitionRows, animationRows;
    QColor removed, added;
    bool hidingBlankOnly = false;
    WhenAWindowOpens(window.get(), QStringLiteral("frmPrevia"), [&](QWidget& dialog) {
      auto* list = Named<QListWidget>(&dialog, "lstArquivos");
      auto* table = Named<QTableWidget>(&dialog, "tblMudancas");
      auto* hide = Named<QCheckBox>(&dialog, "chkOcultarEspacos");
      for (int row = 0; row < list->count(); ++row) files << list->item(row)->text();
      hidingBlankOnly = hide->isChecked();
      definitionRows = TableRows(*table);  // the first file is shown at once
      hide->setChecked(false);             // every change, blanks included
      allDefinitionRows = TableRows(*table);
      const int firstRemoved = allDefinitionRows.indexOf(QStringLiteral("6||displayname=\"Aurora\""));
      removed = table->item(firstRemoved, 2)->foreground().color();
      added = table->item(3, 2)->foreground().color();
      list->setCurrentRow(1);
      animationRows = TableRows(*table);
      QTest::keyClick(list, Qt::Key_Escape);  // closes the dialog from the list that has the focus
    });
    Named<QAction>(window.get(), "mnuPrevia")->trigger();
    QTRY_VERIFY(!files.isEmpty());
    QTRY_VERIFY(window->isEnabled());

    QCOMPARE(files.size(), 5);
    QVERIFY2(
        files[0].startsWith(QStringLiteral("aurora.def (")) && files[0].endsWith(QStringLiteral(" linhas alteradas)")),
        qPrintable(files[0]));
    QVERIFY(files[1].startsWith(QStringLiteral("aurora.air (")));
    QVERIFY(files[4].startsWith(QStringLiteral("aurora.cmd (")));
    QVERIFY(hidingBlankOnly);
    // Blank-only changes hidden: the version line among its context, the respaced lines as they were.
    const QStringList definitionStart = {
        QStringLiteral("2|2|; Converted copies show what each rule changes"),
        QStringLiteral("3|3|"),
        QStringLiteral("4|4|[Info]"),
        QStringLiteral("|5|mugenversion = 7, 31, 2000  ; Convertido pelo Quindral 2.0"),
        QStringLiteral("5|6|name = \"Aurora\""),
        QStringLiteral("6|7|displayname=\"Aurora\""),
        QStringLiteral("7|8|versiondate = 03,14,2001"),
    };
    QCOMPARE(definitionRows.mid(0, 7), definitionStart);
    QVERIFY(!definitionRows.contains(QString::fromUtf8("|7|displayname·=·\"Aurora\"")));
    // Shown, a line changed only in its blanks shows them beside the line it was.
    const int respaced = allDefinitionRows.indexOf(QStringLiteral("6||displayname=\"Aurora\""));
    QVERIFY2(respaced > 0, qPrintable(allDefinitionRows.join('\n')));
    QCOMPARE(allDefinitionRows.value(respaced + 1), QString::fromUtf8("|7|displayname·=·\"Aurora\""));
    QVERIFY(allDefinitionRows.contains(QString::fromUtf8("|11|pal.defaults·=·1,2,3")));
    const QStringList animationStart = {
        QString::fromUtf8("6||·Clsn2[0]·=·-13,·0,·16,-79"),
        QString::fromUtf8("7||·Clsn2[1]·=··-7,-79,··8,-92"),
        QString::fromUtf8("|6|Clsn2[0]·=·-13,·0,·16,-79"),
        QString::fromUtf8("|7|Clsn2[1]·=··-7,-79,··8,-92"),
    };
    QCOMPARE(animationRows.mid(3, 4), animationStart);
    const int renumbered = animationRows.indexOf(QStringLiteral("23||[Begin Action 5105] ; dizzy loop"));
    QVERIFY(renumbered >= 0);
    QCOMPARE(animationRows.value(renumbered + 1), QStringLiteral("|23|[Begin Action 5170]; dizzy loop"));
    QVERIFY(removed.red() > 2 * removed.green());  // red
    QVERIFY(added.green() > 2 * added.red());      // green
    QVERIFY(boxes_.shown.empty());
    QCOMPARE(ReadTree(aurora), before);  // Esc converts nothing

    // "Converter" closes the preview and converts as the main button does.
    WhenAWindowOpens(window.get(), QStringLiteral("frmPrevia"), [&](QWidget& dialog) {
      QTest::mouseClick(Named<QPushButton>(&dialog, "cmdConverter"), Qt::LeftButton);
    });
    Named<QAction>(window.get(), "mnuPrevia")->trigger();
    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    QCOMPARE(boxes_.shown.front().request.text, CompletionText(aurora));
    QCOMPARE(ReadFile(aurora + QStringLiteral("/Backup/aurora.def")), before.value(QStringLiteral("aurora.def")));
    QTRY_VERIFY(window->isEnabled());
    QVERIFY(!QApplication::activeModalWidget());
  }

  void aPreviewThatCannotReadAFileSaysSoAndOpensNoDialog() {
    const QString hero = MakeFolder(QStringLiteral("unpreviewed/hero"));
    WriteCharacter(hero);
    UnreadableFile files(Native(hero + QStringLiteral("/hero.cmd")));
    FrmQuindral window(hero, MainWindowSeams{&boxes_, &urls_, {}, &files});
    window.show();
    Named<QAction>(&window, "mnuPrevia")->trigger();
    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    const auto& failure = boxes_.shown.front().request;
    QVERIFY2(failure.text.startsWith(QString::fromUtf8("Não foi possível calcular a prévia.\n\n")) &&
                 failure.text.contains(Shown(hero + QStringLiteral("/hero.cmd"))),
             qPrintable(failure.text));
    QCOMPARE(failure.icon, QMessageBox::Warning);
    QVERIFY(window.isEnabled());
    QVERIFY(!QApplication::activeModalWidget());
  }

  // "Verificar…" checks on a worker, then opens the findings (none for the sample until the checker finds
  // any) and puts their counts on the status line, until another folder is chosen.
  void theCheckOpensTheFindingsAndPutsTheirCountsOnTheStatusLine() {
    const QString hero = MakeFolder(QStringLiteral("checked/hero"));
    WriteCharacter(hero);
    const QString other = MakeFolder(QStringLiteral("checked/other"));
    const QMap<QString, QByteArray> before = ReadTree(hero);
    const auto window = OpenWindow(hero);
    int rows = -1;
    QString counts;
    WhenAWindowOpens(window.get(), QStringLiteral("frmVerificar"), [&](QWidget& dialog) {
      rows = Named<QTableWidget>(&dialog, "tblProblemas")->rowCount();
      counts = Named<QLabel>(&dialog, "lblContagem")->text();
      QTest::mouseClick(Named<QPushButton>(&dialog, "cmdFechar"), Qt::LeftButton);
    });
    Named<QAction>(window.get(), "mnuVerificar")->trigger();
    QTRY_VERIFY(rows >= 0);
    QTRY_VERIFY(window->isEnabled());
    QCOMPARE(rows, 0);
    QCOMPARE(counts, QStringLiteral("nenhum problema encontrado"));
    QVERIFY2(StatusOf(*window).endsWith(QString::fromUtf8(" · nenhum problema encontrado")),
             qPrintable(StatusOf(*window)));
    QCOMPARE(ReadTree(hero), before);  // a check writes nothing
    QVERIFY(boxes_.shown.empty());
    PickFolder(*window, other);
    QVERIFY(!StatusOf(*window).contains(QStringLiteral("nenhum problema encontrado")));
  }

  void aCheckThatCannotReadAFolderSaysSoAndOpensNoWindow() {
    const QString hero = MakeFolder(QStringLiteral("unchecked/hero"));
    WriteCharacter(hero);
    // The listing of the folder fails: the checker reads nothing yet, so a read of a file cannot be made to fail.
    class UnlistableFolder : public quindral::conversion::LocalFileSystem {
     public:
      explicit UnlistableFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
      std::vector<quindral::conversion::FolderEntry> ListFolder(const std::filesystem::path& folder,
                                                                 std::error_code& error) override {
        if (folder.lexically_normal() != folder_.lexically_normal() || ++listed_ < 2) {
          return LocalFileSystem::ListFolder(folder, error);
        }
        error = std::make_error_code(std::errc::io_error);
        return {};
      }

     private:
      std::filesystem::path folder_;
      int listed_ = 0;
    };
    UnlistableFolder files(Native(hero));
    FrmQuindral window(hero, MainWindowSeams{&boxes_, &urls_, {}, &files});
    window.show();
    const std::size_t shownBefore = boxes_.shown.size();
    Named<QAction>(&window, "mnuVerificar")->trigger();
    QTRY_COMPARE(boxes_.shown.size(), shownBefore + 1);
    const auto& failure = boxes_.shown.back().request;
    QVERIFY2(failure.text.startsWith(QString::fromUtf8("Não foi possível verificar o personagem.\n\n")) &&
                 failure.text.contains(Shown(hero)),
             qPrintable(failure.text));
    QCOMPARE(failure.icon, QMessageBox::Warning);
    QTRY_VERIFY(window.isEnabled());
    QVERIFY(!QApplication::activeModalWidget());
  }

  void aCollectionConvertsEachCharacterWhileShowingProgressThenTheTable() {
    const QString root = MakeFolder(QStringLiteral("collection"));
    WriteCharacter(MakeFolder(QStringLiteral("collection/alpha")));
    WriteFile(MakeFolder(QStringLiteral("collection/beta")) + QStringLiteral("/beta.def"),
              "[Info]\r\n" + kVersionLine + "\r\nname = \"Beta\"\r\n");
    const QString gamma = MakeFolder(QStringLiteral("collection/gamma"));
    WriteCharacter(gamma);
    WriteFile(gamma + QStringLiteral("/Backup"), "not a folder");
    const QMap<QString, QByteArray> betaBefore = ReadTree(root + QStringLiteral("/beta"));
    HeldFileSystem files(Native(root + QStringLiteral("/alpha/hero.cmd")));
    RecordingFolderChooser chooser;
    chooser.answer = root;
    FrmQuindral window(root, MainWindowSeams{&boxes_, &urls_, {}, &files, &chooser});
    const ReleaseOnExit release(files);
    window.show();

    QStringList rows;
    WhenAWindowOpens(&window, QStringLiteral("frmColecao"), [&](QWidget& results) {
      auto* table = Named<QTableWidget>(&results, "tblResultados");
      rows = TableRows(*table);
      QTest::keyClick(table, Qt::Key_Escape);
    });
    Named<QAction>(&window, "mnuColecao")->trigger();

    QCOMPARE(chooser.asked.size(), size_t{1});
    QCOMPARE(chooser.asked.front().caption, QString::fromUtf8("Escolha a pasta da coleção"));
    QCOMPARE(chooser.asked.front().start, root);
    auto* progress = Named<QProgressDialog>(&window, "frmProgresso");
    QVERIFY(progress);
    QTRY_VERIFY(files.Reached());
    // The event loop turns while alpha is in hand: its progress arrives.
    QTRY_VERIFY2(progress->labelText().startsWith(QStringLiteral("Convertendo alpha (")),
                 qPrintable(progress->labelText()));
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->maximum(), 3);
    QVERIFY(!window.isEnabled());
    QVERIFY(rows.isEmpty());

    files.Release();
    QTRY_VERIFY(!rows.isEmpty());
    QTRY_VERIFY(window.isEnabled());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!Named<QProgressDialog>(&window, "frmProgresso"));
    QCOMPARE(rows.size(), 4);  // and the totals
    // A converted character has the check of what it wrote.
    QCOMPARE(rows[0], QStringLiteral("alpha|Convertido|4|4|0|nenhum problema encontrado|"));
    QCOMPARE(rows[1], QString::fromUtf8("beta|Já convertido (pulado)|||||"));
    QVERIFY2(
        rows[2].startsWith(QStringLiteral("gamma|Falhou|||||")) &&
            rows[2].contains(Shown(gamma + QStringLiteral("/Backup"))),
        qPrintable(rows[2]));
    QCOMPARE(rows[3], QStringLiteral("Total (3 personagens)||4|4|0||"));
    QVERIFY(boxes_.shown.empty());
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/alpha/Backup/hero.cns")));
    QCOMPARE(ReadTree(root + QStringLiteral("/beta")), betaBefore);
  }

  void escapeCancelsTheCollectionAndTheCharacterInHandFinishes() {
    const QString root = MakeFolder(QStringLiteral("cancelled"));
    WriteCharacter(MakeFolder(QStringLiteral("cancelled/alpha")));
    WriteCharacter(MakeFolder(QStringLiteral("cancelled/beta")));
    HeldFileSystem files(Native(root + QStringLiteral("/alpha/hero.cmd")));
    RecordingFolderChooser chooser;
    chooser.answer = root;
    FrmQuindral window(root, MainWindowSeams{&boxes_, &urls_, {}, &files, &chooser});
    const ReleaseOnExit release(files);
    window.show();
    QStringList rows;
    WhenAWindowOpens(&window, QStringLiteral("frmColecao"), [&](QWidget& results) {
      rows = TableRows(*Named<QTableWidget>(&results, "tblResultados"));
      QTest::keyClick(&results, Qt::Key_Escape);
    });
    Named<QAction>(&window, "mnuColecao")->trigger();
    auto* progress = Named<QProgressDialog>(&window, "frmProgresso");
    QTRY_VERIFY(files.Reached());
    auto* cancel = Named<QPushButton>(progress, "cmdCancelar");
    QVERIFY(cancel->isEnabled());  // the window is disabled, its progress dialog is not

    QTest::keyClick(progress, Qt::Key_Escape);
    QCOMPARE(progress->labelText(), QString::fromUtf8("Cancelando: os personagens em andamento terminam…"));
    QVERIFY(progress->isVisible());  // until the characters in hand have finished
    QVERIFY(!progress->close());     // the close button cancels too, and the dialog stays
    QVERIFY(!cancel->isEnabled());
    QVERIFY(rows.isEmpty());

    files.Release();
    QTRY_VERIFY(!rows.isEmpty());
    QTRY_VERIFY(window.isEnabled());
    QCOMPARE(rows.size(), 3);                                                                 // and the totals
    QCOMPARE(rows[0], QStringLiteral("alpha|Convertido|4|4|0|nenhum problema encontrado|"));  // whole, though cancelled meanwhile
  }

  void converterParaOutraPastaWritesANewFolderAndLeavesTheCharacterAsItWas() {
    const QString hero = MakeFolder(QStringLiteral("into/hero"));
    WriteCharacter(hero);
    WriteFile(MakeFolder(QStringLiteral("into/hero/sons")) + QStringLiteral("/golpe.snd"), QByteArray("RIFF\0\x01\r\n", 8));
    const QString inPlace = MakeFolder(QStringLiteral("into/inplace/hero"));
    WriteCharacter(inPlace);
    WriteFile(MakeFolder(QStringLiteral("into/inplace/hero/sons")) + QStringLiteral("/golpe.snd"), QByteArray("RIFF\0\x01\r\n", 8));
    QVERIFY(quindral::conversion::RunConversion(quindral::ui::PathFromText(inPlace)).converted());
    QMap<QString, QByteArray> expected = ReadTree(inPlace);
    expected.removeIf([](const auto& entry) { return entry.key().startsWith(QStringLiteral("Backup/")); });
    const QMap<QString, QByteArray> before = ReadTree(hero);
    const QString destination = MakeFolder(QStringLiteral("into/novos"));
    RecordingFolderChooser chooser;
    chooser.answer = destination;
    FrmQuindral window(hero, MainWindowSeams{&boxes_, &urls_, {}, nullptr, &chooser});
    window.show();
    bool enabledWhileOpen = true;
    boxes_.whileOpen = [&] { enabledWhileOpen = window.isEnabled(); };

    Named<QAction>(&window, "mnuConverterPara")->trigger();

    QCOMPARE(chooser.asked.size(), size_t{1});
    QCOMPARE(chooser.asked.front().caption, QString::fromUtf8("Escolha a pasta onde gravar o personagem convertido"));
    QCOMPARE(chooser.asked.front().start, scratch_.filePath(QStringLiteral("into")));
    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    const auto& shown = boxes_.shown.front();
    QVERIFY(!shown.asked);
    QCOMPARE(shown.request.text, QString::fromUtf8("Seu personagem foi convertido para o Novo Mugen na pasta:\n%1\n\n"
                                                   "A pasta original não foi alterada.")
                                     .arg(Shown(destination + QStringLiteral("/hero"))));
    QVERIFY2(shown.request.details.startsWith(QStringLiteral("hero.def: 1 linha alterada\n")),
             qPrintable(shown.request.details));
    QVERIFY(shown.request.details.endsWith(QString::fromUtf8("verificação: 0 erros, 0 avisos")));
    QVERIFY(!enabledWhileOpen);
    QTRY_VERIFY(window.isEnabled());
    QCOMPARE(ReadTree(destination + QStringLiteral("/hero")), expected);
    QCOMPARE(ReadTree(hero), before);
    QCOMPARE(QDir(destination).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("hero")});
  }

  void converterParaOutraPastaCancelledOrRefusedWritesNothing() {
    const QString hero = MakeFolder(QStringLiteral("intonothing/hero"));
    WriteCharacter(hero);
    const QMap<QString, QByteArray> before = ReadTree(hero);
    RecordingFolderChooser chooser;  // answers Cancel first
    FrmQuindral window(hero, MainWindowSeams{&boxes_, &urls_, {}, nullptr, &chooser});
    window.show();
    Named<QAction>(&window, "mnuConverterPara")->trigger();
    QCOMPARE(chooser.asked.size(), size_t{1});
    QVERIFY(boxes_.shown.empty());
    QVERIFY(window.isEnabled());

    // A folder inside the character is refused, and nothing is written there.
    chooser.answer = hero;
    Named<QAction>(&window, "mnuConverterPara")->trigger();
    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    QCOMPARE(boxes_.shown.front().request.text,
             QString::fromUtf8("A conversão foi interrompida.\n\n%1: fica dentro da pasta do personagem %2")
                 .arg(Shown(hero + QStringLiteral("/hero")), Shown(hero)));
    QTRY_VERIFY(window.isEnabled());
    QCOMPARE(ReadTree(hero), before);
  }

  void aCancelledFolderDialogConvertsNothing() {
    RecordingFolderChooser chooser;  // answers Cancel
    const QString hero = MakeFolder(QStringLiteral("nocollection/hero"));
    WriteCharacter(hero);
    FrmQuindral window(hero, MainWindowSeams{&boxes_, &urls_, {}, nullptr, &chooser});
    window.show();
    Named<QAction>(&window, "mnuColecao")->trigger();
    QCOMPARE(chooser.asked.size(), size_t{1});
    QVERIFY(window.isEnabled());
    QVERIFY(!Named<QProgressDialog>(&window, "frmProgresso"));
    QVERIFY(!QFileInfo::exists(hero + QStringLiteral("/Backup")));
  }

  void aCollectionWithoutCharactersIsSaidSo() {
    const QString empty = MakeFolder(QStringLiteral("emptycollection/none"));
    RecordingFolderChooser chooser;
    chooser.answer = empty;
    FrmQuindral window(empty, MainWindowSeams{&boxes_, &urls_, {}, nullptr, &chooser});
    window.show();
    Named<QAction>(&window, "mnuColecao")->trigger();
    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    QCOMPARE(boxes_.shown.front().request.text, QString::fromUtf8("Nenhum personagem encontrado em %1.").arg(Shown(empty)));
    QVERIFY(window.isEnabled());
    QVERIFY(!Named<QProgressDialog>(&window, "frmProgresso"));
  }

  void buttonsAndMenusHaveMnemonicsAndTabGoesFromTheFolderToTheButtons() {
    const auto window = OpenWindow(MakeFolder(QStringLiteral("keyboard")));
    auto* convert = Named<QPushButton>(window.get(), "cmdConvertir");
    auto* character = Named<QMenu>(window.get(), "mnuPersonagem");
    QVERIFY(character);
    // The menu comes before the About entry, and holds the preview, the check, the restore, the conversion
    // into another folder and the collection.
    QCOMPARE(window->menuBar()->actions(),
             (QList<QAction*>{character->menuAction(), Named<QAction>(window.get(), "mnuAbout")}));
    QCOMPARE(character->actions(),
             (QList<QAction*>{Named<QAction>(window.get(), "mnuPrevia"), Named<QAction>(window.get(), "mnuVerificar"),
                              Named<QAction>(window.get(), "mnuRestaurar"),
                              Named<QAction>(window.get(), "mnuConverterPara"),
                              Named<QAction>(window.get(), "mnuColecao")}));
    struct Caption {
      QString text;
      QString shown;
      QKeySequence mnemonic;
    };
    const Caption captions[] = {
        {convert->text(), QStringLiteral("Converter"), QKeySequence(Qt::ALT | Qt::Key_C)},
        {Named<QPushButton>(window.get(), "cmdSair")->text(), QStringLiteral("Sair"),
         QKeySequence(Qt::ALT | Qt::Key_S)},
        {character->title(), QStringLiteral("Personagem"), QKeySequence(Qt::ALT | Qt::Key_P)},
        {Named<QAction>(window.get(), "mnuAbout")->text(), QStringLiteral("Sobre o Quindral"),
         QKeySequence(Qt::ALT | Qt::Key_Q)},
        {Named<QAction>(window.get(), "mnuPrevia")->text(), QString::fromUtf8("Prévia das mudanças…"),
         QKeySequence(Qt::ALT | Qt::Key_P)},
        {Named<QAction>(window.get(), "mnuVerificar")->text(), QString::fromUtf8("Verificar…"),
         QKeySequence(Qt::ALT | Qt::Key_V)},
        {Named<QAction>(window.get(), "mnuRestaurar")->text(), QString::fromUtf8("Restaurar…"),
         QKeySequence(Qt::ALT | Qt::Key_R)},
        {Named<QAction>(window.get(), "mnuConverterPara")->text(), QString::fromUtf8("Converter para outra pasta…"),
         QKeySequence(Qt::ALT | Qt::Key_O)},
        {Named<QAction>(window.get(), "mnuColecao")->text(), QString::fromUtf8("Converter coleção…"),
         QKeySequence(Qt::ALT | Qt::Key_C)},
    };
    for (const Caption& caption : captions) {
      QCOMPARE(Visible(caption.text), caption.shown);
      QCOMPARE(QKeySequence::mnemonic(caption.text), caption.mnemonic);
    }
    QCOMPARE(convert->shortcut(), QKeySequence(Qt::ALT | Qt::Key_C));

    QStringList order;
    QWidget* widget = Named<QWidget>(window.get(), "Drive1");
    do {
      if (widget->focusPolicy() & Qt::TabFocus) order << widget->objectName();
      widget = widget->nextInFocusChain();
    } while (widget != Named<QWidget>(window.get(), "Drive1") && order.size() < 4);
    QCOMPARE(order, (QStringList{"Drive1", "Dir1", "cmdConvertir", "cmdSair"}));
  }

  // Runs the application's event loop, so it comes last.
  void sairEndsTheProgram() {
    const auto window = OpenWindow(MakeFolder(QStringLiteral("leave")));
    QTimer::singleShot(0, window.get(), [&] { QTest::mouseClick(Named<QPushButton>(window.get(), "cmdSair"), Qt::LeftButton); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(boxes_.shown.empty());
  }
};

QTEST_MAIN(FrmQuindralTest)
#include "frm_quindral_test.moc"
