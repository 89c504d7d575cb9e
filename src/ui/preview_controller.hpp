// The preview of the chosen character's conversion: worked out on a worker, shown in its dialog,
// whose "Converter" converts as the main button does.
#pragma once

#include "ui/conversion_controller.hpp"
#include "ui/workflow_context.hpp"

namespace quindral::ui {

class PreviewController {
 public:
  PreviewController(WorkflowContext& context, ConversionController& conversion)
      : context_(context), conversion_(conversion) {}

  void OnPreviewChosen();

 private:
  WorkflowContext& context_;
  ConversionController& conversion_;
};

}  // namespace quindral::ui
