// The preview of a conversion: the character's files on one side and, for the
// chosen file, the lines the conversion removes (red) and adds (green) with
// context lines around them, then the lines the rules kept as written.
#pragma once

#include <QDialog>
#include <vector>

#include "conversion/run/preview.hpp"

class QCheckBox;
class QLabel;
class QListWidget;
class QTableWidget;

namespace quindral::ui {

class FrmPreview : public QDialog {
  Q_OBJECT

 public:
  // Accepted when the user asks to convert; rejected by "Fechar", Esc or the close button.
  FrmPreview(std::vector<conversion::FilePreview> files, QWidget* owner = nullptr);

 private:
  void ShowChangesOf(int file);

  std::vector<conversion::FilePreview> files_;
  QListWidget* fileList_ = nullptr;
  QCheckBox* hideBlankOnly_ = nullptr;
  QLabel* blankOnlyCount_ = nullptr;
  QTableWidget* changes_ = nullptr;
};

}  // namespace quindral::ui
