#include "ui/frm_restore.hpp"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/path_texts.hpp"
#include "ui/ui_texts.hpp"

namespace quindral::ui {
namespace {

QString GenerationRow(const conversion::Generation& generation) {
  QStringList files;
  for (const std::string& name : generation.files) files << CoreText(name);
  return CoreText(generation.name) + QStringLiteral(" — ") + files.join(QStringLiteral(", "));
}

}  // namespace

FrmRestore::FrmRestore(const std::vector<conversion::Generation>& generations, QWidget* owner)
    : QDialog(owner), list_(new QListWidget(this)) {
  setObjectName(QStringLiteral("frmRestaurar"));
  setWindowTitle(texts::Text(texts::kRestoreCaption));
  setModal(true);

  auto* label = new QLabel(texts::Text(texts::kRestoreExplanation), this);
  label->setWordWrap(true);
  list_->setObjectName(QStringLiteral("lstGeracoes"));
  // Only a conversion's generation can be gone back before; a restore's keeps what it replaced.
  for (const conversion::Generation& generation : generations) {
    auto* row = new QListWidgetItem(GenerationRow(generation), list_);
    const bool conversion = generation.kind == conversion::GenerationKind::Conversion;
    names_.push_back(conversion ? generation.name : std::string());
    if (!conversion) row->setFlags(row->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
  }
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* restore = buttons->addButton(texts::Text(texts::kRestoreButton), QDialogButtonBox::AcceptRole);
  restore->setObjectName(QStringLiteral("cmdRestaurar"));
  restore->setEnabled(false);
  QPushButton* close = buttons->addButton(texts::Text(texts::kClose), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("cmdFechar"));
  close->setDefault(true);  // Enter never restores by accident
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QListWidget::currentRowChanged, this, [this, restore](int row) {
    restore->setEnabled(row >= 0 && !names_[static_cast<std::size_t>(row)].empty());
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(list_);
  layout->addWidget(buttons);
  resize(560, 320);
}

std::string FrmRestore::ChosenGeneration() const {
  const int row = list_->currentRow();
  return row >= 0 ? names_[static_cast<std::size_t>(row)] : std::string();
}

}  // namespace quindral::ui
