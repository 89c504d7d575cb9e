// The generations a character's Backup folder keeps, newest first, to choose
// the conversion to go back before.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "conversion/run/backup_history.hpp"

class QListWidget;

namespace quindral::ui {

class FrmRestore : public QDialog {
  Q_OBJECT

 public:
  FrmRestore(const std::vector<conversion::Generation>& generations, QWidget* owner = nullptr);

  // The generation chosen when the dialog was accepted: the conversion to go back before.
  std::string ChosenGeneration() const;

 private:
  std::vector<std::string> names_;  // of the rows, in order; empty for a row that cannot be chosen
  QListWidget* list_;
};

}  // namespace quindral::ui
