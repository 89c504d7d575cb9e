// Converting the chosen character into a new folder below one the user picks, leaving its own
// folder untouched: the same question and run as a conversion in place.
#pragma once

#include "ui/conversion_controller.hpp"
#include "ui/workflow_context.hpp"

namespace quindral::ui {

class ConversionIntoController {
 public:
  ConversionIntoController(WorkflowContext& context, ConversionController& conversion)
      : context_(context), conversion_(conversion) {}

  // Asks for the folder to write into, then converts there; the window stays disabled while its questions are
  // open and for the whole run.
  void OnConvertIntoChosen();

 private:
  WorkflowContext& context_;
  ConversionController& conversion_;
};

}  // namespace quindral::ui
