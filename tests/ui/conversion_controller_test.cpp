// Converting the chosen character in place from the main window: the completion box, the
// questions before a second conversion or one in the newer syntax, failures, a folder without
// character files or a character's Backup, and the run on a worker while the window repaints.
#include <QAbstractButton>

#include "conversion/run/conversion_run.hpp"
#include "main_window_harness.hpp"
#include "ui/conversion_controller.hpp"
#include "ui/eliding_label.hpp"
#include "ui/status_line.hpp"
#include "ui/workflow_context.hpp"

using namespace quindral::ui::testing;
using quindral::ui::FrmQuindral;
using quindral::ui::MainWindowSeams;

namespace {

// Counts the paint events of a widget.
class PaintCounter : public QObject {
 public:
  // Running total; tests compare two readings of it instead of expecting an exact number of
  // paints.
  int paints = 0;

 protected:
  // Adds one for a paint event and zero for others. Returning false passes the event on, so the
  // watched widget still paints itself.
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint;
    return false;
  }
};

}  // namespace

// The fixture's boxes_ records the message boxes and answers the questions in place of a user. Two
// tests pass a null recorder instead, to drive the real boxes.
class ConversionControllerTest : public QObject, public MainWindowFixture {
  Q_OBJECT

 private slots:
  // The tests compare whole Portuguese sentences, so the translations are installed before the
  // first window exists.
  void initTestCase() { QVERIFY(quindral::ui::InstallTranslations()); }
  // Clears the recorders before each test, since the tests count boxes from zero and index into
  // them.
  void init() { ResetSeams(); }

  // The window opens on one folder and then picks another, which shows that the conversion follows
  // the folder shown at the click and not the one the window started with.
  void converterConvertsTheShownFolderAndShowsTheMessage() {
    const QString start = MakeFolder(QStringLiteral("program"));
    const QString hero = MakeFolder(QStringLiteral("program/hero"));
    WriteFile(hero + QStringLiteral("/hero.cmd"), kCommandFile);
    const auto window = OpenWindow(start);
    PickFolder(*window, hero);

    auto* convert = Named<QPushButton>(window.get(), "cmdConvertir");
    // Starts as true, the opposite of what is expected, so the test fails if the box never opens.
    bool enabledWhileOpen = true;
    boxes_.whileOpen = [&] {
      enabledWhileOpen = window->isEnabled();
      boxes_.whileOpen = nullptr;
      ClickAsUser(convert);  // a disabled window starts no second run
    };
    ClickAsUser(convert);

    // The box appears when the worker's result has come back through the event loop, hence the
    // wait.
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
    // The folder the window started in has not been taken for the character.
    QVERIFY(!QFileInfo::exists(start + QStringLiteral("/Backup")));
  }

  void theRealBoxHasOkOnlyAndTakesInputWhileTheWindowIsDisabled() {
    const QString hero = MakeFolder(QStringLiteral("real/hero"));
    WriteFile(hero + QStringLiteral("/hero.cmd"), kCommandFile);
    FrmQuindral window(hero, MainWindowSeams{nullptr, &urls_, {}});  // the machine's own message boxes
    window.show();

    // The defaults of icon, buttonCount, windowEnabled and closedByOk are the opposite of the
    // expected values, so a handler that never ran cannot pass for a correct box.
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
    // Registered before the click, because the box appears later from the event loop and would
    // wait for a user if no handler were ready to answer it.
    WhenABoxOpens(&window, [&](QMessageBox& box) {
      int answers = 0;
      QString detailsButton;
      for (QAbstractButton* button : box.buttons()) {
        // The details button has the action role and is not counted, so a box with Ok and details
        // gives one answer.
        answers += box.buttonRole(button) != QMessageBox::ActionRole;
        if (box.buttonRole(button) == QMessageBox::ActionRole) detailsButton = button->text();
      }
      // The values follow the order of the fields in Seen. The false stands for closedByOk, which
      // can be known only after the click below.
      seen = {true,  box.windowTitle(),  box.text(),   box.icon(), answers, box.standardButtons(), window.isEnabled(),
              false, box.detailedText(), detailsButton};
      if (QAbstractButton* ok = box.button(QMessageBox::Ok)) QTest::mouseClick(ok, Qt::LeftButton);
      seen.closedByOk = !box.isVisible();
      // If the click on Ok did not close the box, it is closed here, so that the test fails on
      // closedByOk instead of hanging in an open box.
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
    // A fresh character goes straight to its completion box: the first recorded box is a message
    // and not a question.
    QVERIFY(!shown.asked);
    QCOMPARE(shown.request.text, CompletionText(hero));
    // Each file has a line, even hero.air with no changes, and the word for line follows the
    // number: singular for 1, plural for 0 and 2. The result of the check stands after a blank
    // line.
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

  // The recorded boxes number the steps: the first completion is 1, the question answered with Não
  // is 2, the question answered with Sim is 3 and the second completion is 4.
  void aConvertedCharacterIsConvertedAgainOnlyAfterSim() {
    const QString hero = MakeFolder(QStringLiteral("twice/hero"));
    WriteCharacter(hero);
    const auto window = OpenWindow(hero);
    auto* convert = Named<QPushButton>(window.get(), "cmdConvertir");
    ClickAsUser(convert);
    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    // Names and bytes of the folder after the first conversion, the state that a refused second
    // one must leave as it is.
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

    // Compared without waiting: the question is asked and answered within the click. A run started
    // in spite of Não would show in the folder comparison below.
    QCOMPARE(boxes_.shown.size(), size_t{2});
    const auto& question = boxes_.shown.back();
    QVERIFY(question.asked);
    QCOMPARE(question.owner, window.get());
    QCOMPARE(question.request.caption, QStringLiteral("Quindral"));
    QCOMPARE(question.request.text, QString::fromUtf8("Este personagem já foi convertido. Converter de novo?"));
    QCOMPARE(question.request.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.request.buttonTexts.value(QMessageBox::Yes), QStringLiteral("Sim"));
    QCOMPARE(question.request.buttonTexts.value(QMessageBox::No), QString::fromUtf8("Não"));
    // Não is the default, so a hasty Return does not convert a second time.
    QCOMPARE(question.request.defaultButton, QMessageBox::No);
    QVERIFY(!enabledWhileAsked);
    QVERIFY(window->isEnabled());
    QCOMPARE(ReadTree(hero), converted);

    // Sim: converted as usual, a second time.
    boxes_.answer = true;
    ClickAsUser(convert);

    // Two boxes more than before, the question at index 2 and the completion at index 3. The wait
    // is for the worker that the answer started.
    QTRY_COMPARE(boxes_.shown.size(), size_t{4});
    QVERIFY(boxes_.shown[2].asked);
    QVERIFY(!boxes_.shown[3].asked);
    QCOMPARE(boxes_.shown[3].request.text, CompletionText(hero));
    QVERIFY(boxes_.shown[3].request.details.startsWith(QStringLiteral(
        "hero.def: 2 linhas alteradas\n")));  // the new version line; the old one loses its blanks before ";"
    // A conversion adds its version line without replacing the one already there, so two runs
    // leave two.
    QCOMPARE(ReadFile(hero + QStringLiteral("/hero.def")).count("mugenversion"), 2);  // a second version line
    QVERIFY(window->isEnabled());
  }

  void aCharacterInTheNewerSyntaxIsConvertedOnlyAfterSim() {
    const QString hero = MakeFolder(QStringLiteral("newer/hero"));
    WriteCharacter(hero);
    // The extra blank before the value and the comment after it test what the question quotes: it
    // shows the bare 11,29,2000.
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
    QCOMPARE(
        question.request.text,
        QString::fromUtf8("Este personagem já usa a sintaxe nova (mugenversion = 11,29,2000). Converter assim mesmo?"));
    QCOMPARE(question.request.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.request.buttonTexts.value(QMessageBox::Yes), QStringLiteral("Sim"));
    QCOMPARE(question.request.buttonTexts.value(QMessageBox::No), QString::fromUtf8("Não"));
    QCOMPARE(question.request.defaultButton, QMessageBox::No);
    QVERIFY(window->isEnabled());
    // The refusal leaves names and bytes as they were, so no backup folder has appeared either.
    QCOMPARE(ReadTree(hero), before);

    // Sim: converted as usual.
    boxes_.answer = true;
    ClickAsUser(convert);
    // Three boxes in all: the refused question, the accepted question and the completion.
    QTRY_COMPARE(boxes_.shown.size(), size_t{3});
    QVERIFY(boxes_.shown[1].asked);
    QCOMPARE(boxes_.shown[2].request.text, CompletionText(hero));
    // After Sim the definition carries the conversion's own version line, although it came with a
    // different one.
    QVERIFY(ReadFile(hero + QStringLiteral("/hero.def")).contains(kVersionLine));
  }

  void aFailingCheckIsShownLikeAFailingRunAndConvertsNothing() {
    const QString hero = MakeFolder(QStringLiteral("unchecked/hero"));
    WriteCharacter(hero);
    const QMap<QString, QByteArray> before = ReadTree(hero);
    // Reading hero.def fails. The question whether the character was converted before depends on
    // that file, so the failure comes up before a run can start.
    UnreadableFile files(Native(hero + QStringLiteral("/hero.def")));
    FrmQuindral window(hero, MainWindowSeams{&boxes_, &urls_, {}, &files});
    window.show();
    bool enabledWhileOpen = true;
    // The hook looks at the window while the box is up, and the variable keeps the answer for the
    // checks after the click.
    boxes_.whileOpen = [&] { enabledWhileOpen = window.isEnabled(); };

    QTest::mouseClick(Named<QPushButton>(&window, "cmdConvertir"), Qt::LeftButton);

    // No waiting here: the check is made within the click, so its failure is shown before the
    // click returns.
    QCOMPARE(boxes_.shown.size(), size_t{1});
    const auto& failure = boxes_.shown.front();
    // A definition that cannot be read leads to an error box and not to a question, so no answer
    // can start the conversion.
    QVERIFY(!failure.asked);
    QVERIFY2(failure.request.text.startsWith(QString::fromUtf8("A conversão foi interrompida.\n\n")),
             qPrintable(failure.request.text));
    QVERIFY2(failure.request.text.contains(Shown(hero + QStringLiteral("/hero.def"))),
             qPrintable(failure.request.text));
    QCOMPARE(failure.request.caption, QStringLiteral("Quindral"));
    QCOMPARE(failure.request.icon, QMessageBox::Warning);
    QCOMPARE(failure.request.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!enabledWhileOpen);
    QVERIFY(window.isEnabled());
    QCOMPARE(ReadTree(hero), before);
    QVERIFY(!QFileInfo::exists(hero + QStringLiteral("/Backup")));  // checked before the run began
  }

  // Two rounds with the real question: Return takes the default Não and changes nothing, then a
  // click on Sim converts.
  void theRealQuestionAnswersNaoByDefaultAndSimWhenClicked() {
    const QString hero = MakeFolder(QStringLiteral("realquestion/hero"));
    // The version line is in place from the start, so the first click already asks and no earlier
    // conversion is needed.
    WriteFile(hero + QStringLiteral("/hero.def"), "[Info]\r\n" + kVersionLine + "\r\nname = \"Hero\"\r\n");
    const QMap<QString, QByteArray> before = ReadTree(hero);
    FrmQuindral window(hero, MainWindowSeams{nullptr, &urls_, {}});  // the machine's own message boxes
    window.show();
    auto* convert = Named<QPushButton>(&window, "cmdConvertir");

    // Filled inside the handler and compared after the click, because the box and its buttons are
    // gone by then.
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
        // The button is tested for null first. Without that, a box with neither a No button nor a
        // default would compare null with null and count as correct.
        seen.noIsDefault = box.button(QMessageBox::No) && box.defaultButton() == box.button(QMessageBox::No);
        seen.windowEnabled = window.isEnabled();
        // Prepared before the question is answered: if Return meant Sim, a completion box would
        // follow, and this handler notes it and closes it.
        WhenABoxOpens(&round, [&](QMessageBox& next) {
          seen.anotherBox = true;
          next.done(QMessageBox::Ok);
        });
        QTest::keyClick(&box, Qt::Key_Return);  // the default answer
        // Closes the question if the key did not, so the click below can return and the checks
        // report what went wrong.
        if (box.isVisible()) box.done(QMessageBox::No);
      });
      // The question is answered inside this call, so the values in seen are ready as soon as it
      // returns.
      QTest::mouseClick(convert, Qt::LeftButton);
    }

    QCOMPARE(seen.caption, QStringLiteral("Quindral"));
    QCOMPARE(seen.text, QString::fromUtf8("Este personagem já foi convertido. Converter de novo?"));
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(seen.yes, QStringLiteral("Sim"));
    QCOMPARE(seen.no, QString::fromUtf8("Não"));
    QVERIFY(seen.noIsDefault);
    // The real box gives a question its own icon, unlike the completion box, which has none.
    QCOMPARE(seen.icon, QMessageBox::Question);
    QVERIFY(!seen.windowEnabled);
    QVERIFY(!seen.anotherBox);
    QVERIFY(window.isEnabled());
    QCOMPARE(ReadTree(hero), before);

    QString completion;
    {
      QObject round;
      WhenABoxOpens(&round, [&](QMessageBox& question) {
        // Waits for the completion box before Sim is clicked, so there is a handler for it
        // whenever the worker finishes.
        WhenABoxOpens(&round, [&](QMessageBox& done) {
          completion = done.text();
          done.done(QMessageBox::Ok);
        });
        QTest::mouseClick(question.button(QMessageBox::Yes), Qt::LeftButton);
        if (question.isVisible()) question.done(QMessageBox::No);
      });
      QTest::mouseClick(convert, Qt::LeftButton);
      // This wait has to stay inside the block: round must live until the completion box has been
      // answered, as its handler is tied to that object.
      QTRY_VERIFY(!completion.isEmpty());  // the run ends on a worker, after the click
    }

    QCOMPARE(completion, CompletionText(hero));
    // The backup holds the definition as it was before this conversion, version line included.
    QCOMPARE(ReadFile(hero + QStringLiteral("/Backup/hero.def")), before.value(QStringLiteral("hero.def")));
    QVERIFY(window.isEnabled());
  }

  // Here the check before the run passes and the run itself fails, so the error comes back from
  // the worker, unlike an unreadable definition.
  void aFailingRunShowsTheErrorAndLeavesTheWindowEnabled() {
    const QString hero = MakeFolder(QStringLiteral("failing/hero"));
    WriteFile(hero + QStringLiteral("/hero.cmd"), kCommandFile);
    // A plain file in the place of the backup folder: the folder cannot be made, and the run stops
    // there.
    WriteFile(hero + QStringLiteral("/Backup"), "not a folder");
    const auto window = OpenWindow(hero);
    auto* convert = Named<QPushButton>(window.get(), "cmdConvertir");
    bool enabledWhileOpen = true;
    boxes_.whileOpen = [&] { enabledWhileOpen = window->isEnabled(); };

    QTest::mouseClick(convert, Qt::LeftButton);

    // The failure is reported by the worker, so it has to be waited for.
    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    const auto& failure = boxes_.shown.front().request;
    QVERIFY2(failure.text.contains(Shown(hero + QStringLiteral("/Backup"))), qPrintable(failure.text));
    QVERIFY(!failure.text.contains(QStringLiteral("Seu Personagem")));
    QCOMPARE(failure.caption, QStringLiteral("Quindral"));
    QCOMPARE(failure.icon, QMessageBox::Warning);
    QCOMPARE(failure.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!enabledWhileOpen);
    QVERIFY(window->isEnabled());
    // The originals are kept before anything is rewritten, so a run that cannot make its backup
    // leaves the character as it was.
    QCOMPARE(ReadFile(hero + QStringLiteral("/hero.cmd")), kCommandFile);

    // The program goes on: once the obstacle is gone the same window converts.
    QVERIFY(QFile::remove(hero + QStringLiteral("/Backup")));
    // Clicking again in the same window shows that the failed run left no state behind that blocks
    // the next one.
    QTest::mouseClick(convert, Qt::LeftButton);
    QTRY_COMPARE(boxes_.shown.size(), size_t{2});
    QCOMPARE(boxes_.shown.back().request.text, CompletionText(hero));
  }

  // Converting and previewing both refuse a folder that holds just a readme, with the same message
  // and without opening a preview.
  void aFolderWithoutCharacterFilesIsSaidSoInsteadOfConvertingOrPreviewing() {
    const QString empty = MakeFolder(QStringLiteral("nothing/here"));
    WriteFile(empty + QStringLiteral("/readme.txt"), "hi");
    const auto window = OpenWindow(empty);
    const std::function<void()> actions[] = {
        [&] { QTest::mouseClick(Named<QPushButton>(window.get(), "cmdConvertir"), Qt::LeftButton); },
        [&] { Named<QAction>(window.get(), "mnuPrevia")->trigger(); },
    };
    for (const auto& act : actions) {
      // A new recorder is assigned into the same object, so the window's pointer to it stays
      // valid. The assignment drops the hook too, which is why whileOpen is set afterwards.
      boxes_ = RecordingMessageBoxes();
      bool enabledWhileOpen = true;
      boxes_.whileOpen = [&] { enabledWhileOpen = window->isEnabled(); };
      act();
      // Both actions find the folder without character files before they hand over to a worker, so
      // nothing is waited for.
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
    // The conversion is run directly, without a window, to obtain a real backup folder with
    // originals in it.
    QVERIFY(quindral::conversion::RunConversion(Native(hero)).converted());
    const QString backup = hero + QStringLiteral("/Backup");
    const QMap<QString, QByteArray> before = ReadTree(hero);
    // The status line shows this text alone; each of the three boxes shows it after an opening
    // sentence of its own.
    const QString refusal =
        Shown(backup) + QString::fromUtf8(": é a pasta de cópias de um personagem; converta a pasta do personagem");
    const auto window = OpenWindow(hero);
    PickFolder(*window, backup);
    QCOMPARE(StatusOf(*window), refusal);
    // Each action is paired with its opening sentence, so one loop can compare the whole text of
    // the box.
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
      // The wait covers all three actions, whether the refusal comes within the click or from a
      // worker.
      QTRY_COMPARE(boxes_.shown.size(), size_t{1});
      QCOMPARE(boxes_.shown.front().request.text, QString::fromUtf8(opening) + refusal);
      QCOMPARE(boxes_.shown.front().request.icon, QMessageBox::Warning);
      QTRY_VERIFY(window->isEnabled());
      QVERIFY(!QApplication::activeModalWidget());
    }
    // Taken over the whole character, so neither the originals in the backup nor the converted
    // files beside it have changed.
    QCOMPARE(ReadTree(hero), before);
  }

  void aConversionRunsOnAWorkerWhileTheWindowRepaints() {
    const QString hero = MakeFolder(QStringLiteral("worker/hero"));
    WriteCharacter(hero);
    // The worker stops at hero.cmd until Release, so the checks in between see a conversion that
    // is certainly unfinished.
    HeldFileSystem files(Native(hero + QStringLiteral("/hero.cmd")));
    FrmQuindral window(hero, MainWindowSeams{&boxes_, &urls_, {}, &files});
    // Destroyed before the window, so a check that fails halfway releases the worker before the
    // window goes away.
    const ReleaseOnExit release(files);
    window.show();
    auto* status = Named<QLabel>(&window, "lblStatus");
    PaintCounter counter;
    // The counter is destroyed before the label it watches. Qt drops a destroyed event filter by
    // itself, so it needs no removal.
    status->installEventFilter(&counter);

    QTest::mouseClick(Named<QPushButton>(&window, "cmdConvertir"), Qt::LeftButton);
    QTRY_VERIFY(files.Reached());  // the run is in hand on the worker, and the event loop turns
    QVERIFY(!window.isEnabled());
    QCOMPARE(status->text(), QString::fromUtf8("Convertendo…"));
    // The reading is taken while the worker is held. update() merely requests a paint and the
    // event loop delivers it, so a higher count afterwards proves that the run does not block the
    // window.
    const int painted = counter.paints;
    status->update();
    QTRY_VERIFY(counter.paints > painted);
    // close() returns false when the window turns the close event down, as it must while the
    // worker uses its file system.
    QVERIFY(!window.close());  // closing waits for the run
    QVERIFY(boxes_.shown.empty());

    files.Release();
    // The result reaches this thread through the event loop, so the box appears some time after
    // the release.
    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    QCOMPARE(boxes_.shown.front().request.text, CompletionText(hero));
    QCOMPARE(boxes_.shown.front().request.icon, QMessageBox::NoIcon);
    QVERIFY(window.isEnabled());
    // The status line ends with the check of the result.
    QVERIFY2(status->text().endsWith(QString::fromUtf8(" · já convertido · nenhum problema encontrado")),
             qPrintable(status->text()));
  }

  // The controller needs no main window: a widget to act over, a status line and the seams.
  void theControllerAloneConvertsTheFolderItIsGiven() {
    QString hero = MakeFolder(QStringLiteral("alone/hero"));
    WriteCharacter(hero);
    RecordingFolderChooser chooser;
    QWidget window;
    // The window is the parent and deletes the label. The status line takes it by reference and,
    // being declared later, is destroyed before it.
    auto* label = new quindral::ui::ElidingLabel(&window);
    quindral::conversion::FileSystem& files = quindral::conversion::MachineFileSystem();
    quindral::ui::StatusLine status(*label, files);
    quindral::ui::WorkInHand work;
    // The context ties together the objects declared above, and the controller works through it,
    // so they are declared in this order and destroyed in reverse. The folder comes from a
    // function, which lets the controller ask for it when it acts.
    quindral::ui::WorkflowContext context{window, boxes_, files, chooser, status, work, [&] { return hero; }};
    quindral::ui::ConversionController conversion(context);

    conversion.OnConvertClicked();
    QVERIFY(!window.isEnabled());  // until the worker's result comes back through the event loop
    QTRY_COMPARE(boxes_.shown.size(), size_t{1});
    // The box belongs to the plain widget of the context, which takes the place of the main
    // window.
    QCOMPARE(boxes_.shown.front().owner, &window);
    QCOMPARE(boxes_.shown.front().request.text, CompletionText(hero));
    QVERIFY(window.isEnabled());
    QVERIFY2(label->text().endsWith(QString::fromUtf8(" · já convertido · nenhum problema encontrado")),
             qPrintable(label->text()));
    QCOMPARE(ReadFile(hero + QStringLiteral("/Backup/hero.cns")), kStateFile);
  }
};

// The tests show windows, dialogs and real message boxes, so they need a full application object.
QTEST_MAIN(ConversionControllerTest)
#include "conversion_controller_test.moc"
