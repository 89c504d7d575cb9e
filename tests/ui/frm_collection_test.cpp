// The results of a collection: one row per character, its outcome in words,
// counts as the locale writes them, the failure whole as a tip, a row of totals.
#include "ui/frm_collection.hpp"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include "ui/window_language.hpp"

using quindral::ui::CharacterResult;
using quindral::ui::FrmCollection;
using Outcome = quindral::ui::CharacterResult::Outcome;

class FrmCollectionTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this slot once before the others and skips them all if it fails. The texts
  // expected below are in Portuguese.
  void initTestCase() { QVERIFY(quindral::ui::InstallTranslations()); }

  void eachCharacterHasItsRowAndTheTotalsComeLast() {
    // The 200 extra letters make the failure far longer than a column is likely to be, so a text
    // cut short in the cell or in the tip would show up in the comparisons.
    const std::string failure = "coll/delta/Backup: não foi possível criar a pasta: " + std::string(200, 'x');
    // Every outcome appears at least once. The values follow the columns: folder, outcome, files,
    // changed lines, kept lines, the check in words, the failure.
    const std::vector<CharacterResult> results = {
        {"coll/alpha", Outcome::Converted, 4, 4358, 1200, "1 erro, 2 avisos", {}},
        {"coll/beta", Outcome::Skipped, 0, 0, 0, {}, {}},
        {"coll/gamma", Outcome::NewerSyntax, 0, 0, 0, {}, {}},
        {"coll/delta", Outcome::Failed, 0, 0, 0, {}, failure},
        {std::filesystem::path("coll") / "sub" / "epsilon", Outcome::Converted, 2, 1, 0, "nenhum", {}},
        {"coll/zeta", Outcome::Cancelled, 0, 0, 0, {}, {}},
    };
    // The first argument is the collection's folder. Rows name each character relative to it, so
    // "coll/alpha" reads "alpha" and the nested one keeps its "sub".
    FrmCollection dialog("coll", results);
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tblResultados"));
    QVERIFY(table);
    QStringList headers, rows;
    for (int column = 0; column < table->columnCount(); ++column) {
      headers << table->horizontalHeaderItem(column)->text();
    }
    for (int row = 0; row < table->rowCount(); ++row) {
      QStringList cells;
      // Even a blank cell must hold an item here, because the text is read without a test for
      // null.
      for (int column = 0; column < table->columnCount(); ++column) cells << table->item(row, column)->text();
      rows << cells.join(QLatin1Char('|'));
    }
    QCOMPARE(headers, (QStringList{"Personagem", "Resultado", "Arquivos", "Linhas alteradas",
                                   "Linhas mantidas como estavam", QString::fromUtf8("Verificação"), "Falha"}));
    // Seven columns make six bars: one after the name and five after the outcome, with the four
    // empty cells of counts and check between them.
    const QString failed = QString::fromUtf8("delta|Falhou|||||") + QString::fromStdString(failure);
    // A converted character shows a zero as "0", as epsilon does for its kept lines, while the
    // other outcomes leave their counts blank. The totals add up the rows: 4 + 2 = 6 files, 4358 +
    // 1 = 4359 changed lines, 1200 + 0 = 1200 kept. All six characters are counted, whatever their
    // outcome.
    QCOMPARE(rows,
             (QStringList{
                 QStringLiteral("alpha|Convertido|4|4.358|1.200|1 erro, 2 avisos|"),
                 QString::fromUtf8("beta|Já convertido (pulado)|||||"),
                 QString::fromUtf8("gamma|Já usa a sintaxe nova (pulado)|||||"),
                 failed,
                 QDir::toNativeSeparators(QStringLiteral("sub/epsilon")) + QStringLiteral("|Convertido|2|1|0|nenhum|"),
                 QStringLiteral("zeta|Cancelado|||||"),
                 QStringLiteral("Total (6 personagens)||6|4.359|1.200||"),
             }));
    // Row 3 is delta, the failed one. Column 5, the check, is left out of the list.
    for (int column : {0, 1, 2, 3, 4, 6}) QCOMPARE(table->item(3, column)->toolTip(), QString::fromStdString(failure));
    QCOMPARE(table->item(0, 5)->toolTip(), QStringLiteral("1 erro, 2 avisos"));  // the check keeps its own tip
    // Rows 0 to 5 are the characters, so row 6 is the totals.
    QVERIFY(table->item(6, 0)->font().bold());
  }
};

QTEST_MAIN(FrmCollectionTest)
#include "frm_collection_test.moc"
