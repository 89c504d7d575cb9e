// The first and last stages of RewriteLine.
#pragma once

#include <string>

namespace quindral::rewriter {

class LineScreen;

// Single spaces, one spelling per comparison operator, three renamed names,
// and no blanks around "," and "." outside section headers. `screen` tells
// which rules can be skipped, and learns of every change.
void NormaliseLine(std::string& text, LineScreen& screen);

// Trims the text and drops one dangling ",", "-", "=" or "!" at its end.
void FinalCleanUp(std::string& text);

}  // namespace quindral::rewriter
