#include "ui/frm_preview.hpp"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "conversion/run/report.hpp"
#include "ui/line_changes.hpp"
#include "ui/path_texts.hpp"
#include "ui/ui_texts.hpp"

namespace quindral::ui {
namespace {

enum Column { kOldNumber, kNewNumber, kText, kColumnCount };

// Removed lines in red, added ones in green; a line the rules kept as written in amber, with a tip to check it.
QTableWidgetItem* Cell(const QString& text, const ChangedLine& line, bool kept) {
  auto* cell = new QTableWidgetItem(text);
  const bool removed = line.side == ChangedLine::Side::Removed;
  cell->setForeground(removed ? QColor(160, 0, 0) : kept ? QColor(130, 80, 0) : QColor(0, 110, 0));
  cell->setBackground(removed ? QColor(255, 232, 232) : kept ? QColor(255, 243, 210) : QColor(232, 255, 232));
  if (kept) cell->setToolTip(texts::Text(texts::kPreviewKeptTip));
  return cell;
}

// The converted file's lines that rules kept as written and no change shows, to be listed after the changes.
std::vector<ChangedLine> KeptUnchanged(const conversion::FilePreview& file, const std::vector<ChangedLine>& changes) {
  std::vector<ChangedLine> kept;
  for (const conversion::NumberedLine& line : conversion::KeptLineTexts(file)) {
    const bool shown = std::any_of(changes.begin(), changes.end(), [&](const ChangedLine& change) {
      return change.side == ChangedLine::Side::Added && change.number == line.number;
    });
    if (!shown) kept.push_back({ChangedLine::Side::Added, line.number, std::string(line.text)});
  }
  return kept;
}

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
  fileList_->setMaximumWidth(220);
  for (const conversion::FilePreview& file : files_) {
    fileList_->addItem(texts::Text(texts::kPreviewFileItem)
                           .arg(FileNameText(file.path),
                                QString::fromStdString(conversion::ChangedLinesText(file.changedLines))));
  }

  changes_ = new QTableWidget(0, kColumnCount, this);
  changes_->setObjectName(QStringLiteral("tblMudancas"));
  changes_->setHorizontalHeaderLabels(
      {texts::Text(texts::kPreviewOldNumber), texts::Text(texts::kPreviewNewNumber), texts::Text(texts::kPreviewLine)});
  changes_->horizontalHeader()->setSectionResizeMode(kText, QHeaderView::Stretch);
  changes_->verticalHeader()->hide();
  changes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  changes_->setSelectionBehavior(QAbstractItemView::SelectRows);
  changes_->setWordWrap(false);
  changes_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  changes_->verticalHeader()->setDefaultSectionSize(changes_->fontMetrics().height() + 4);  // one text line a row
  for (int column : {kOldNumber, kNewNumber}) changes_->setColumnWidth(column, 64);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* convert = MakeButton(buttons, "cmdConverter", texts::kConvert, QDialogButtonBox::AcceptRole);
  QPushButton* close = MakeButton(buttons, "cmdFechar", texts::kClose, QDialogButtonBox::RejectRole);
  close->setDefault(true);  // Enter does not convert by accident
  convert->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* sides = new QHBoxLayout;
  sides->addWidget(fileList_);
  sides->addWidget(changes_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(sides);
  layout->addWidget(buttons);
  setTabOrder(fileList_, changes_);
  setTabOrder(changes_, convert);
  setTabOrder(convert, close);
  resize(780, 460);

  connect(fileList_, &QListWidget::currentRowChanged, this, &FrmPreview::ShowChangesOf);
  if (!files_.empty()) fileList_->setCurrentRow(0);
  fileList_->setFocus();
}

void FrmPreview::ShowChangesOf(int file) {
  changes_->setRowCount(0);
  if (file < 0 || file >= static_cast<int>(files_.size())) return;
  const conversion::FilePreview& preview = files_[file];
  std::vector<ChangedLine> lines = ChangedLines(preview.original, preview.converted);
  for (ChangedLine& kept : KeptUnchanged(preview, lines)) lines.push_back(std::move(kept));
  const std::vector<std::size_t>& keptNumbers = preview.keptLines.numbers;
  changes_->setRowCount(static_cast<int>(lines.size()));
  for (int row = 0; row < changes_->rowCount(); ++row) {
    const ChangedLine& line = lines[row];
    const QString number = QString::number(line.number);
    const bool removed = line.side == ChangedLine::Side::Removed;
    const bool kept = !removed && std::binary_search(keptNumbers.begin(), keptNumbers.end(), line.number);
    changes_->setItem(row, kOldNumber, Cell(removed ? number : QString(), line, kept));
    changes_->setItem(row, kNewNumber, Cell(removed ? QString() : number, line, kept));
    // Character files are 8-bit text; Latin-1 shows every byte as a character.
    changes_->setItem(row, kText, Cell(QString::fromLatin1(line.text), line, kept));
  }
}

}  // namespace quindral::ui
