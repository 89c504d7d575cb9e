/*
 * Lays out the results of a collection run as a read-only modal table, one row per character and a
 * bold row of totals at the end. The constructor does all the work: it sizes the table to the
 * results, fills the rows, adds the totals and only then fits the columns. Everything shown is
 * copied into the cells, so neither the results nor the root path is needed after construction.
 */
#include "ui/frm_collection.hpp"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/path_texts.hpp"
#include "ui/ui_texts.hpp"

namespace quindral::ui {
namespace {

// Must follow the order of the header labels. kFailure stays the last real column, since the
// sizing loop stops before it and the stretched last section is meant to be this one.
enum Column { kCharacter, kOutcome, kFiles, kChangedLines, kKeptLines, kCheck, kFailure, kColumnCount };

// The switch has no default, so compilers that check enums can point out an outcome added without
// a text; a value outside the enum gives an empty string.
QString OutcomeText(CharacterResult::Outcome outcome) {
  switch (outcome) {
    case CharacterResult::Outcome::Converted: return texts::Text(texts::kOutcomeConverted);
    case CharacterResult::Outcome::Skipped: return texts::Text(texts::kOutcomeSkipped);
    case CharacterResult::Outcome::NewerSyntax: return texts::Text(texts::kOutcomeNewerSyntax);
    case CharacterResult::Outcome::Failed: return texts::Text(texts::kOutcomeFailed);
    case CharacterResult::Outcome::Cancelled: return texts::Text(texts::kOutcomeCancelled);
  }
  return {};
}

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* cell = new QTableWidgetItem(text);
  cell->setTextAlignment(alignment);
  return cell;
}

// With the locale's thousands separator: "4.358".
QTableWidgetItem* CountCell(std::size_t count) {
  return Cell(QLocale().toString(static_cast<qulonglong>(count)), Qt::AlignRight | Qt::AlignVCenter);
}

// The last row: how many characters, and the files and lines of those converted.
void AddTotals(QTableWidget& table, const std::vector<CharacterResult>& results) {
  // A CharacterResult serves as the accumulator, with only its three counts used. Each result is
  // added whatever its outcome, while the rows above show counts for converted characters alone,
  // so the totals match the visible figures when the other results carry zeros.
  CharacterResult total;
  for (const CharacterResult& result : results) {
    total.files += result.files;
    total.changedLines += result.changedLines;
    total.keptLines += result.keptLines;
  }
  // Read before the insertion, the row count is the index of the new last row: with 5 results in
  // rows 0 to 4, the totals go to row 5.
  const int row = table.rowCount();
  table.insertRow(row);
  table.setItem(row, kCharacter, Cell(texts::Text(texts::kResultTotal, static_cast<qsizetype>(results.size()))));
  table.setItem(row, kOutcome, Cell({}));
  table.setItem(row, kFiles, CountCell(total.files));
  table.setItem(row, kChangedLines, CountCell(total.changedLines));
  table.setItem(row, kKeptLines, CountCell(total.keptLines));
  table.setItem(row, kCheck, Cell({}));
  table.setItem(row, kFailure, Cell({}));
  // item() returns null for a cell never set, so the columns without a total were given empty
  // cells above; this loop uses each item without a test.
  for (int column = 0; column < kColumnCount; ++column) {
    QFont font = table.item(row, column)->font();
    font.setBold(true);
    table.item(row, column)->setFont(font);
  }
}

}  // namespace

// The path is compared as text, without touching the disk. With root "chars", folder "chars/a/b"
// is shown as "a/b", and "chars" itself, whose relative path is ".", as "chars". An empty relative
// path means none could be formed, and then the folder's last part is used.
QString CharacterLabel(const std::filesystem::path& root, const std::filesystem::path& folder) {
  const std::filesystem::path below = folder.lexically_relative(root);
  // The conditional yields a temporary path in either case; binding it to a const reference keeps
  // it alive until the function returns.
  const std::filesystem::path& shown = below.empty() || below == "." ? folder.filename() : below;
  return PathText(shown);
}

FrmCollection::FrmCollection(const std::filesystem::path& root, const std::vector<CharacterResult>& results,
                             QWidget* owner)
    : QDialog(owner) {
  setObjectName(QStringLiteral("frmColecao"));
  setWindowTitle(texts::Text(texts::kCollectionResultsCaption));
  setModal(true);

  // The table starts with exactly one row per result, so the loop below can index `results` by
  // row; the totals row must not exist until that loop is done.
  auto* table = new QTableWidget(static_cast<int>(results.size()), kColumnCount, this);
  table->setObjectName(QStringLiteral("tblResultados"));
  table->setHorizontalHeaderLabels({texts::Text(texts::kResultCharacter), texts::Text(texts::kResultOutcome),
                                    texts::Text(texts::kResultFiles), texts::Text(texts::kResultChangedLines),
                                    texts::Text(texts::kResultKeptLines), texts::Text(texts::kResultCheck),
                                    texts::Text(texts::kResultFailure)});
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);  // one text line a row
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setWordWrap(false);
  for (int row = 0; row < table->rowCount(); ++row) {
    const CharacterResult& result = results[row];
    // A converted character with nothing changed shows 0, while one that did not convert shows
    // blanks, which keeps "no changes" apart from "not run".
    const bool ran = result.outcome == CharacterResult::Outcome::Converted;
    table->setItem(row, kCharacter, Cell(CharacterLabel(root, result.folder)));
    table->setItem(row, kOutcome, Cell(OutcomeText(result.outcome)));
    table->setItem(row, kFiles, ran ? CountCell(result.files) : Cell({}));
    table->setItem(row, kChangedLines, ran ? CountCell(result.changedLines) : Cell({}));
    table->setItem(row, kKeptLines, ran ? CountCell(result.keptLines) : Cell({}));
    table->setItem(row, kCheck, Cell(CoreText(result.check)));
    table->item(row, kCheck)->setToolTip(CoreText(result.check));
    table->setItem(row, kFailure, Cell(QString::fromStdString(result.failure)));
    // The failure, whole, wherever the pointer rests on a failed row, but on the check, which has its own.
    for (int column = 0; column < kColumnCount; ++column) {
      // Runs after all seven cells of the row are set, as it uses each item without a null test.
      // For a row without a failure the text is empty, and an empty tool tip does not appear.
      if (column != kCheck) table->item(row, column)->setToolTip(CoreText(result.failure));
    }
  }
  // The totals go in before the columns are fitted, so that their bold and often longer numbers
  // count towards the widths.
  AddTotals(*table, results);
  // The failure, often long, takes the room left; its tool tip holds all of it.
  for (int column = 0; column < kFailure; ++column) table->resizeColumnToContents(column);
  table->horizontalHeader()->setStretchLastSection(true);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* close = buttons->addButton(texts::Text(texts::kClose), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("cmdFechar"));
  close->setDefault(true);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table);
  layout->addWidget(buttons);
  resize(1000, 320);  // the counts, the check and the start of the failures in view
  table->setFocus();
}

}  // namespace quindral::ui
