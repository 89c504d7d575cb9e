/*
 * Finds a keyword's spaced form in a line and turns joined forms into it, using needles prepared
 * at compile time.
 */
#include "rewriter/parameter_keyword.hpp"

#include "text/text_search.hpp"

namespace quindral::rewriter {

std::size_t FindSpaced(std::string_view line, const KeywordForms& keyword, text::CaseMode mode) {
  return text::Find(1, line, mode == text::CaseMode::Exact ? keyword.spacedExact : keyword.spacedAnyCase);
}

void PutBlankBeforeEquals(std::string& line, const KeywordForms& keyword, BlankBeforeEquals blank) {
  if (blank == BlankBeforeEquals::None) return;
  const text::Count count = blank == BlankBeforeEquals::First ? text::Count::First : text::Count::All;
  // The search ignores case but the keyword's own spelling is written, so an exact FindSpaced can
  // then match: "SparkNo=5" becomes "sparkno =5".
  text::ReplaceText(line, keyword.joinedAnyCase, keyword.spacedExact.Text(), count);
}

}  // namespace quindral::rewriter
