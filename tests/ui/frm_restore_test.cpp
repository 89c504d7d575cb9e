// The restore dialog: the generations by their dates as the locale writes
// them, each entry whole, the original files as a last entry, and one question
// before accepting whose "Não" leaves the list open.
#include "ui/frm_restore.hpp"

#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "recording_seams.hpp"
#include "ui/window_language.hpp"

using quindral::conversion::BackupHistory;
using quindral::conversion::Generation;
using quindral::conversion::GenerationKind;
using quindral::conversion::RestoreTarget;
using quindral::ui::FrmRestore;
using quindral::ui::testing::RecordingMessageBoxes;

namespace {

// Newest first, as the history reads them: a conversion, the restore that undid the one before it, that one,
// all in one second, and a conversion from before generations were numbered.
BackupHistory History() {
  // The number after the files repeats the one that begins the folder's name, and is 0 for the
  // folder without one. The flag before the files is true for the conversion that was undone.
  return {
      {
          {"0004 2026-12-25 15-11-30 conversão", GenerationKind::Conversion, false, {"hero.cns", "hero.def"}, 4, {}},
          {"0003 2026-12-25 15-11-30 restauração", GenerationKind::Restore, false, {"hero.cns"}, 3, {}},
          {"0002 2026-12-25 15-11-30 conversão desfeita", GenerationKind::Conversion, true, {"hero.def"}, 2, {}},
          {"2026-12-25 15-10-05 conversão", GenerationKind::Conversion, false, {"hero.def"}, 0, {}},
      },
      {},
      {}};
}

// The list is looked up by its object name, as is the button below, so both names are fixed by
// these tests.
QListWidget* ListOf(QWidget& dialog) { return dialog.findChild<QListWidget*>(QStringLiteral("lstGeracoes")); }

QPushButton* RestoreButton(QWidget& dialog) { return dialog.findChild<QPushButton*>(QStringLiteral("cmdRestaurar")); }

}  // namespace

// Lets the test data carry this enum in a QVariant, which addColumn and QFETCH rely on. It has to
// stand outside any namespace and before its first use.
Q_DECLARE_METATYPE(RestoreTarget::Kind)

class FrmRestoreTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(quindral::ui::InstallTranslations()); }

  void theEntriesNameTheRunsByTheirDatesAndEndWithTheOriginal() {
    RecordingMessageBoxes boxes;
    FrmRestore dialog(History(), boxes);
    QListWidget* list = ListOf(dialog);
    QStringList rows;
    for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
    // The number in parentheses tells apart runs of the same second and is not the folder's own:
    // 0004, 0003 and 0002 read (3), (2) and (1), the newest highest. The run alone in its second
    // gets none. The original comes last, though it is not a generation in the history.
    QCOMPARE(rows, (QStringList{
                       QString::fromUtf8("Conversão de 25/12/2026 15:11:30 (3): hero.cns, hero.def"),
                       QString::fromUtf8("Restauração de 25/12/2026 15:11:30 (2): hero.cns"),
                       QString::fromUtf8("Conversão de 25/12/2026 15:11:30 (1) (desfeita): hero.def"),
                       QString::fromUtf8("Conversão de 25/12/2026 15:10:05: hero.def"),
                       QString::fromUtf8("Original (antes da primeira conversão)"),
                   }));
    QVERIFY(!(list->item(1)->flags() & Qt::ItemIsEnabled));  // a restore's generation is not gone back before
    // setCurrentRow() can choose a disabled entry from code, so the button has to be disabled on
    // its own account.
    list->setCurrentRow(1);
    QVERIFY(!RestoreButton(dialog)->isEnabled());
  }

  void aLongEntryWrapsWhole() {
    BackupHistory history = History();
    // The first entry goes from 2 files to 32, too many for one line of the dialog.
    for (int file = 0; file < 30; ++file)
      history.generations[0].files.push_back("golpe_especial_" + std::to_string(file) + ".cns");
    RecordingMessageBoxes boxes;
    FrmRestore dialog(history, boxes);
    dialog.show();
    // The entry's rectangle and the scroll range are those of a laid-out list, so the window must
    // be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget* list = ListOf(dialog);
    const QRect entry = list->visualItemRect(list->item(0));
    // No sideways scrolling and an entry that ends inside the viewport mean that the text is
    // wrapped and not running past the edge.
    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    QVERIFY2(entry.right() <= list->viewport()->width(), qPrintable(QString::number(entry.width())));
    QVERIFY(entry.height() > 2 * list->fontMetrics().height());  // wrapped onto lines of its own
  }

  // row is the position in the list built from History(): 0 to 3 are the generations and 4 the
  // original. kind and generation are what the dialog must report once accepted.
  void restaurarAsksOnceAndNaoLeavesTheListOpen_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("question");
    QTest::addColumn<RestoreTarget::Kind>("kind");
    QTest::addColumn<QString>("generation");
    // The question gives the time to the minute, 15:11, where the list also shows the seconds.
    QTest::newRow("a conversion") << 0
                                  << QString::fromUtf8(
                                         "Voltar os arquivos a como eram antes da conversão de "
                                         "25/12/2026 15:11? A conversão e as posteriores ficam desfeitas.")
                                  << RestoreTarget::Kind::Generation
                                  << QString::fromUtf8("0004 2026-12-25 15-11-30 conversão");
    QTest::newRow("a conversion from before the counter")
        << 3
        << QString::fromUtf8(
               "Voltar os arquivos a como eram antes da conversão de 25/12/2026 15:10? "
               "A conversão e as posteriores ficam desfeitas.")
        << RestoreTarget::Kind::Generation << QString::fromUtf8("2026-12-25 15-10-05 conversão");
    // The original is told by its kind alone, so the generation stays empty.
    QTest::newRow("the original") << 4
                                  << QString::fromUtf8(
                                         "Voltar os arquivos a como eram antes da primeira conversão? "
                                         "Todas as conversões ficam desfeitas.")
                                  << RestoreTarget::Kind::Original << QString();
  }

  void restaurarAsksOnceAndNaoLeavesTheListOpen() {
    QFETCH(int, row);
    QFETCH(QString, question);
    QFETCH(RestoreTarget::Kind, kind);
    QFETCH(QString, generation);
    RecordingMessageBoxes boxes;
    FrmRestore dialog(History(), boxes);
    dialog.show();
    ListOf(dialog)->setCurrentRow(row);
    QTest::mouseClick(RestoreButton(dialog), Qt::LeftButton);  // answered "Não"
    // One click gives one question, owned by the dialog. "Não" is the default button, so pressing
    // Enter restores nothing.
    QCOMPARE(boxes.shown.size(), size_t{1});
    QVERIFY(boxes.shown[0].asked);
    QCOMPARE(boxes.shown[0].owner, &dialog);
    QCOMPARE(boxes.shown[0].request.text, question);
    QCOMPARE(boxes.shown[0].request.defaultButton, QMessageBox::No);
    // After the refusal the dialog is still open on the same entry, which lets the second click
    // below act on it without choosing again.
    QVERIFY(dialog.isVisible());
    QCOMPARE(ListOf(dialog)->currentRow(), row);

    // The same dialog is now answered "Sim". The count of 2 shows that the second click also asked
    // just once.
    boxes.answer = true;
    QTest::mouseClick(RestoreButton(dialog), Qt::LeftButton);
    QCOMPARE(boxes.shown.size(), size_t{2});
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    // Read after the dialog has closed: the choice has to outlive the accepting, since the caller
    // asks for it then.
    QCOMPARE(dialog.ChosenTarget().kind, kind);
    QCOMPARE(QString::fromStdString(dialog.ChosenTarget().generation), generation);
  }
};

QTEST_MAIN(FrmRestoreTest)
#include "frm_restore_test.moc"
