#include "rewriter/time_priority_rule.hpp"

#include <algorithm>

#include "rewriter/argument_helpers.hpp"
#include "rewriter/line_screen.hpp"
#include "rewriter/line_splice.hpp"
#include "text/text_search.hpp"

namespace quindral::rewriter {

void ApplyTimeAndPriorityRule(std::string& text, LineScreen& screen) {
  // Either search is skipped when the screen rules its keyword out; most
  // lines rule out both, which is told first.
  if ((screen.Possible(kTimeSlice) | screen.Possible(kPrioritySlice)) == 0) return;
  std::size_t position = screen.Possible(kTimeSlice) != 0 ? text::Find(1, text, kTimeKeyword) : 0;
  std::size_t keywordLength = kTimeKeyword.Size() - 1;  // the blank is not part of the keyword
  if (position == 0) {
    position = screen.Possible(kPrioritySlice) != 0 ? text::Find(1, text, kPriorityKeyword) : 0;
    keywordLength = kPriorityKeyword.Size();
  }
  if (position == 0) return;

  const std::size_t afterKeyword = position - 1 + keywordLength;  // 0-based
  if (afterKeyword < text.size() && text[afterKeyword] != ' ') return;

  const Range left = TrimmedRange(text, {0, afterKeyword});
  const Range right = TrimmedRange(text, {std::min(afterKeyword + 1, text.size()), text.size()});
  const std::size_t valueStart = JoinRanges(text, left, "", right);
  const std::size_t joinedSize = text.size();
  InsertEqualsOperator(text, valueStart);
  // Joining only removes blanks; the screen learns of the operator when it was put in.
  if (text.size() != joinedSize) screen.Add(" = ");
}

}  // namespace quindral::rewriter
