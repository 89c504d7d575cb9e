// The first and last stages of RewriteLine.
#pragma once

#include <string>

#include "text/character_set.hpp"

namespace quindral::rewriter {

// Single spaces, one spelling per comparison operator, three renamed names,
// and no blanks around "," and "." outside section headers.
void NormaliseLine(std::string& text);
// The same, keeping `held` (the bytes the text may hold) true for the text.
void NormaliseLine(std::string& text, text::CharacterSet& held);

// Trims the text and drops one dangling ",", "-", "=" or "!" at its end.
void FinalCleanUp(std::string& text);

}  // namespace quindral::rewriter
