// Rewrites the text of one line (without its comment) from the old syntax to
// the new one, in place. The same input always gives the same output.
#pragma once

#include <string>

namespace quindral::rewriter {

// Through the five stages of the rules. Returns true when a rule kept (part
// of) the line as written because it met something it was not written for: a
// value that is no plain list of numbers, a cut or comma left in place, an
// assignment "=!" or "= !" left alone, a trigger's parenthesised argument or
// a projectile id glued to its trigger left without an operator or
// parentheses, the "=" of a key with an empty value kept.
bool RewriteLine(std::string& text);

}  // namespace quindral::rewriter
