// Rewrites the text of one line (without its comment) from the old syntax to
// the new one, in place. The same input always gives the same output.
#pragma once

#include <string>

namespace quindral::rewriter {

void RewriteLine(std::string& text);

}  // namespace quindral::rewriter
