// The main window's status line: what the chosen folder holds, then the counts of its last check
// until the folder or its files change; or what the window has in hand.
#pragma once

#include <QString>
#include <filesystem>

#include "conversion/run/core_types.hpp"
#include "ui/folder_summary.hpp"

namespace quindral::ui {

class ElidingLabel;

class StatusLine {
 public:
  StatusLine(ElidingLabel& label, conversion::FileSystem& files);

  // Shows what `folder` holds now.
  void Refresh(const std::filesystem::path& folder);
  void Show(const conversion::Result<FolderSummary>& summary);
  // Shows what the window is doing ("Convertendo…") until the next Show.
  void ShowInHand(const QString& text);

  // The counts ("2 erros, 5 avisos") shown after the summary from the next Show on.
  void SetCheckOutcome(const QString& counts) { checkOutcome_ = counts; }
  void ForgetCheck() { checkOutcome_.clear(); }

 private:
  ElidingLabel& label_;
  conversion::FileSystem& files_;
  QString checkOutcome_;
};

}  // namespace quindral::ui
