// Stage 3 of RewriteLine: "name =" and "name !=" comparisons get the new
// spacing and a quoted argument.
#pragma once

#include <string>

#include "text/character_set.hpp"

namespace quindral::rewriter {

// Acts when the text holds "name" anywhere: "name=" and "name!=" get a blank
// before the operator, the argument after the first "name =" (or else the
// first "name !=") is quoted, and every "=" directly followed by a double
// quote gets a blank between them: "name = x" gives "name = \"x\"".
void ApplyNameRule(std::string& text);
// The same, skipped when `held` (the bytes the text may hold) rules "name" out.
void ApplyNameRule(std::string& text, text::CharacterSet& held);

}  // namespace quindral::rewriter
