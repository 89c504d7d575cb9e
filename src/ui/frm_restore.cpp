#include "ui/frm_restore.hpp"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "ui/dialogs.hpp"
#include "ui/path_texts.hpp"
#include "ui/ui_texts.hpp"

namespace quindral::ui {
namespace {

constexpr std::size_t kDateLength = 19;  // "2026-12-24 12-52-23"

// When the generation's run happened, as its name says after its number ("0003 2026-12-24 12-52-23 conversão");
// invalid for a name that holds no date there.
QDateTime RunTime(const conversion::Generation& generation) {
  std::string_view dated = generation.name;
  if (generation.number > 0) dated.remove_prefix(std::min(dated.size(), dated.find(' ') + 1));
  return QDateTime::fromString(CoreText(std::string(dated.substr(0, kDateLength))),
                               QStringLiteral("yyyy-MM-dd HH-mm-ss"));
}

// "25/12/2026 15:11:30", as the locale writes a date and a time with its seconds; the name itself when it
// holds no date.
QString LongDate(const conversion::Generation& generation) {
  const QDateTime when = RunTime(generation);
  if (!when.isValid()) return CoreText(generation.name);
  const QLocale locale;
  const QString time = locale.timeFormat(QLocale::LongFormat).remove(QStringLiteral(" t"));  // without the zone
  return locale.toString(when, locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') + time);
}

// "25/12/2026 15:10", as the question names a conversion.
QString ShortDate(const conversion::Generation& generation) {
  const QDateTime when = RunTime(generation);
  return when.isValid() ? QLocale().toString(when, QLocale::ShortFormat) : CoreText(generation.name);
}

// The dates of `generations` (newest first) as LongDate writes them; runs that share a second are told
// apart by their order, the oldest first: "25/12/2026 15:11:30 (1)", "25/12/2026 15:11:30 (2)".
std::vector<QString> DistinctDates(const std::vector<conversion::Generation>& generations) {
  std::vector<QString> dates;
  dates.reserve(generations.size());
  for (const conversion::Generation& generation : generations) dates.push_back(LongDate(generation));
  std::vector<QString> shown = dates;
  for (std::size_t k = 0; k < dates.size(); ++k) {
    const auto same = std::count(dates.begin(), dates.end(), dates[k]);
    const auto newer = std::count(dates.begin(), dates.begin() + static_cast<std::ptrdiff_t>(k), dates[k]);
    if (same > 1) shown[k] += QStringLiteral(" (%1)").arg(same - newer);
  }
  return shown;
}

QString GenerationRow(const conversion::Generation& generation, const QString& date) {
  QStringList files;
  for (const std::string& name : generation.files) files << CoreText(name);
  const bool conversion = generation.kind == conversion::GenerationKind::Conversion;
  const char* form = !conversion         ? texts::kRestoreRowRestore
                     : generation.undone ? texts::kRestoreRowUndone
                                         : texts::kRestoreRowConversion;
  return texts::Text(form).arg(date, files.join(QStringLiteral(", ")));
}

}  // namespace

FrmRestore::FrmRestore(const conversion::BackupHistory& history, MessageBoxes& boxes, QWidget* owner)
    : QDialog(owner), boxes_(boxes), list_(new QListWidget(this)) {
  setObjectName(QStringLiteral("frmRestaurar"));
  setWindowTitle(texts::Text(texts::kRestoreCaption));
  setModal(true);

  auto* label = new QLabel(texts::Text(texts::kRestoreExplanation), this);
  label->setWordWrap(true);
  list_->setObjectName(QStringLiteral("lstGeracoes"));
  // Each entry whole, its files wrapped onto more lines as needed.
  list_->setWordWrap(true);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setResizeMode(QListView::Adjust);
  // Only a conversion's generation can be gone back before; a restore's keeps what it replaced.
  const std::vector<QString> dates = DistinctDates(history.generations);
  for (std::size_t k = 0; k < history.generations.size(); ++k) {
    const conversion::Generation& generation = history.generations[k];
    auto* row = new QListWidgetItem(GenerationRow(generation, dates[k]), list_);
    const bool conversion = generation.kind == conversion::GenerationKind::Conversion;
    targets_.push_back(conversion ? std::optional(conversion::RestoreTarget::Before(generation.name)) : std::nullopt);
    questions_.push_back(texts::Text(texts::kRestoreQuestion).arg(ShortDate(generation)));
    if (!conversion) row->setFlags(row->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
  }
  new QListWidgetItem(texts::Text(texts::kRestoreOriginal), list_);
  targets_.emplace_back(conversion::RestoreTarget::Original());
  questions_.push_back(texts::Text(texts::kRestoreOriginalQuestion));

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* restore = buttons->addButton(texts::Text(texts::kRestoreButton), QDialogButtonBox::AcceptRole);
  restore->setObjectName(QStringLiteral("cmdRestaurar"));
  restore->setEnabled(false);
  QPushButton* close = buttons->addButton(texts::Text(texts::kClose), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("cmdFechar"));
  close->setDefault(true);  // Enter never restores by accident
  connect(buttons, &QDialogButtonBox::accepted, this, &FrmRestore::AskThenRestore);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QListWidget::currentRowChanged, this, [this, restore](int row) {
    restore->setEnabled(row >= 0 && targets_[static_cast<std::size_t>(row)].has_value());
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(list_);
  layout->addWidget(buttons);
  resize(560, 320);
}

void FrmRestore::AskThenRestore() {
  const int row = list_->currentRow();
  if (row < 0 || !targets_[static_cast<std::size_t>(row)]) return;
  // "Não" keeps the list open, as it was, to choose again or close.
  if (boxes_.Ask(this, YesNoQuestion(questions_[static_cast<std::size_t>(row)]))) accept();
}

conversion::RestoreTarget FrmRestore::ChosenTarget() const {
  return targets_[static_cast<std::size_t>(list_->currentRow())].value();
}

}  // namespace quindral::ui
