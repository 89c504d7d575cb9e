// Restoring from the main window: the generation chosen comes back after "Sim", "Não" goes back
// to the list, and names in any script are shown as they are.
#include <QListWidget>

#include "conversion/run/conversion_run.hpp"
#include "main_window_harness.hpp"

using namespace quindral::ui::testing;
using quindral::ui::FrmQuindral;

// The tests share one course: a folder is filled, its tree is kept as `original`, one or two
// conversions run, and a restore from the window must bring that tree back. `boxes_` stands in for
// the message boxes: `answer` is the reply to questions, and `shown` holds the boxes in the order
// they came up, so the indexes used below depend on that order.
class RestoreControllerTest : public QObject, public MainWindowFixture {
  Q_OBJECT

 private slots:
  // Portuguese needs its translation too, since texts with a count such as "4 arquivos
  // restaurados." take their singular or plural form from it. Qt Test runs no test function when
  // this one fails.
  void initTestCase() { QVERIFY(quindral::ui::InstallTranslations()); }
  // Runs before each test function. The tests count `boxes_.shown` from zero, so no box may be
  // left over from the test before.
  void init() { ResetSeams(); }

  // Restaurar…: the generations, newest first; the one chosen comes back after Sim, and the run is reported.
  void aChosenGenerationIsRestoredAfterSim() {
    const QString hero = MakeFolder(QStringLiteral("restore/hero"));
    WriteCharacter(hero);
    const QMap<QString, QByteArray> original = ReadTree(hero);
    const std::filesystem::path folder = Native(hero);
    QVERIFY(quindral::conversion::RunConversion(folder).converted());
    // `force` converts a folder that is already converted, which gives the list a second
    // generation: two conversions and the original make the three rows expected below.
    QVERIFY(quindral::conversion::RunConversion(folder, {.force = true}).converted());
    const auto window = OpenWindow(hero);

    QStringList rows;
    // Set up before the action is triggered, so that it is in place when the dialog opens. The row
    // texts are copied into `rows` because they are compared after the dialog has done its work.
    WhenAWindowOpens(window.get(), QStringLiteral("frmRestaurar"), [&](QWidget& dialog) {
      auto* list = Named<QListWidget>(&dialog, "lstGeracoes");
      for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
      // With no row chosen there is nothing to restore, so the button must be disabled. A QVERIFY
      // that fails in here leaves only the lambda, not the test function.
      QVERIFY(!Named<QPushButton>(&dialog, "cmdRestaurar")->isEnabled());
      list->setCurrentRow(1);  // the older conversion: back to the original files
      QTest::mouseClick(Named<QPushButton>(&dialog, "cmdRestaurar"), Qt::LeftButton);
    });
    boxes_.answer = true;
    Named<QAction>(window.get(), "mnuRestaurar")->trigger();
    // Two boxes: the question, then the report of the run. The macro keeps handling events while
    // it waits, which lets the run finish.
    QTRY_COMPARE(boxes_.shown.size(), size_t{2});
    QCOMPARE(rows.size(), 3);
    // The two conversions follow each other at once, yet their rows must differ or the user could
    // not tell them apart.
    QVERIFY2(rows[0] != rows[1] && rows[0].startsWith(QString::fromUtf8("Conversão de ")), qPrintable(rows.join('\n')));
    QCOMPARE(rows[2], QString::fromUtf8("Original (antes da primeira conversão)"));
    QVERIFY(boxes_.shown[0].asked);
    // "Não" is the default button, so pressing Enter by habit does not restore.
    QCOMPARE(boxes_.shown[0].request.defaultButton, QMessageBox::No);
    QVERIFY2(boxes_.shown[1].request.text.startsWith(QStringLiteral("4 arquivos restaurados.")),
             qPrintable(boxes_.shown[1].request.text));
    QTRY_VERIFY(window->isEnabled());
    // The Backup folder is left out because the conversions add it, while `original` was read
    // before there was one.
    QCOMPARE(ReadTreeOutsideBackup(hero), original);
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

    // Stays false if the dialog never opens, so the check after the run fails in that case too.
    bool openAfterNao = false;
    WhenAWindowOpens(window.get(), QStringLiteral("frmRestaurar"), [&](QWidget& dialog) {
      auto* list = Named<QListWidget>(&dialog, "lstGeracoes");
      list->setCurrentRow(0);
      // `boxes_.answer` has not been set yet in this test, so this click is answered "Não"; it
      // becomes true only before the second click.
      QTest::mouseClick(Named<QPushButton>(&dialog, "cmdRestaurar"), Qt::LeftButton);  // "Não"
      openAfterNao = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
      // The original is the last row whatever the number of conversions; here it is row 2 of 3.
      list->setCurrentRow(list->count() - 1);
      boxes_.answer = true;
      QTest::mouseClick(Named<QPushButton>(&dialog, "cmdRestaurar"), Qt::LeftButton);
    });
    Named<QAction>(window.get(), "mnuRestaurar")->trigger();
    // Three boxes: the question answered "Não", the question answered "Sim", and the report.
    QTRY_COMPARE(boxes_.shown.size(), size_t{3});
    QVERIFY(openAfterNao);
    QVERIFY(boxes_.shown[0].asked && boxes_.shown[1].asked);
    QVERIFY2(boxes_.shown[1].request.text.contains(QString::fromUtf8("antes da primeira conversão")),
             qPrintable(boxes_.shown[1].request.text));
    QVERIFY2(boxes_.shown[2].request.text.startsWith(QStringLiteral("4 arquivos restaurados.")),
             qPrintable(boxes_.shown[2].request.text));
    QTRY_VERIFY(window->isEnabled());
    QCOMPARE(ReadTreeOutsideBackup(hero), original);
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
    // A first conversion asks nothing, so the completion message is the only box.
    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    QCOMPARE(boxes_.shown[0].request.text, CompletionText(hero));
    // One file has one changed line and the other two, which covers both "linha alterada" and
    // "linhas alteradas". The .def file comes first here, whereas the generation's row and the
    // restore details below put ação.cns first.
    QCOMPARE(boxes_.shown[0].request.details,
             QString::fromUtf8(
                 "ハヤテ.def: 1 linha alterada\nação.cns: 2 linhas alteradas\n\nverificação: 0 erros, 0 avisos"));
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
    // The completion message is still counted at index 0, so the question is at 1 and the restore
    // report at 2.
    QTRY_COMPARE(boxes_.shown.size(), size_t{3});
    QCOMPARE(rows.size(), 2);  // and the original
    QVERIFY2(rows[0].startsWith(QString::fromUtf8("Conversão de ")) &&
                 rows[0].endsWith(QString::fromUtf8(": ação.cns, ハヤテ.def")),
             qPrintable(rows[0]));
    const auto& restored = boxes_.shown[2].request;
    // The report says where the replaced files went. Its start, up to the Backup folder, and its
    // ending are compared; the part of the folder's name between them is not.
    const QString kept = Shown(hero + QStringLiteral("/Backup/"));
    QVERIFY2(restored.text.startsWith(
                 QString::fromUtf8("2 arquivos restaurados. Os arquivos substituídos estão em:\n") + kept),
             qPrintable(restored.text));
    QVERIFY2(restored.text.endsWith(QString::fromUtf8(" restauração")), qPrintable(restored.text));
    QCOMPARE(restored.details, QString::fromUtf8("ação.cns\nハヤテ.def"));
    QTRY_VERIFY(window->isEnabled());
    QCOMPARE(ReadTreeOutsideBackup(hero), original);
  }
};

QTEST_MAIN(RestoreControllerTest)
#include "restore_controller_test.moc"
