// The keyword chain's last branch, taken when no keyword is found.
#pragma once

#include <string>

namespace quindral::rewriter {

// "Position X", "Position Y", "Velocity X" and "Velocity Y" become "Pos X",
// "Pos Y", "Vel X" and "Vel Y", everywhere in the line and in any letter case.
void RenameLabels(std::string& line);

}  // namespace quindral::rewriter
