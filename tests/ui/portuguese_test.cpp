// Qt's own words, dates and numbers in Portuguese, as the program shows them.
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
#include "ui/window_language.hpp"

using namespace quindral::ui;

class PortugueseTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(InstallTranslations()); }

  void datesAndNumbersAreWrittenAsInBrazil() {
    QCOMPARE(QLocale().toString(4358), QStringLiteral("4.358"));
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
    QFileDialog::ViewMode view = QFileDialog::Detail;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      view = dialog->viewMode();
      auto* buttons = dialog->findChild<QDialogButtonBox*>();
      chooseCaption = buttons->button(QDialogButtonBox::Open)->text();
      cancelCaption = buttons->button(QDialogButtonBox::Cancel)->text();
      dialog->reject();
    });
    QCOMPARE(MachineFolderChooser().ChooseFolder(nullptr, QStringLiteral("Escolha"), scratch.path()), QString());
    QCOMPARE(view, QFileDialog::List);
    QCOMPARE(chooseCaption, QStringLiteral("Es&colher"));
    QCOMPARE(cancelCaption, QStringLiteral("Cancelar"));
  }
};

QTEST_MAIN(PortugueseTest)
#include "portuguese_test.moc"
