// The progress of a collection's conversion: the character in hand longest,
// how many are done, and a cancel that lets the characters in hand finish whole.
#pragma once

#include <QProgressDialog>
#include <QStringList>
#include <atomic>
#include <cstddef>
#include <filesystem>

namespace quindral::ui {

class CollectionProgress : public QProgressDialog {
  Q_OBJECT

 public:
  // Cancelling sets `cancel` and keeps the dialog open until its owner closes it.
  CollectionProgress(std::filesystem::path root, std::atomic<bool>& cancel, QWidget* owner);

  void Found(std::size_t count);
  void Started(const std::filesystem::path& folder);
  void Finished(const std::filesystem::path& folder);

  // Esc and the close button cancel as the cancel button does, and the dialog stays.
  void reject() override;

 private:
  void Cancel();
  void ShowCharacterInHand();

  std::filesystem::path root_;
  std::atomic<bool>& cancel_;
  QStringList inHand_;  // the characters begun and not finished, oldest first
  int finished_ = 0;
};

}  // namespace quindral::ui
