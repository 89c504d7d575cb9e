// Stage 2 of RewriteLine: a "time" or "priority" value written without a
// comparison operator gets one.
#pragma once

#include <string>

#include "text/character_set.hpp"

namespace quindral::rewriter {

// Works at the first "time " (with its blank), or else at the first "priority"
// when a blank or the end of the text follows it. The text becomes the part up
// to the keyword and the value after the blank, both trimmed and joined with
// nothing between them, " = " being put in front of a value that does not begin
// with an operator: "time 5" gives "time = 5", "Time = 5" gives "Time= 5".
// A "priority" followed by any other character leaves the text unchanged.
void ApplyTimeAndPriorityRule(std::string& text);
// The same, skipped when `held` (the bytes the text may hold) rules both keywords out.
void ApplyTimeAndPriorityRule(std::string& text, text::CharacterSet& held);

}  // namespace quindral::rewriter
