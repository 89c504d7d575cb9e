// The keyword chain's last branch, taken when no keyword is found.
#pragma once

#include <array>
#include <string>

#include "rewriter/replacement_rule.hpp"

namespace quindral::rewriter {

class LineScreen;

inline constexpr std::array kLabelRenames{
    ReplacementRule{"Position X", "Pos X", text::Count::All, text::CaseMode::NoCase},
    ReplacementRule{"Position Y", "Pos Y", text::Count::All, text::CaseMode::NoCase},
    ReplacementRule{"Velocity X", "Vel X", text::Count::All, text::CaseMode::NoCase},
    ReplacementRule{"Velocity Y", "Vel Y", text::Count::All, text::CaseMode::NoCase},
};

// "Position X", "Position Y", "Velocity X" and "Velocity Y" become "Pos X",
// "Pos Y", "Vel X" and "Vel Y", everywhere in the line and in any letter case.
void RenameLabels(std::string& line, LineScreen& screen);

}  // namespace quindral::rewriter
