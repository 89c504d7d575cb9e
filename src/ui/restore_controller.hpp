// Putting back a generation of the chosen character's files: chosen in its dialog, restored on a
// worker, then the files put back in a box.
#pragma once

#include "ui/workflow_context.hpp"

namespace quindral::ui {

class RestoreController {
 public:
  explicit RestoreController(WorkflowContext& context) : context_(context) {}

  // Says so in a box when Backup holds nothing to put back.
  void OnRestoreChosen();

 private:
  WorkflowContext& context_;
};

}  // namespace quindral::ui
