// The check of a character: its findings in a table, errors first, with a
// filter for the errors alone, and the chosen finding's line shown with the
// lines around it.
#pragma once

#include <QDialog>
#include <filesystem>
#include <vector>

#include "conversion/run/core_types.hpp"
#include "conversion/run/folder_check.hpp"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace quindral::ui {

class FrmCheck : public QDialog {
  Q_OBJECT

 public:
  // `folder` is the character's folder, whose files `files` reads the chosen lines from.
  FrmCheck(std::filesystem::path folder, const conversion::CheckReport& report, conversion::FileSystem& files,
           QWidget* owner = nullptr);

  // How many lines before and after the chosen one are shown.
  static constexpr std::size_t kLinesAround = 3;

 private:
  void ShowFindings();
  void ShowLinesOf(int row);

  std::filesystem::path folder_;
  conversion::FileSystem& files_;
  std::vector<check::Finding> findings_;      // errors first, each severity in the checker's order
  std::vector<const check::Finding*> shown_;  // the table's rows
  QTableWidget* table_ = nullptr;
  QCheckBox* errorsOnly_ = nullptr;
  QPlainTextEdit* lines_ = nullptr;
};

}  // namespace quindral::ui
