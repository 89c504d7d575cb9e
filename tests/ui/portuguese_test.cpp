// Qt's own words, dates and numbers in Portuguese, as the program shows them, and the
// program's counted texts in their Portuguese forms.
#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ui/dialogs.hpp"
#include "ui/ui_texts.hpp"
#include "ui/window_language.hpp"

using namespace quindral::ui;

class PortugueseTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the other slots; a failure here makes Qt Test skip them, since the expected
  // words depend on the translations.
  void initTestCase() { QVERIFY(InstallTranslations()); }

  void countedTextsTakeTheFormOfTheirCount_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, const char* text, qsizetype count, const char* expected) {
      QTest::newRow(name) << QString::fromUtf8(text) << count << QString::fromUtf8(expected);
    };
    row("one blank-only line", texts::kPreviewBlankOnly, 1, "1 linha só muda espaços");
    // The count also takes the dot that groups thousands, so 4358 reads 4.358.
    row("many blank-only lines", texts::kPreviewBlankOnly, 4358, "4.358 linhas só mudam espaços");
    // The %1 stays in the expected text: Text fills in the count and leaves that marker for the
    // caller.
    row("one file restored", texts::kRestored, 1, "1 arquivo restaurado. O arquivo substituído está em:\n%1");
    row("files restored", texts::kRestored, 2, "2 arquivos restaurados. Os arquivos substituídos estão em:\n%1");
    row("one character", texts::kResultTotal, 1, "Total (1 personagem)");
    row("characters", texts::kResultTotal, 6, "Total (6 personagens)");
  }
  void countedTextsTakeTheFormOfTheirCount() {
    QFETCH(QString, text);
    QFETCH(qsizetype, count);
    QFETCH(QString, expected);
    // The temporary byte array lives until the whole expression ends, so the pointer stays valid
    // during the call.
    QCOMPARE(texts::Text(text.toUtf8().constData(), count), expected);
  }

  void datesAndNumbersAreWrittenAsInBrazil() {
    QCOMPARE(QLocale().toString(4358), QStringLiteral("4.358"));
    // The short format puts the day first, uses a 24-hour clock and drops the 30 seconds.
    QCOMPARE(QLocale().toString(QDateTime(QDate(2026, 12, 25), QTime(15, 11, 30)), QLocale::ShortFormat),
             QStringLiteral("25/12/2026 15:11"));
  }

  // The details button Qt adds to a box, beside the program's own words.
  void theDetailsButtonOfABoxIsPortuguese() {
    const auto box = BuildMessageBox(nullptr, PlainMessage(QStringLiteral("Pronto"), QStringLiteral("detalhes")));
    QStringList captions;
    for (QAbstractButton* button : box->buttons()) captions << button->text();
    QVERIFY2(captions.contains(QStringLiteral("Mostrar detalhes...")), qPrintable(captions.join('|')));
  }

  // Qt's folder dialog: Portuguese buttons, and the folders by name only (no type or date in the system's language).
  void theFolderChooserIsPortugueseAndListsNamesOnly() {
    const QTemporaryDir scratch;
    QString chooseCaption, cancelCaption;
    // Starts as Detail so that the List expected below shows that the timer's code ran and read
    // the dialog.
    QFileDialog::ViewMode view = QFileDialog::Detail;
    // Queued first because ChooseFolder blocks in the dialog's own event loop, where this timer
    // fires. The locals captured by reference outlive that call.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      view = dialog->viewMode();
      auto* buttons = dialog->findChild<QDialogButtonBox*>();
      chooseCaption = buttons->button(QDialogButtonBox::Open)->text();
      cancelCaption = buttons->button(QDialogButtonBox::Cancel)->text();
      // Ends the modal loop as Cancel does, so ChooseFolder returns an empty path; the captions
      // are copied before that.
      dialog->reject();
    });
    QCOMPARE(MachineFolderChooser().ChooseFolder(nullptr, QStringLiteral("Escolha"), scratch.path()), QString());
    QCOMPARE(view, QFileDialog::List);
    // The "&" marks the mnemonic and is part of the button's text.
    QCOMPARE(chooseCaption, QStringLiteral("Es&colher"));
    QCOMPARE(cancelCaption, QStringLiteral("Cancelar"));
  }
};

// Makes a QApplication, which the dialogs and the installed translations need.
QTEST_MAIN(PortugueseTest)
#include "portuguese_test.moc"
