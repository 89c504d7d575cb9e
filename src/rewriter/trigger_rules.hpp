// Keyword-chain branches that bring old trigger forms into the new syntax.
#pragma once

#include <string>

namespace quindral::rewriter {

// "SelfAnimExist = 200" gives "SelfAnimExist(200)", "SelfAnimExist != 200"
// gives "!SelfAnimExist(200)"; the first occurrence of each form changes.
void SelfAnimExistRule(std::string& line);

// The same for "AnimExist".
void AnimExistRule(std::string& line);

// "Command =" and "Command !=" comparisons get a blank on each side of the
// operator, and the argument of the first such comparison is quoted:
// "trigger1 = command = x" gives "trigger1 = command = \"x\"".
void CommandRule(std::string& line);

}  // namespace quindral::rewriter
