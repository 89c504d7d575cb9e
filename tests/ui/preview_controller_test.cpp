// The preview from the main window: the changed lines of each file, the lines kept as
// written, "Converter" from the preview, and a file that cannot be read.
#include <QCheckBox>
#include <QListWidget>

#include "main_window_harness.hpp"

using namespace quindral::ui::testing;
using quindral::ui::FrmQuindral;
using quindral::ui::MainWindowSeams;

// QObject comes first among the bases because moc requires it. The fixture's scratch folder is
// shared by the tests, so each one works in a subfolder of its own.
class PreviewControllerTest : public QObject, public MainWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(quindral::ui::InstallTranslations()); }
  // Runs before each test, so a box recorded by one does not count in the next one's shown.size().
  void init() { ResetSeams(); }

  // A line the rules keep as written is listed in the preview, marked for the user to check.
  void aPreviewMarksTheLinesKeptAsWritten() {
    const QString hero = MakeFolder(QStringLiteral("preview-kept/hero"));
    WriteFile(hero + QStringLiteral("/hero.cmd"), "[Command]\r\ntrigger1 = !Ctrl\r\nx => 1\r\n");
    const auto window = OpenWindow(hero);
    QStringList rows;
    QString tip;
    // Registered before the action is triggered: the dialog opens modally, and this code has to
    // run inside its event loop to read the table and close it.
    WhenAWindowOpens(window.get(), QStringLiteral("frmPrevia"), [&](QWidget& dialog) {
      auto* table = Named<QTableWidget>(&dialog, "tblMudancas");
      rows = TableRows(*table);
      // The last row is the kept line, and column 2 holds its text, the cell with the tip.
      tip = table->item(table->rowCount() - 1, 2)->toolTip();
      QTest::keyClick(Named<QListWidget>(&dialog, "lstArquivos"), Qt::Key_Escape);
    });
    Named<QAction>(window.get(), "mnuPrevia")->trigger();
    // The preview may open after trigger returns, so the event loop is run until the rows arrive;
    // the tip is set in the same callback.
    QTRY_VERIFY(!rows.isEmpty());
    QCOMPARE(rows, (QStringList{QStringLiteral("1|1|[Command]"), QStringLiteral("2|2|trigger1 = !Ctrl"),
                                QStringLiteral("3||x => 1"), QStringLiteral("|3|x >= 1"),
                                QString::fromUtf8("Linhas mantidas como estavam: as regras não as entenderam; "
                                                  "confira à mão||"),
                                QStringLiteral("|2|trigger1 = !Ctrl")}));
    QVERIFY(tip.startsWith(QString::fromUtf8("Mantida como estava")));
  }

  void thePreviewShowsTheChangedLinesOfEachFileAndConvertsOnlyWhenAsked() {
    const QString aurora = MakeFolder(QStringLiteral("preview/aurora"));
    const QDir sample(QStringLiteral(QUINDRAL_SOURCE_DIR "/examples/aurora"));
    // The sample is copied because the test converts the folder, which rewrites files and adds a
    // Backup.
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
      // Found by its text, since showing blank-only changes adds rows; a 6 in the first cell and
      // an empty second cell mark a removed line.
      const auto firstRemoved =
          static_cast<int>(allDefinitionRows.indexOf(QStringLiteral("6||displayname=\"Aurora\"")));
      removed = table->item(firstRemoved, 2)->foreground().color();
      added = table->item(3, 2)->foreground().color();
      list->setCurrentRow(1);
      animationRows = TableRows(*table);
      QTest::keyClick(list, Qt::Key_Escape);  // closes the dialog from the list that has the focus
    });
    Named<QAction>(window.get(), "mnuPrevia")->trigger();
    QTRY_VERIFY(!files.isEmpty());
    // The window must be enabled again before the tree is compared and the action is triggered a
    // second time.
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
    const qsizetype respaced = allDefinitionRows.indexOf(QStringLiteral("6||displayname=\"Aurora\""));
    QVERIFY2(respaced > 0, qPrintable(allDefinitionRows.join('\n')));
    QCOMPARE(allDefinitionRows.value(respaced + 1), QString::fromUtf8("|7|displayname·=·\"Aurora\""));
    QVERIFY(allDefinitionRows.contains(QString::fromUtf8("|11|pal.defaults·=·1,2,3")));
    const QStringList animationStart = {
        QString::fromUtf8("6||·Clsn2[0]·=·-13,·0,·16,-79"),
        QString::fromUtf8("7||·Clsn2[1]·=··-7,-79,··8,-92"),
        QString::fromUtf8("|6|Clsn2[0]·=·-13,·0,·16,-79"),
        QString::fromUtf8("|7|Clsn2[1]·=··-7,-79,··8,-92"),
    };
    // Both old lines come before both new ones. The leading dot is a blank that the conversion
    // removes.
    QCOMPARE(animationRows.mid(3, 4), animationStart);
    // This line also loses the blank before ";", but its action number changes from 5105 to 5170,
    // so it is no blank-only change and its blanks stay plain.
    const qsizetype renumbered = animationRows.indexOf(QStringLiteral("23||[Begin Action 5105] ; dizzy loop"));
    QVERIFY(renumbered >= 0);
    QCOMPARE(animationRows.value(renumbered + 1), QStringLiteral("|23|[Begin Action 5170]; dizzy loop"));
    // Comparing channels leaves room for the exact shade to change.
    QVERIFY(removed.red() > 2 * removed.green());  // red
    QVERIFY(added.green() > 2 * added.red());      // green
    QVERIFY(boxes_.shown.empty());
    // ReadTree includes Backup, so this also shows that no backup was written.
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
    // Declared before the window, which is given a pointer to it, so that it is destroyed after
    // the window.
    UnreadableFile files(Native(hero + QStringLiteral("/hero.cmd")));
    // Built by hand because OpenWindow has no parameter for a file system; the empty third seam is
    // the volume lister.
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
};

QTEST_MAIN(PreviewControllerTest)
#include "preview_controller_test.moc"
