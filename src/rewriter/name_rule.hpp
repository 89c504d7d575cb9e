// Stage 3 of RewriteLine: "name =" and "name !=" comparisons get the new
// spacing and a quoted argument.
#pragma once

#include <string>

#include "text/needle.hpp"

namespace quindral::rewriter {

class LineScreen;

inline constexpr text::Needle kNameKeyword("name", text::CaseMode::NoCase);

// Acts when the text holds "name" anywhere: "name=" and "name!=" get a blank
// before the operator, the argument after the first "name =" (or else the
// first "name !=") is quoted, and every "=" directly followed by a double
// quote gets a blank between them: "name = x" gives "name = \"x\"".
// Skipped when `screen` rules "name" out; `screen` learns of the change.
void ApplyNameRule(std::string& text, LineScreen& screen);

}  // namespace quindral::rewriter
