// The first and last stages of RewriteLine.
#pragma once

#include <string>

#include "text/text_slice.hpp"

namespace quindral::rewriter {

class LineScreen;

// Single spaces, one spelling per comparison operator, three renamed names,
// and no blanks around "," and "." outside section headers. "=!" and "= !"
// become "!=" except at the "=" that assigns a parameter ("trigger1 = !Ctrl"
// stays); returns true when such an assignment was left alone. `screen`
// tells which rules can be skipped, and learns of every change.
bool NormaliseLine(std::string& text, LineScreen& screen);

// Trims the text and drops one dangling ",", "-", "=" or "!" at its end.
// Inline, as every line ends with it and it seldom does more than look.
inline void FinalCleanUp(std::string& text) {
  text::TrimSpacesInPlace(text);
  if (text.empty()) return;
  const char last = text.back();
  if (last == ',' || last == '-' || last == '=' || last == '!') text.pop_back();
}

}  // namespace quindral::rewriter
