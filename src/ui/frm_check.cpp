/*
 * Shows the findings of a character check in a modal table, with the source lines around the
 * selected finding below it. The constructor copies the findings, puts errors first and builds the
 * widgets; ShowFindings then fills the table, and runs again when the errors-only box is toggled.
 * Its rows follow shown_, a list of pointers into findings_, so findings_ must not be reordered or
 * resized once the first fill has run. A change of the current cell leads to ShowLinesOf, which
 * reads the lines from disk at that moment.
 */
#include "ui/frm_check.hpp"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "conversion/run/lines_around.hpp"
#include "ui/path_texts.hpp"
#include "ui/ui_texts.hpp"
#include "ui/words_language.hpp"
#include "words/check_words.hpp"
#include "words/failure_words.hpp"
#include "words/finding_words.hpp"

namespace quindral::ui {
namespace {

// The order must match the header labels set in the constructor; kColumnCount stays last so that
// it equals the number of columns.
enum Column { kFile, kLine, kSeverity, kMessage, kColumnCount };

// Makes a cell that the table owns once setItem takes it. Every cell of a row gets the same tip
// and, for an error, the same red text, so the row reads alike wherever the pointer rests.
QTableWidgetItem* Cell(const QString& text, const check::Finding& finding) {
  auto* cell = new QTableWidgetItem(text);
  if (finding.severity == check::Severity::Error) cell->setForeground(QColor(160, 0, 0));
  // The code, and the engine's own words to search for, where it has them.
  QString tip = CoreText("[" + finding.code + "]");
  if (!finding.engine.empty()) tip += QLatin1Char(' ') + CoreText(finding.engine);
  cell->setToolTip(tip);
  return cell;
}

}  // namespace

// The report is used only during construction, but `files` is kept by reference and must outlive
// the dialog, since each selection reads through it.
FrmCheck::FrmCheck(std::filesystem::path folder, const conversion::CheckReport& report, conversion::FileSystem& files,
                   QWidget* owner)
    : QDialog(owner), folder_(std::move(folder)), files_(files), findings_(report.findings) {
  setObjectName(QStringLiteral("frmVerificar"));
  setWindowTitle(texts::Text(texts::kCheckCaption));
  setModal(true);
  // The partition is stable, so each group keeps its order: warning A, error B, warning C, error D
  // becomes B, D, A, C. It has to come before the first ShowFindings, which takes pointers to
  // these elements.
  std::stable_partition(findings_.begin(), findings_.end(),
                        [](const check::Finding& finding) { return finding.severity == check::Severity::Error; });

  table_ = new QTableWidget(0, kColumnCount, this);
  table_->setObjectName(QStringLiteral("tblProblemas"));
  table_->setHorizontalHeaderLabels({texts::Text(texts::kCheckFile), texts::Text(texts::kCheckLine),
                                     texts::Text(texts::kCheckSeverity), texts::Text(texts::kCheckMessage)});
  table_->horizontalHeader()->setSectionResizeMode(kMessage, QHeaderView::Stretch);
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setWordWrap(false);
  table_->setColumnWidth(kFile, 140);
  table_->setColumnWidth(kLine, 56);
  table_->setColumnWidth(kSeverity, 72);

  errorsOnly_ = new QCheckBox(texts::Text(texts::kCheckErrorsOnly), this);
  errorsOnly_->setObjectName(QStringLiteral("chkSoErros"));

  lines_ = new QPlainTextEdit(this);
  lines_->setObjectName(QStringLiteral("txtLinhas"));
  lines_->setReadOnly(true);
  lines_->setLineWrapMode(QPlainTextEdit::NoWrap);
  lines_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // With kLinesAround at 3 this gives 2 * 3 + 2 = 8 line heights plus 12 pixels: the chosen line,
  // three on each side, and one line height to spare.
  lines_->setFixedHeight(lines_->fontMetrics().height() * static_cast<int>(2 * kLinesAround + 2) + 12);

  // Worded from the whole report and set once, so the text stays the same when the filter hides
  // rows.
  auto* counts = new QLabel(CoreText(words::CheckOutcomeText(WordsLanguage(), report)), this);
  counts->setObjectName(QStringLiteral("lblContagem"));

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* close = buttons->addButton(texts::Text(texts::kClose), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("cmdFechar"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(counts, 1);
  bottom->addWidget(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(errorsOnly_);
  layout->addWidget(table_, 1);
  layout->addWidget(lines_);
  layout->addLayout(bottom);
  setTabOrder(errorsOnly_, table_);
  setTabOrder(table_, lines_);
  setTabOrder(lines_, close);
  resize(820, 520);

  // Both connections are made before the first fill, so that selecting the first row there also
  // fills the lines below the table.
  connect(errorsOnly_, &QCheckBox::toggled, this, &FrmCheck::ShowFindings);
  connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) { ShowLinesOf(row); });
  ShowFindings();
  table_->setFocus();
}

// Rebuilds shown_ before touching the table, because removing rows can move the current cell and
// so call ShowLinesOf, which indexes shown_.
void FrmCheck::ShowFindings() {
  shown_.clear();
  for (const check::Finding& finding : findings_) {
    if (!errorsOnly_->isChecked() || finding.severity == check::Severity::Error) shown_.push_back(&finding);
  }
  // Going through zero rows drops the old items and the old current cell, so the selection of row
  // 0 below counts as a change and its lines are read again.
  table_->setRowCount(0);
  table_->setRowCount(static_cast<int>(shown_.size()));
  for (int row = 0; row < table_->rowCount(); ++row) {
    const check::Finding& finding = *shown_[row];
    table_->setItem(row, kFile, Cell(PathText(CorePath(finding.file)), finding));
    table_->setItem(row, kLine, Cell(QString::number(finding.line), finding));
    table_->setItem(row, kSeverity, Cell(CoreText(words::SeverityWord(WordsLanguage(), finding.severity)), finding));
    table_->setItem(row, kMessage, Cell(CoreText(words::FindingMessage(WordsLanguage(), finding)), finding));
  }
  if (table_->rowCount() > 0) {
    table_->setCurrentCell(0, kFile);
  } else {
    // An empty table has no cell to select and so sends no signal; -1 clears the lines left from
    // the earlier selection.
    ShowLinesOf(-1);
  }
}

void FrmCheck::ShowLinesOf(int row) {
  lines_->clear();
  if (row < 0 || row >= static_cast<int>(shown_.size()) || shown_[row]->line == 0) return;
  const check::Finding& finding = *shown_[row];
  const auto lines = conversion::LinesAround(folder_ / CorePath(finding.file), finding.line, kLinesAround, files_);
  // A file that cannot be read is reported in the box itself, so moving through the table is never
  // interrupted by a message.
  if (!lines) {
    lines_->setPlainText(CoreText(words::Describe(WordsLanguage(), lines.failure())));
    return;
  }
  QStringList shown;
  for (const conversion::SourceLine& line : lines.value()) {
    // The chosen line is marked; character files are 8-bit text, which Latin-1 shows byte for byte.
    shown << QStringLiteral("%1 %2  %3")
                 .arg(line.number == finding.line ? QStringLiteral(">") : QStringLiteral(" "))
                 .arg(line.number, 6)
                 .arg(QString::fromLatin1(line.text));
  }
  lines_->setPlainText(shown.join(QLatin1Char('\n')));
}

}  // namespace quindral::ui
