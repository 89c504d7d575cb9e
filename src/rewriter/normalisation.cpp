#include "rewriter/normalisation.hpp"

#include "rewriter/line_screen.hpp"
#include "text/text_search.hpp"
#include "text/text_slice.hpp"

namespace quindral::rewriter {
void NormaliseLine(std::string& text, LineScreen& screen) {
  text::CollapseBlankRuns(text);
  ApplyRules(text, kOperatorAndNameRules, screen.Slice(kOperatorAndNameSlice));
  if (!text::SameTextExact(text::LeftChars(text, 1), "[")) ApplyRules(text, kSeparatorRules, screen.Slice(kSeparatorSlice));
}

void FinalCleanUp(std::string& text) {
  text::TrimSpacesInPlace(text);
  if (text.empty()) return;
  const char last = text.back();
  if (last == ',' || last == '-' || last == '=' || last == '!') text.pop_back();
}

}  // namespace quindral::rewriter
