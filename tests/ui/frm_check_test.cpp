// The check window, given findings as the checker hands them: errors first,
// the filter for errors alone, and the chosen line with the lines around it.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "ui/frm_check.hpp"
#include "ui/window_language.hpp"

using quindral::check::Code;
using quindral::check::Finding;
using quindral::check::MessageForm;
using quindral::check::Severity;
using quindral::conversion::CheckReport;
using quindral::ui::FrmCheck;

namespace {

// Looks a control up by its object name at any depth below root. The result is null when no child
// of type T bears that name, so renaming a control in the dialog means renaming it here as well.
template <typename T>
T* Named(QObject* root, const char* name) {
  return root->findChild<T*>(QString::fromLatin1(name));
}

// Flattens each row to one string, its cells joined by "|", so that a whole table compares in one
// step. Each cell must hold an item, since item() gives null for a cell that was not set.
QStringList TableRows(const QTableWidget& table) {
  QStringList rows;
  for (int row = 0; row < table.rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column) cells << table.item(row, column)->text();
    rows << cells.join(QLatin1Char('|'));
  }
  return rows;
}

}  // namespace

class FrmCheckTest : public QObject {
  Q_OBJECT

 private slots:
  // The words of the core's reports follow the installed language: Portuguese, whatever the system's.
  void initTestCase() { QVERIFY(quindral::ui::InstallTranslations()); }

  // The report hands its findings as warning, error, warning, error. The table must bring both
  // errors to the top and keep the incoming order within each group: kfm.cns, sub/kfm.cmd, then
  // kfm.air, kfm.def.
  void errorsComeFirstAndTheFilterLeavesThemAlone() {
    QTemporaryDir folder;
    const std::filesystem::path root = folder.path().toStdString();
    std::filesystem::create_directories(root / "sub");
    std::ofstream(root / "kfm.cns", std::ios::binary) << "l1\r\nl2\r\nl3\r\nl4\r\nl5\r\nl6\r\nl7\r\nl8\r\nl9\r\n";
    std::ofstream(root / "sub/kfm.cmd", std::ios::binary) << "[Command]\r\nname = x\r\n";
    // Paths are relative to root. Neither kfm.air nor kfm.def is written to disk, which the
    // selections of rows 2 and 3 below count on.
    const CheckReport report{
        {{"kfm.air", 9, Severity::Warning, "quadro-ignorado", Code::DroppedFrame},
         {"kfm.cns",
          5,
          Severity::Error,
          "controlador-desconhecido",
          Code::UnknownController,
          MessageForm::Plain,
          {"ChangeStat"},
          0,
          "Invalid state controller: changestat"},
         {"kfm.def", 0, Severity::Warning, "arquivo-nao-carregado", Code::FileNotLoaded},
         {"sub/kfm.cmd", 2, Severity::Error, "nome-de-comando-sem-aspas", Code::CommandNameNotQuoted}},
        2,
        2};
    FrmCheck dialog(root, report, quindral::conversion::MachineFileSystem());
    auto* table = Named<QTableWidget>(&dialog, "tblProblemas");
    auto* lines = Named<QPlainTextEdit>(&dialog, "txtLinhas");
    QCOMPARE(Named<QLabel>(&dialog, "lblContagem")->text(), QStringLiteral("2 erros, 2 avisos"));
    QStringList headers;
    for (int column = 0; column < table->columnCount(); ++column)
      headers << table->horizontalHeaderItem(column)->text();
    QCOMPARE(headers, (QStringList{"Arquivo", "Linha", "Gravidade", "Mensagem"}));
    // A file's path is shown with the platform's separator.
    const QString subFile = QDir::toNativeSeparators(QStringLiteral("sub/kfm.cmd"));
    // The message is put together in Portuguese with the finding's own argument, "ChangeStat" as
    // it was spelled. The English text with "changestat" does not appear in the row but in the
    // tool tip, after the finding's identifier in brackets.
    QCOMPARE(TableRows(*table),
             (QStringList{
                 "kfm.cns|5|erro|controlador desconhecido: ChangeStat",
                 subFile + QStringLiteral("|2|erro|nome de [Command] fora de aspas"),
                 QString::fromUtf8("kfm.air|9|aviso|quadro com menos de cinco campos ou que não "
                                   "começa por um número: o motor o ignora"),
                 QString::fromUtf8("kfm.def|0|aviso|não carregado: nenhum .def do personagem o nomeia"),
             }));
    QCOMPARE(table->item(0, 3)->toolTip(),
             QStringLiteral("[controlador-desconhecido] Invalid state controller: changestat"));

    // The first finding is chosen at once: its line, marked, and three lines on each side.
    QCOMPARE(lines->toPlainText(), QStringLiteral("       2  l2\n       3  l3\n       4  l4\n>      5  l5\n"
                                                  "       6  l6\n       7  l7\n       8  l8"));
    table->setCurrentCell(1, 0);
    QCOMPARE(lines->toPlainText(), QStringLiteral("       1  [Command]\n>      2  name = x"));
    table->setCurrentCell(2, 0);  // kfm.air is not there: its path and the reason are shown
    QVERIFY2(lines->toPlainText().contains(QStringLiteral("kfm.air")), qPrintable(lines->toPlainText()));
    table->setCurrentCell(3, 0);  // line 0 is the whole file
    QCOMPARE(lines->toPlainText(), QString());

    // TableRows goes by rowCount(), which counts hidden rows too, so the filter has to take the
    // warnings out of the table: four rows become two. Clearing the box must bring all four back.
    Named<QCheckBox>(&dialog, "chkSoErros")->setChecked(true);
    QCOMPARE(TableRows(*table).size(), 2);
    QVERIFY(TableRows(*table).last().startsWith(subFile + QLatin1Char('|')));
    Named<QCheckBox>(&dialog, "chkSoErros")->setChecked(false);
    QCOMPARE(TableRows(*table).size(), 4);
  }

  void aCharacterWithoutFindingsSaysSo() {
    QTemporaryDir folder;
    // With an empty report there is no first finding to choose, so the excerpt stays empty and the
    // count gives way to a sentence.
    FrmCheck dialog(folder.path().toStdString(), CheckReport{}, quindral::conversion::MachineFileSystem());
    QCOMPARE(Named<QTableWidget>(&dialog, "tblProblemas")->rowCount(), 0);
    QCOMPARE(Named<QLabel>(&dialog, "lblContagem")->text(), QStringLiteral("nenhum problema encontrado"));
    QCOMPARE(Named<QPlainTextEdit>(&dialog, "txtLinhas")->toPlainText(), QString());
  }
};

// Supplies main() with a QApplication, which widgets need. The .moc include that follows is
// required because a class with Q_OBJECT is defined in this .cpp rather than in a header.
QTEST_MAIN(FrmCheckTest)
#include "frm_check_test.moc"
