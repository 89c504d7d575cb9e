// Converting a whole collection: the folder asked for, every character below it converted on
// workers while a progress dialog shows them, then the table of their results.
#pragma once

#include <atomic>

#include "ui/workflow_context.hpp"

namespace quindral::ui {

class CollectionController {
 public:
  explicit CollectionController(WorkflowContext& context) : context_(context) {}

  void OnCollectionChosen();

 private:
  WorkflowContext& context_;
  std::atomic<bool> cancel_ = false;  // set by the progress dialog's cancel
};

}  // namespace quindral::ui
