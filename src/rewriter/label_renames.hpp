// The keyword chain's last branch, taken when no keyword is found.
#pragma once

#include <string>

#include "text/character_set.hpp"

namespace quindral::rewriter {

// "Position X", "Position Y", "Velocity X" and "Velocity Y" become "Pos X",
// "Pos Y", "Vel X" and "Vel Y", everywhere in the line and in any letter case.
void RenameLabels(std::string& line);
// The same, with the bytes the line may hold already known.
void RenameLabels(std::string& line, const text::CharacterSet& held);

}  // namespace quindral::rewriter
