// The preview dialog: the file list with changed and kept lines, the box that
// hides changes only of blanks, blanks made visible when shown, the kept lines
// under their heading, and long lines shown whole.
#include "ui/frm_preview.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "ui/window_language.hpp"

using quindral::conversion::FilePreview;
using quindral::ui::FrmPreview;

namespace {

// The texts of the table's cells, row by row, the columns joined by "|".
QStringList TableRows(const QTableWidget& table) {
  QStringList rows;
  for (int row = 0; row < table.rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column) {
      // item() gives null for a cell that was not set. Such a cell reads as empty, so a row may
      // fill just some of its columns and still yield two bars.
      cells << (table.item(row, column) ? table.item(row, column)->text() : QString());
    }
    rows << cells.join(QLatin1Char('|'));
  }
  return rows;
}

template <typename T>
T* Named(QObject& root, const char* name) {
  return root.findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

class FrmPreviewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(quindral::ui::InstallTranslations()); }

  void theFileListCountsChangedAndKeptLines() {
    std::vector<FilePreview> files(2);
    // The values are the path, the text before, the text after, the number of changed lines, then
    // the kept lines as a count with their numbers. The second file claims 1200 changes although
    // its two texts are equal, so the list has to show the number it was given rather than one of
    // its own. The pair also covers singular and plural, and a file without kept lines, whose
    // caption leaves that part out.
    files[0] = {"hero/hero.cmd", "a\r\n", "b\r\n", 1, {}, {}};
    files[1] = {"hero/hero.cns", "a\r\nb\r\n", "a\r\nb\r\n", 1200, {2, {1, 2}}, {}};
    FrmPreview dialog(std::move(files));
    auto* list = Named<QListWidget>(dialog, "lstArquivos");
    QCOMPARE(list->item(0)->text(), QStringLiteral("hero.cmd (1 linha alterada)"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("hero.cns (1200 linhas alteradas, 2 mantidas como estavam)"));
  }

  void changesOfBlanksAreHiddenUntilAskedThenShowTheirBlanks() {
    std::vector<FilePreview> files(1);
    files[0] = {
        "hero/hero.cmd", "a = 1\r\nb\r\ntrigger1 = !Ctrl\r\n", "a=1\r\nB\r\ntrigger1 = !Ctrl\r\n", 2, {1, {3}}, {}};
    FrmPreview dialog(std::move(files));
    auto* table = Named<QTableWidget>(dialog, "tblMudancas");
    auto* hide = Named<QCheckBox>(dialog, "chkOcultarEspacos");
    auto* count = Named<QLabel>(dialog, "lblEspacos");
    QCOMPARE(hide->text(), QString::fromUtf8("Ocultar mudanças só de espaços"));
    QVERIFY(hide->isChecked());
    const QString heading =
        QString::fromUtf8("Linhas mantidas como estavam: as regras não as entenderam; confira à mão||");
    QCOMPARE(TableRows(*table),
             (QStringList{"1|1|a = 1", "2||b", "|2|B", "3|3|trigger1 = !Ctrl", heading, "|3|trigger1 = !Ctrl"}));
    QCOMPARE(count->text(), QString::fromUtf8("1 linha só muda espaços"));
    QCOMPARE(table->columnSpan(4, 0), 3);
    QVERIFY(table->item(3, 2)->toolTip().startsWith(QString::fromUtf8("Mantida como estava")));

    hide->setChecked(false);
    QCOMPARE(TableRows(*table), (QStringList{QString::fromUtf8("1||a·=·1"), "2||b", "|1|a=1", "|2|B",
                                             "3|3|trigger1 = !Ctrl", heading, "|3|trigger1 = !Ctrl"}));
    QCOMPARE(count->text(), QString::fromUtf8("1 linha só muda espaços"));
    QCOMPARE(table->columnSpan(5, 0), 3);
    QCOMPARE(table->columnSpan(4, 0), 1);  // the span of the heading went with its row
  }

  void aLongLineIsShownWholeAndScrollsSideways() {
    const std::string longLine = "trigger1 = " + std::string(400, 'x');
    std::vector<FilePreview> files(1);
    // The line has 411 characters: 11 before the x's and 400 of them.
    files[0] = {"hero/hero.cns", "a\r\n", longLine + "\r\n", 1, {}, {}};
    FrmPreview dialog(std::move(files));
    dialog.show();
    // Column widths and the scroll range depend on the layout, so they are read once the window is
    // really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* table = Named<QTableWidget>(dialog, "tblMudancas");
    // Row 0 is the removed "a" and row 1 the added long line. A column wider than the text leaves
    // nothing to cut, and a scroll range above zero means its end can be reached.
    QCOMPARE(table->item(1, 2)->text(), QString::fromStdString(longLine));
    QVERIFY(table->columnWidth(2) > table->fontMetrics().horizontalAdvance(QString::fromStdString(longLine)));
    QVERIFY(table->horizontalScrollBar()->maximum() > 0);
  }
};

QTEST_MAIN(FrmPreviewTest)
#include "frm_preview_test.moc"
