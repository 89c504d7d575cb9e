// A change of a folder that a crash interrupted, taken up when the folder is chosen.
#pragma once

#include <filesystem>

#include "ui/workflow_context.hpp"

namespace quindral::ui {

// Finishes or undoes, on the window's thread, a change of `folder` that a crash interrupted, and says
// which in a box; a folder that cannot be held is reported as a stopped conversion.
void RecoverInterruptedChange(const std::filesystem::path& folder, WorkflowContext& context);

}  // namespace quindral::ui
