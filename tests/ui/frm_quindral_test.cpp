// The main window: its controls and their places, the menus, the keyboard, the status line
// and its growth, the folder a crash left mid-change taken up when chosen, the About entry and
// "Sair".
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolTip>

#include "conversion/run/journal.hpp"
#include "main_window_harness.hpp"
#include "ui/eliding_label.hpp"

using namespace quindral::ui::testing;
using quindral::ui::FrmQuindral;
using quindral::ui::MainWindowSeams;

namespace {

// The tool tip `widget` shows when the pointer rests on its middle; empty when none.
QString TipOf(QWidget& widget) {
  // hideText() does not take the tip away at once, and a leftover tip would pass for the new one.
  // If it is still there when the wait runs out, the text returned matches no tip a test expects,
  // so the comparison fails with a readable reason.
  QToolTip::hideText();  // a tip shown before fades out first
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QStringLiteral("(a tip that does not go)");
  const QPoint middle = widget.rect().center();
  QHelpEvent rest(QEvent::ToolTip, middle, widget.mapToGlobal(middle));
  // sendEvent delivers the event before it returns, so the tip's state can be read on the next
  // line without running the event loop.
  QApplication::sendEvent(&widget, &rest);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

// QObject has to be the first base, as moc requires with multiple inheritance. scratch_, boxes_
// and urls_ come from the fixture, not from this class.
class FrmQuindralTest : public QObject, public MainWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(quindral::ui::InstallTranslations()); }
  // Qt Test runs init before each test and each data row. The tests below expect boxes_.shown to
  // hold what their own run put there.
  void init() { ResetSeams(); }

  void controlsHaveTheirNamesCaptionsAndPlaces() {
    FrmQuindral window(scratch_.path(), MainWindowSeams{&boxes_, &urls_, {}});
    QCOMPARE(window.objectName(), QStringLiteral("frmQuindral"));
    // The comparison is exact, and the title ends in a blank.
    QCOMPARE(window.windowTitle(), QStringLiteral("Quindral "));
    QCOMPARE(window.centralWidget()->size(), QSize(401, 168));
    QVERIFY(!(window.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());

    struct Control {
      const char* name;
      QString caption;
      QRect place;
    };
    // Places are relative to the central widget, hence the check of the parent below. The caption
    // is compared for push buttons alone, so Drive1 and Dir1 leave theirs empty.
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
      // A button's text also carries the mark of its mnemonic, so it goes through Visible before
      // it is compared with the plain caption.
      if (auto* button = qobject_cast<QPushButton*>(widget)) QCOMPARE(Visible(button->text()), control.caption);
    }
    auto* about = Named<QAction>(&window, "mnuAbout");
    QVERIFY(about);
    QCOMPARE(Visible(about->text()), QStringLiteral("Sobre o Quindral"));
    // The entry is an action placed directly on the menu bar and opens no menu of its own.
    QVERIFY(!about->menu());
    QVERIFY(window.menuBar()->actions().contains(about));
  }

  // A folder left in the middle of a conversion is put back as it was when the window opens on it, and says so.
  void aFolderLeftMidConversionIsRecoveredWhenChosen() {
    const QString hero = MakeFolder(QStringLiteral("interrupted/hero"));
    WriteCharacter(hero);
    // The snapshot must be taken before the traces of the crash are laid down, since it is what
    // the recovery has to bring back.
    const QMap<QString, QByteArray> before = ReadTree(hero);
    QDir(hero).mkpath(QStringLiteral("Backup/0001 2026-01-01 00-00-00 convers\u00e3o"));
    WriteFile(hero + QStringLiteral("/Backup/0001 2026-01-01 00-00-00 convers\u00e3o/hero.cmd"), "half a copy");
    WriteFile(hero + QStringLiteral("/.hero.cmd.quindral-tmp"), "half a conversion");
    const quindral::conversion::Journal journal{quindral::conversion::Journal::Phase::Writing,
                                                "0001 2026-01-01 00-00-00 convers\xc3\xa3o",
                                                true,
                                                {},
                                                {},
                                                {},
                                                {}};
    WriteFile(hero + QStringLiteral("/Backup/.quindral-journal"),
              QByteArray::fromStdString(quindral::conversion::JournalText(journal)));
    const auto window = OpenWindow(hero);
    // Retries while events are processed, so the box may come after OpenWindow has returned. A
    // failure leaves the test here, so front() is not called on an empty list.
    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    QCOMPARE(boxes_.shown.front().request.text,
             QString::fromUtf8("Uma convers\u00e3o desta pasta foi interrompida e agora foi desfeita: os arquivos "
                               "est\u00e3o como antes dela."));
    // The lock file stays in Backup after the recovery and is taken out of the comparison.
    // Everything else must match the snapshot, so the half copy, the temporary file and the
    // journal have to be gone.
    QMap<QString, QByteArray> now = ReadTree(hero);
    now.remove(QStringLiteral("Backup/.quindral-lock"));
    QCOMPARE(now, before);
  }

  void theAboutEntryOpensAModalAboutWindow() {
    const auto window = OpenWindow(MakeFolder(QStringLiteral("about")));
    QString shownName;
    bool modal = false;
    // Queued before the action is triggered, because trigger() does not return until the modal
    // window closes; the lambda runs inside that window's event loop. It stores what it sees for
    // the checks after trigger(), as a failed QCOMPARE in here would leave the lambda and not the
    // test. With no modal window, shownName stays empty and the first check fails.
    QTimer::singleShot(0, window.get(), [&] {
      QWidget* about = QApplication::activeModalWidget();
      if (!about) return;
      shownName = about->objectName();
      modal = about->isModal() && about->parentWidget() == window.get();
      ClickAsUser(Named<QPushButton>(window.get(), "cmdConvertir"));  // blocked by the About window
      // This click closes the About window and lets trigger() return; without it the test would
      // wait on the open window.
      QTest::mouseClick(Named<QPushButton>(about, "cmd"), Qt::LeftButton);
    });
    Named<QAction>(window.get(), "mnuAbout")->trigger();
    QCOMPARE(shownName, QStringLiteral("frmAbout"));
    QVERIFY(modal);
    // The click on "Converter" under the modal window must have had no effect, so no message box
    // was asked for.
    QVERIFY(boxes_.shown.empty());
    QVERIFY(!QApplication::activeModalWidget());
  }

  // Each row is a set of files, name to content, and the status line expected for a folder that
  // holds just those.
  void theStatusLineTellsWhatTheFolderHolds_data() {
    QTest::addColumn<FileMap>("files");
    QTest::addColumn<QString>("expected");
    // Carries kVersionLine in its [Info] section, and the row that uses it expects "já convertido"
    // at the end of the status.
    const QByteArray converted = "[Info]\r\n" + kVersionLine + "\r\nname = \"Hero\"\r\n";
    QTest::newRow("a character") << FileMap{{"hero.def", kDefinitionFile},
                                            {"hero.air", kAnimationFile},
                                            {"hero.cns", kStateFile},
                                            {"hero.cmd", kCommandFile}}
                                 << QString::fromUtf8("Hero · 1 .def · 1 .air · 1 .cns · 1 .cmd");
    // hero.CNS counts along with moves.cns, so the extension is matched whatever its case: 2 .cns.
    QTest::newRow("a converted character")
        << FileMap{{"hero.def", converted}, {"hero.CNS", kStateFile}, {"moves.cns", kStateFile}}
        << QString::fromUtf8("Hero · 1 .def · 0 .air · 2 .cns · 0 .cmd · já convertido");
    // a.def has no name, so the name is taken from b.def, where it stands without quotes.
    QTest::newRow("the name in the second definition file")
        << FileMap{{"a.def", "[Files]\r\ncmd = a.cmd\r\n"}, {"b.def", "[Info]\r\nname = Zed\r\n"}}
        << QString::fromUtf8("Zed · 2 .def · 0 .air · 0 .cns · 0 .cmd");
    // File names outside ASCII are counted like the others. The name shown comes from inside the
    // definition file, not from the file's name.
    QTest::newRow("names in Japanese and Portuguese")
        << FileMap{{QString::fromUtf8("ハヤテ.def"), kDefinitionFile}, {QString::fromUtf8("ação.cns"), kStateFile}}
        << QString::fromUtf8("Hero · 1 .def · 0 .air · 1 .cns · 0 .cmd");
    // Without a definition file there is no name, and the line starts at the counts.
    QTest::newRow("no definition file") << FileMap{{"hero.cmd", kCommandFile}}
                                        << QString::fromUtf8("0 .def · 0 .air · 0 .cns · 1 .cmd");
    QTest::newRow("an empty folder") << FileMap{} << QStringLiteral("Nenhum arquivo de personagem nesta pasta");
    // hero.def.bak ends in .bak, so it is no definition file, and the folder reads the same as an
    // empty one.
    QTest::newRow("other files only") << FileMap{{"readme.txt", "hi"}, {"hero.def.bak", "x"}}
                                      << QStringLiteral("Nenhum arquivo de personagem nesta pasta");
  }

  void theStatusLineTellsWhatTheFolderHolds() {
    QFETCH(FileMap, files);
    QFETCH(QString, expected);
    // The row's tag names the folder, which gives each row a folder of its own. A tag therefore
    // has to be valid as a folder name.
    const QString folder = MakeFolder(QStringLiteral("status/") + QString::fromLatin1(QTest::currentDataTag()));
    for (auto file = files.cbegin(); file != files.cend(); ++file) WriteFile(folder + '/' + file.key(), file.value());
    const auto window = OpenWindow(folder);
    QCOMPARE(StatusOf(*window), expected);
  }

  void theWindowGrowsByTheStatusLineOnly() {
    const QString hero = MakeFolder(QStringLiteral("grow/hero"));
    // A name of 300 wide letters is far longer than 401 pixels can show, so a status line that
    // asked for the width of its text would push the window wider.
    WriteFile(hero + QStringLiteral("/hero.def"), "[Info]\r\nname = \"" + QByteArray(300, 'W') + "\"\r\n");
    const auto window = OpenWindow(hero);
    QVERIFY(StatusOf(*window).startsWith(QStringLiteral("WWWW")));
    QStatusBar* status = window->statusBar();
    QCOMPARE(status->objectName(), QStringLiteral("sbrStatus"));
    QCOMPARE(window->centralWidget()->size(), QSize(401, 168));
    // The height is the menu bar, the 168 of the central area and the status line, with no gap
    // between them. The width stays at 401.
    QCOMPARE(window->size(), QSize(401, window->menuBar()->height() + 168 + status->height()));
    // QRect::bottom() is the last row inside the rectangle, top + height - 1, hence the + 1: with
    // the central area at y = 20 it is 187, and the status line starts at 188.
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
    // The end of the status is still in text(), so the cut affects what is drawn and not the text
    // that is kept.
    QVERIFY(whole.endsWith(QString::fromUtf8("0 .cmd")));
    const QString shown = status->ShownText();
    QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() < whole.size(), qPrintable(shown));
    QVERIFY(status->fontMetrics().horizontalAdvance(shown) <= status->contentsRect().width());
    QCOMPARE(TipOf(*status), whole);

    // A status that fits is shown whole with no tip; the fonts decide whether this one does.
    PickFolder(*window, empty);
    const QString message = QStringLiteral("Nenhum arquivo de personagem nesta pasta");
    QCOMPARE(status->text(), message);
    // The same measure as the label's width test, taken with the fonts at hand. The two checks
    // below then hold either way: uncut with no tip when it fits, cut with the whole message as
    // tip when it does not.
    const bool fits = status->fontMetrics().horizontalAdvance(message) <= status->contentsRect().width();
    QCOMPARE(status->ShownText() == message, fits);
    QCOMPARE(TipOf(*status), fits ? QString() : message);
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
    QCOMPARE(
        character->actions(),
        (QList<QAction*>{Named<QAction>(window.get(), "mnuPrevia"), Named<QAction>(window.get(), "mnuVerificar"),
                         Named<QAction>(window.get(), "mnuRestaurar"), Named<QAction>(window.get(), "mnuConverterPara"),
                         Named<QAction>(window.get(), "mnuColecao")}));
    struct Caption {
      QString text;
      QString shown;
      QKeySequence mnemonic;
    };
    // Alt+P and Alt+C come twice without a clash: an entry's letter acts while its menu is open,
    // the others in the window itself. Within each group the letters must differ: C, S, P, Q for
    // the window and P, V, R, O, C for the entries.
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
      // mnemonic() reads the key from the marked letter of the raw text, so moving the mark in a
      // translation changes the result even if the visible caption stays the same.
      QCOMPARE(QKeySequence::mnemonic(caption.text), caption.mnemonic);
    }
    QCOMPARE(convert->shortcut(), QKeySequence(Qt::ALT | Qt::Key_C));

    QStringList order;
    auto* widget = Named<QWidget>(window.get(), "Drive1");
    // The focus chain is a ring that also passes through widgets Tab does not stop at, which are
    // skipped. The test stands at the end of the loop because the walk starts on the widget that
    // ends it. It stops on coming back to Drive1 or when four names are collected.
    do {
      if (widget->focusPolicy() & Qt::TabFocus) order << widget->objectName();
      widget = widget->nextInFocusChain();
    } while (widget != Named<QWidget>(window.get(), "Drive1") && order.size() < 4);
    QCOMPARE(order, (QStringList{"Drive1", "Dir1", "cmdConvertir", "cmdSair"}));
  }

  // Runs the application's event loop, so it comes last.
  void sairEndsTheProgram() {
    const auto window = OpenWindow(MakeFolder(QStringLiteral("leave")));
    // Queued now and run once exec() below has started the event loop. exec() returns when the
    // click ends the program, and 0 is the normal exit code.
    QTimer::singleShot(0, window.get(),
                       [&] { QTest::mouseClick(Named<QPushButton>(window.get(), "cmdSair"), Qt::LeftButton); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(boxes_.shown.empty());
  }
};

QTEST_MAIN(FrmQuindralTest)
#include "frm_quindral_test.moc"
