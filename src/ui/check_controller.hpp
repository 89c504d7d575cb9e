// The check of the chosen character: on a worker, then its findings in their dialog and their
// counts on the status line.
#pragma once

#include "ui/workflow_context.hpp"

namespace quindral::ui {

class CheckController {
 public:
  explicit CheckController(WorkflowContext& context) : context_(context) {}

  void OnCheckChosen();

 private:
  WorkflowContext& context_;
};

}  // namespace quindral::ui
