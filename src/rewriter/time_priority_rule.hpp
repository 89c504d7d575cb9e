// Stage 2 of RewriteLine: a "time" or "priority" value written without a
// comparison operator gets one.
#pragma once

#include <string>

#include "text/needle.hpp"

namespace quindral::rewriter {

class LineScreen;

// "time" is looked for with its blank, so that the rule never splits at a
// "time" inside a longer word such as "TimeMod".
inline constexpr text::Needle kTimeKeyword("time ", text::CaseMode::NoCase);
inline constexpr text::Needle kPriorityKeyword("priority", text::CaseMode::NoCase);

// Works at the first "time " (with its blank), or else at the first "priority"
// when a blank or the end of the text follows it. The text becomes the part up
// to the keyword and the value after the blank, both trimmed and joined with
// nothing between them, " = " being put in front of a value that does not begin
// with an operator: "time 5" gives "time = 5", "Time = 5" gives "Time= 5".
// A "priority" followed by any other character leaves the text unchanged.
// So does a "time " that ends a trigger taking its argument in parentheses
// when the argument follows ("AnimElemTime (2)"), and true is returned then.
// `screen` tells which keyword searches can be skipped, and learns of the change.
bool ApplyTimeAndPriorityRule(std::string& text, LineScreen& screen);

}  // namespace quindral::rewriter
