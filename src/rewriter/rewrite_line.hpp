// Rewrites the text of one line (without its comment) from the old syntax to
// the new one, in place. The same input always gives the same output.
#pragma once

#include <string>

namespace quindral::rewriter {

// Through the stages of the rules, or, for a line this thread rewrote a
// moment ago, by copying what it became then.
void RewriteLine(std::string& text);

// Through the stages of the rules, every time.
void RewriteLineByRules(std::string& text);

}  // namespace quindral::rewriter
