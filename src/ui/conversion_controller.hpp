// Converting the chosen character in place: asked first when it was converted before or already
// reads the newer syntax, converted on a worker with the window disabled, then the completion box
// with the check of what the conversion wrote.
#pragma once

#include <filesystem>

#include "ui/workflow_context.hpp"

namespace quindral::ui {

class ConversionController {
 public:
  explicit ConversionController(WorkflowContext& context) : context_(context) {}

  // Converts the chosen folder; the window stays disabled for the whole run and while its question and box are open.
  void OnConvertClicked();

  // Checks whether `folder` was converted before and, if so, asks the user; false when the
  // conversion must not go on (the user said "Não", or the check failed and was reported).
  bool ConfirmConversion(const std::filesystem::path& folder);
  // Converts `folder` (into `output`, when not empty) on a worker with the window disabled, then shows the
  // completion box and enables the window again.
  void StartConversion(const std::filesystem::path& folder, const std::filesystem::path& output = {});

 private:
  WorkflowContext& context_;
};

}  // namespace quindral::ui
