// Converting the chosen character into another folder from the main window: the new folder
// written whole, the character's own left as it was, and nothing written when cancelled or refused.
#include "conversion/run/conversion_run.hpp"
#include "main_window_harness.hpp"

using namespace quindral::ui::testing;
using quindral::ui::FrmQuindral;
using quindral::ui::MainWindowSeams;

class ConversionIntoControllerTest : public QObject, public MainWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(quindral::ui::InstallTranslations()); }
  // QtTest runs this before each test function, so the exact box counts below belong to one test.
  void init() { ResetSeams(); }

  void converterParaOutraPastaWritesANewFolderAndLeavesTheCharacterAsItWas() {
    const QString hero = MakeFolder(QStringLiteral("into/hero"));
    WriteCharacter(hero);
    // The explicit length of 8 covers the four letters, the zero byte, 0x01, CR and LF. Without it
    // QByteArray would stop at the zero byte and keep 4 bytes.
    WriteFile(MakeFolder(QStringLiteral("into/hero/sons")) + QStringLiteral("/golpe.snd"),
              QByteArray("RIFF\0\x01\r\n", 8));
    const QString inPlace = MakeFolder(QStringLiteral("into/inplace/hero"));
    WriteCharacter(inPlace);
    WriteFile(MakeFolder(QStringLiteral("into/inplace/hero/sons")) + QStringLiteral("/golpe.snd"),
              QByteArray("RIFF\0\x01\r\n", 8));
    // A twin with the same content and folder name is converted in place to produce the expected
    // tree. Its backup is left out of the reading, so the new folder must match without one.
    QVERIFY(quindral::conversion::RunConversion(quindral::ui::PathFromText(inPlace)).converted());
    const QMap<QString, QByteArray> expected = ReadTreeOutsideBackup(inPlace);
    const QMap<QString, QByteArray> before = ReadTree(hero);
    const QString destination = MakeFolder(QStringLiteral("into/novos"));
    RecordingFolderChooser chooser;
    chooser.answer = destination;
    FrmQuindral window(hero, MainWindowSeams{&boxes_, &urls_, {}, nullptr, &chooser});
    window.show();
    // Starts as true so that the later check also fails if the hook on the open box never runs.
    bool enabledWhileOpen = true;
    boxes_.whileOpen = [&] { enabledWhileOpen = window.isEnabled(); };

    Named<QAction>(&window, "mnuConverterPara")->trigger();

    QCOMPARE(chooser.asked.size(), size_t{1});
    QCOMPARE(chooser.asked.front().caption, QString::fromUtf8("Escolha a pasta onde gravar o personagem convertido"));
    // The chooser starts in the folder that holds the character: into for into/hero.
    QCOMPARE(chooser.asked.front().start, scratch_.filePath(QStringLiteral("into")));
    // The box may appear after trigger() has returned, so this check polls and lets events run.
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
    // Hidden entries are listed too, so anything left beside the finished hero folder fails the
    // test.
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
    // The character's folder name is added to the chosen folder, so choosing hero gives the target
    // hero/hero, which lies inside the source.
    Named<QAction>(&window, "mnuConverterPara")->trigger();
    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    QCOMPARE(boxes_.shown.front().request.text,
             QString::fromUtf8("A conversão foi interrompida.\n\n%1: fica dentro da pasta do personagem %2")
                 .arg(Shown(hero + QStringLiteral("/hero")), Shown(hero)));
    QTRY_VERIFY(window.isEnabled());
    // One snapshot from before both attempts covers the cancelled and the refused one.
    QCOMPARE(ReadTree(hero), before);
  }
};

QTEST_MAIN(ConversionIntoControllerTest)
#include "conversion_into_controller_test.moc"
