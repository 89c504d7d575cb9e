#include "ui/collection_progress.hpp"

#include <QPushButton>

#include "ui/frm_collection.hpp"
#include "ui/ui_texts.hpp"

namespace quindral::ui {

CollectionProgress::CollectionProgress(std::filesystem::path root, std::atomic<bool>& cancel, QWidget* owner)
    : QProgressDialog(owner), root_(std::move(root)), cancel_(cancel) {
  setObjectName(QStringLiteral("frmProgresso"));
  setWindowTitle(texts::Text(texts::kCollectionCaption));
  // Not modal: the main window is disabled meanwhile, and a modal dialog would run events inside setValue.
  setAutoReset(false);
  setAutoClose(false);
  setMinimumDuration(0);
  setMinimumWidth(420);
  // The dialog's own button is renamed: a new one would bring a second Esc shortcut, and
  // two make Esc ambiguous.
  setCancelButtonText(texts::Text(texts::kCancel));
  if (auto* button = findChild<QPushButton*>()) button->setObjectName(QStringLiteral("cmdCancelar"));
  setLabelText(texts::Text(texts::kSearchingCharacters));
  setRange(0, 0);  // busy until the characters are known
  // The dialog would hide itself at once; it stays to show that the characters in hand finish.
  disconnect(this, &QProgressDialog::canceled, this, nullptr);
  connect(this, &QProgressDialog::canceled, this, &CollectionProgress::Cancel);
}

void CollectionProgress::Found(std::size_t count) {
  setRange(0, static_cast<int>(count));
  setValue(0);
}

void CollectionProgress::Started(const std::filesystem::path& folder) {
  inHand_.append(CharacterLabel(root_, folder));
  ShowCharacterInHand();
}

void CollectionProgress::Finished(const std::filesystem::path& folder) {
  inHand_.removeOne(CharacterLabel(root_, folder));
  setValue(++finished_);
  ShowCharacterInHand();
}

void CollectionProgress::reject() { emit canceled(); }

void CollectionProgress::Cancel() {
  cancel_ = true;
  if (auto* button = findChild<QPushButton*>(QStringLiteral("cmdCancelar"))) button->setEnabled(false);
  setLabelText(texts::Text(texts::kCancelling));
}

void CollectionProgress::ShowCharacterInHand() {
  if (cancel_ || inHand_.isEmpty()) return;
  setLabelText(texts::Text(texts::kConvertingCharacter).arg(inHand_.front()).arg(finished_).arg(maximum()));
}

}  // namespace quindral::ui
