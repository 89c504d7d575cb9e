// The first and last stages of RewriteLine.
#pragma once

#include <string>
#include <string_view>

#include "text/text_slice.hpp"

namespace quindral::rewriter {

class LineScreen;

// Single spaces, one spelling per comparison operator, three renamed names,
// and no blanks around "," and "." outside section headers. "=!" and "= !"
// become "!=" except at the "=" that assigns a parameter ("trigger1 = !Ctrl"
// stays); returns true when such an assignment was left alone. `screen`
// tells which rules can be skipped, and learns of every change.
bool NormaliseLine(std::string& text, LineScreen& screen);

// Whether the text's only "=" ends it and a parameter name stands before it:
// a key with an empty value, such as "guardflag =".
bool IsKeyWithEmptyValue(std::string_view text);

// Trims the text and drops one dangling ",", "-", "=" or "!" at its end. The
// "=" of a key with an empty value stays, which the engine reads as it stands
// and would drop or miss without it; true is returned then.
// Inline, as every line ends with it and it seldom does more than look.
inline bool FinalCleanUp(std::string& text) {
  text::TrimSpacesInPlace(text);
  if (text.empty()) return false;
  const char last = text.back();
  if (last == '=' && IsKeyWithEmptyValue(text)) return true;
  if (last == ',' || last == '-' || last == '=' || last == '!') text.pop_back();
  return false;
}

}  // namespace quindral::rewriter
