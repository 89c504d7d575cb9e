// The first and last stages of RewriteLine.
#pragma once

#include <string>

namespace quindral::rewriter {

// Single spaces, one spelling per comparison operator, three renamed names,
// and no blanks around "," and "." outside section headers.
void NormaliseLine(std::string& text);

// Trims the text and drops one dangling ",", "-", "=" or "!" at its end.
void FinalCleanUp(std::string& text);

}  // namespace quindral::rewriter
