// Converting a collection from the main window: the progress while it runs, the table of
// results, a cancel that lets the character in hand finish, a cancelled folder dialog and a
// folder without characters.
#include <QProgressDialog>

#include "main_window_harness.hpp"

using namespace quindral::ui::testing;
using quindral::ui::FrmQuindral;
using quindral::ui::MainWindowSeams;

// The fixture supplies the folders and the recorders boxes_ and urls_, while each test builds its
// own window around the file system and folder chooser it needs.
class CollectionControllerTest : public QObject, public MainWindowFixture {
  Q_OBJECT

 private slots:
  // The expected labels, rows and messages are Portuguese, so the translations must be in place
  // before the first window is built. A failure here keeps the tests from running.
  void initTestCase() { QVERIFY(quindral::ui::InstallTranslations()); }
  // Runs before each test, which counts the recorded boxes from zero.
  void init() { ResetSeams(); }

  // Three characters cover three outcomes in one run: alpha converts, beta is skipped and gamma
  // fails. One failure must not stop the collection or open a message box of its own.
  void aCollectionConvertsEachCharacterWhileShowingProgressThenTheTable() {
    const QString root = MakeFolder(QStringLiteral("collection"));
    WriteCharacter(MakeFolder(QStringLiteral("collection/alpha")));
    // The version line marks beta as converted already, which is what gets it skipped.
    WriteFile(MakeFolder(QStringLiteral("collection/beta")) + QStringLiteral("/beta.def"),
              "[Info]\r\n" + kVersionLine + "\r\nname = \"Beta\"\r\n");
    const QString gamma = MakeFolder(QStringLiteral("collection/gamma"));
    WriteCharacter(gamma);
    // A plain file occupies the name of gamma's backup folder, so that folder cannot be made and
    // the conversion of gamma fails.
    WriteFile(gamma + QStringLiteral("/Backup"), "not a folder");
    const QMap<QString, QByteArray> betaBefore = ReadTree(root + QStringLiteral("/beta"));
    // The run stops at alpha's hero.cmd until Release, which gives the test a fixed moment in
    // which to look at the progress dialog.
    HeldFileSystem files(Native(root + QStringLiteral("/alpha/hero.cmd")));
    RecordingFolderChooser chooser;
    chooser.answer = root;
    FrmQuindral window(root, MainWindowSeams{&boxes_, &urls_, {}, &files, &chooser});
    // Declared after the window and so destroyed before it: when a failed check returns early, the
    // held run is let go before the window is torn down.
    const ReleaseOnExit release(files);
    window.show();

    QStringList rows;
    // Registered before the trigger, because the results window opens by itself when the run ends.
    // The handler copies the rows while the table exists, then closes the window with Escape so
    // that the run can complete.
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
    // The maximum counts the characters found, including those that will be skipped or fail.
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
    // The row is compared by its start and by the path of the obstacle, which leaves the rest of
    // the reason free to vary.
    QVERIFY2(rows[2].startsWith(QStringLiteral("gamma|Falhou|||||")) &&
                 rows[2].contains(Shown(gamma + QStringLiteral("/Backup"))),
             qPrintable(rows[2]));
    // The totals repeat alpha's numbers because beta and gamma leave theirs blank, yet all three
    // characters are counted.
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
    // Stays empty until the results window has opened, so it also tells whether the run is over.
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
    // close() returns false when the dialog refuses the close event.
    QVERIFY(!progress->close());     // the close button cancels too, and the dialog stays
    QVERIFY(!cancel->isEnabled());
    QVERIFY(rows.isEmpty());

    files.Release();
    QTRY_VERIFY(!rows.isEmpty());
    QTRY_VERIFY(window.isEnabled());
    // Beta has a row as well, so the table accounts for characters found and not just for those
    // converted: alpha, beta and the totals make three.
    QCOMPARE(rows.size(), 3);  // and the totals
    QCOMPARE(rows[0], QStringLiteral(
                          "alpha|Convertido|4|4|0|nenhum problema encontrado|"));  // whole, though cancelled meanwhile
  }

  void aCancelledFolderDialogConvertsNothing() {
    RecordingFolderChooser chooser;  // answers Cancel
    const QString hero = MakeFolder(QStringLiteral("nocollection/hero"));
    WriteCharacter(hero);
    FrmQuindral window(hero, MainWindowSeams{&boxes_, &urls_, {}, nullptr, &chooser});
    window.show();
    Named<QAction>(&window, "mnuColecao")->trigger();
    // Nothing is waited for here: a cancelled chooser ends the action before the trigger returns.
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
    // Waits, since the answer of the search may arrive through the event loop after the trigger
    // has returned.
    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    QCOMPARE(boxes_.shown.front().request.text,
             QString::fromUtf8("Nenhum personagem encontrado em %1.").arg(Shown(empty)));
    QVERIFY(window.isEnabled());
    QVERIFY(!Named<QProgressDialog>(&window, "frmProgresso"));
  }
};

QTEST_MAIN(CollectionControllerTest)
#include "collection_controller_test.moc"
