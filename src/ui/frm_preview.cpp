/*
 * Previews a conversion before it is run: a file list on one side, and on the other the chosen
 * file's changes followed by its lines kept as written. The dialog converts nothing; Convert
 * accepts and Close rejects, and the caller acts on that result. ShowChangesOf does the main work,
 * rebuilding the table from scratch whenever another file is selected or the blank-only box is
 * toggled. A row number in the file list is also the index into files_, so the two must stay in
 * the same order.
 */
#include "ui/frm_preview.hpp"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/line_changes.hpp"
#include "ui/path_texts.hpp"
#include "ui/ui_texts.hpp"
#include "ui/words_language.hpp"
#include "words/outcome_words.hpp"

namespace quindral::ui {
namespace {

// Matches the order of the header labels. The two number columns come first, and the kept lines'
// heading starts in kOldNumber to span them all.
enum Column { kOldNumber, kNewNumber, kText, kColumnCount };

// Removed lines in red, added ones in green, context plain; a line the rules kept as written in amber,
// with a tip to check it; a gap in grey.
QTableWidgetItem* Cell(const QString& text, PreviewRow::Kind kind, bool kept) {
  // Removed and Gap return from inside the switch, so `kept` has no effect on them. Added and
  // Context go on to the tool tip; a kept Context line gets the amber background but keeps the
  // default text colour.
  auto* cell = new QTableWidgetItem(text);
  switch (kind) {
    case PreviewRow::Kind::Removed:
      cell->setForeground(QColor(160, 0, 0));
      cell->setBackground(QColor(255, 232, 232));
      return cell;
    case PreviewRow::Kind::Gap: cell->setForeground(QColor(120, 120, 120)); return cell;
    case PreviewRow::Kind::Added:
      cell->setForeground(kept ? QColor(130, 80, 0) : QColor(0, 110, 0));
      cell->setBackground(kept ? QColor(255, 243, 210) : QColor(232, 255, 232));
      break;
    case PreviewRow::Kind::Context:
      if (kept) cell->setBackground(QColor(255, 243, 210));
      break;
  }
  if (kept) cell->setToolTip(texts::Text(texts::kPreviewKeptTip));
  return cell;
}

// Character files are 8-bit text; Latin-1 shows every byte as a character. A line paired with one that
// differs from it only in blanks shows its blanks: "·" for a space, "→" for a tab.
QString LineText(const PreviewRow& row) {
  QString text = QString::fromLatin1(row.text);
  // Each blank is swapped for one visible character, so "a", tab, "b", space, "c" becomes "a→b·c".
  // Other rows keep their blanks as they are, since marks everywhere would hide the rows where
  // blanks are the only difference.
  if (row.blankOnly) text.replace(QLatin1Char(' '), QChar(0x00B7)).replace(QLatin1Char('\t'), QChar(0x2192));
  return text;
}

// The kept count is added only when it is above zero. Name and counts go in through a single arg
// call, so a file name that contains "%2" is not filled in by the second value.
QString FileItem(const conversion::FilePreview& file) {
  QString counts = CoreText(words::ChangedLinesText(WordsLanguage(), file.changedLines));
  if (file.keptLines.count > 0)
    counts += QStringLiteral(", ") + CoreText(words::KeptLinesText(WordsLanguage(), file.keptLines.count));
  return texts::Text(texts::kPreviewFileItem).arg(FileNameText(file.path), counts);
}

// The button box creates and owns the button; its role decides whether a click arrives as accepted
// or rejected.
QPushButton* MakeButton(QDialogButtonBox* buttons, const char* name, const char* caption,
                        QDialogButtonBox::ButtonRole role) {
  QPushButton* button = buttons->addButton(texts::Text(caption), role);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

FrmPreview::FrmPreview(std::vector<conversion::FilePreview> files, QWidget* owner)
    : QDialog(owner), files_(std::move(files)) {
  setObjectName(QStringLiteral("frmPrevia"));
  setWindowTitle(texts::Text(texts::kPreviewCaption));
  setModal(true);

  fileList_ = new QListWidget(this);
  fileList_->setObjectName(QStringLiteral("lstArquivos"));
  fileList_->setMaximumWidth(260);
  fileList_->setWordWrap(true);  // a file's counts wrap under its name
  fileList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fileList_->setResizeMode(QListView::Adjust);
  // Items are added in the order of files_ and the list is not sorted, which is what lets
  // ShowChangesOf use the list row as an index.
  for (const conversion::FilePreview& file : files_) fileList_->addItem(FileItem(file));

  hideBlankOnly_ = new QCheckBox(texts::Text(texts::kPreviewHideBlankOnly), this);
  hideBlankOnly_->setObjectName(QStringLiteral("chkOcultarEspacos"));
  // Checked before its signal is connected: ShowChangesOf uses changes_, which does not exist yet
  // at this point.
  hideBlankOnly_->setChecked(true);
  blankOnlyCount_ = new QLabel(this);
  blankOnlyCount_->setObjectName(QStringLiteral("lblEspacos"));

  changes_ = new QTableWidget(0, kColumnCount, this);
  changes_->setObjectName(QStringLiteral("tblMudancas"));
  changes_->setHorizontalHeaderLabels(
      {texts::Text(texts::kPreviewOldNumber), texts::Text(texts::kPreviewNewNumber), texts::Text(texts::kPreviewLine)});
  changes_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  changes_->verticalHeader()->hide();
  changes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  changes_->setSelectionBehavior(QAbstractItemView::SelectRows);
  changes_->setWordWrap(false);
  // Text is not cut with an ellipsis, and scrolling goes by pixel; by whole columns, a text column
  // wider than the view could not be read to its end.
  changes_->setTextElideMode(Qt::ElideNone);
  changes_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  changes_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // The font must be set first, because the row height is taken from its metrics.
  changes_->verticalHeader()->setDefaultSectionSize(changes_->fontMetrics().height() + 4);  // one text line a row
  for (int column : {kOldNumber, kNewNumber}) changes_->setColumnWidth(column, 64);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* convert = MakeButton(buttons, "cmdConverter", texts::kConvert, QDialogButtonBox::AcceptRole);
  QPushButton* close = MakeButton(buttons, "cmdFechar", texts::kClose, QDialogButtonBox::RejectRole);
  close->setDefault(true);  // Enter does not convert by accident
  // An auto-default button takes over as the default while it has the focus; with this off,
  // tabbing to Convert leaves Close the default.
  convert->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* options = new QHBoxLayout;
  options->addWidget(hideBlankOnly_);
  options->addWidget(blankOnlyCount_, 1);
  auto* changesSide = new QVBoxLayout;
  changesSide->addLayout(options);
  changesSide->addWidget(changes_, 1);
  auto* sides = new QHBoxLayout;
  sides->addWidget(fileList_);
  sides->addLayout(changesSide, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(sides);
  layout->addWidget(buttons);
  setTabOrder(fileList_, hideBlankOnly_);
  setTabOrder(hideBlankOnly_, changes_);
  setTabOrder(changes_, convert);
  setTabOrder(convert, close);
  resize(820, 480);

  // Connected before the first row is selected, so that this selection fills the table. With no
  // files nothing is selected and the table stays empty.
  connect(fileList_, &QListWidget::currentRowChanged, this, &FrmPreview::ShowChangesOf);
  connect(hideBlankOnly_, &QCheckBox::toggled, this, [this] { ShowChangesOf(fileList_->currentRow()); });
  if (!files_.empty()) fileList_->setCurrentRow(0);
  fileList_->setFocus();
}

// Clears the table, the spans and the count before looking at the index, so an index outside
// files_, such as the -1 of a list without a current row, leaves the right side blank.
void FrmPreview::ShowChangesOf(int file) {
  // The span belongs to the view and not to an item, so it is cleared explicitly; a leftover would
  // merge the number and text cells of an ordinary row in the next listing.
  changes_->clearSpans();
  changes_->setRowCount(0);
  blankOnlyCount_->clear();
  if (file < 0 || file >= static_cast<int>(files_.size())) return;
  const conversion::FilePreview& preview = files_[file];
  // The diff is computed anew from both full texts on each call, since the checkbox changes which
  // rows it yields.
  const PreviewDiff diff =
      DiffForPreview(preview.original, preview.converted, {.hideBlankOnly = hideBlankOnly_->isChecked()});
  if (diff.blankOnlyLines > 0) {
    blankOnlyCount_->setText(texts::Text(texts::kPreviewBlankOnly, static_cast<qsizetype>(diff.blankOnlyLines)));
  }
  const std::vector<std::size_t>& keptNumbers = preview.keptLines.numbers;
  // The kept numbers count lines of the converted text, so a removed row can never match. They
  // must be in ascending order for the binary search: with 4 and 9 kept, an added or context row
  // with new number 9 is marked and one with 8 is not.
  const auto isKept = [&](const PreviewRow& row) {
    return row.kind != PreviewRow::Kind::Removed && row.newNumber > 0 &&
           std::binary_search(keptNumbers.begin(), keptNumbers.end(), row.newNumber);
  };
  // Zero stands for "no line on this side" and gives a blank cell.
  const auto number = [](std::size_t n) { return n > 0 ? QString::number(n) : QString(); };
  int widest = 0;
  // Appends one row and keeps the widest text so far in pixels, measured in the table's own font;
  // the column width at the end relies on every text row passing through here.
  const auto addRow = [&](const PreviewRow& row, bool kept) {
    const int at = changes_->rowCount();
    changes_->insertRow(at);
    const QString text = row.kind == PreviewRow::Kind::Gap ? QString(QChar(0x22EF)) : LineText(row);
    changes_->setItem(at, kOldNumber, Cell(number(row.oldNumber), row.kind, kept));
    changes_->setItem(at, kNewNumber, Cell(number(row.newNumber), row.kind, kept));
    changes_->setItem(at, kText, Cell(text, row.kind, kept));
    widest = std::max(widest, changes_->fontMetrics().horizontalAdvance(text));
  };
  // Repainting is held back while rows are inserted one by one, which would be slow for a long
  // file. It must be turned on again on every path, so no return may be added before that call.
  changes_->setUpdatesEnabled(false);
  for (const PreviewRow& row : diff.rows) addRow(row, isKept(row));
  // The lines kept as written, all of them, under a heading of their own.
  const std::vector<conversion::NumberedLine> kept = conversion::KeptLineTexts(preview);
  // This list does not depend on the checkbox, and a kept line that also occurs in the diff
  // appears in both places.
  if (!kept.empty()) {
    const int heading = changes_->rowCount();
    changes_->insertRow(heading);
    auto* title = new QTableWidgetItem(texts::Text(texts::kPreviewKeptHeading));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    changes_->setItem(heading, kOldNumber, title);
    // A spanned area shows the item of its top left cell, which is why the title was put in
    // kOldNumber.
    changes_->setSpan(heading, kOldNumber, 1, kColumnCount);
    for (const conversion::NumberedLine& line : kept) {
      // An old number of 0 leaves that cell blank, and Added with `kept` true selects the amber
      // colours and the tip.
      addRow({PreviewRow::Kind::Added, 0, line.number, std::string(line.text)}, true);
    }
  }
  changes_->setUpdatesEnabled(true);
  // Each line shown whole: the text column is as wide as its longest line, and scrolls sideways.
  const int room =
      changes_->viewport()->width() - changes_->columnWidth(kOldNumber) - changes_->columnWidth(kNewNumber);
  // With a 500 pixel viewport and two number columns of 64, `room` is 372: a widest text of 300
  // gives a column of 372 that fills the view, and one of 600 gives 616, which scrolls.
  changes_->setColumnWidth(kText, std::max(widest + 16, room));
}

}  // namespace quindral::ui
