// What a character's Backup folder keeps, newest first, to choose the
// conversion to go back before, or the original files; the dialog asks before
// it accepts, and "Não" leaves the list as it was.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "conversion/run/restore.hpp"

class QListWidget;

namespace quindral::ui {

class MessageBoxes;

class FrmRestore : public QDialog {
  Q_OBJECT

 public:
  FrmRestore(const conversion::BackupHistory& history, MessageBoxes& boxes, QWidget* owner = nullptr);

  // What to go back to, chosen and confirmed; only once the dialog was accepted.
  conversion::RestoreTarget ChosenTarget() const;

 private:
  void AskThenRestore();

  MessageBoxes& boxes_;
  std::vector<std::optional<conversion::RestoreTarget>> targets_;  // of the rows, in order; none when not choosable
  std::vector<QString> questions_;                                 // asked before going back to each row's target
  QListWidget* list_;
};

}  // namespace quindral::ui
