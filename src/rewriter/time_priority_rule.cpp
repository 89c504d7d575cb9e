#include "rewriter/time_priority_rule.hpp"

#include <algorithm>

#include "rewriter/argument_helpers.hpp"
#include "rewriter/line_splice.hpp"
#include "text/text_search.hpp"

namespace quindral::rewriter {
namespace {

// "time" is looked for with its blank, so that the rule never splits at a
// "time" inside a longer word such as "TimeMod".
constexpr std::string_view kTime = "time ";
constexpr std::string_view kPriority = "priority";

// The rule, with either search skipped when its keyword is known to be absent.
void ApplyRule(std::string& text, bool mayHoldTime, bool mayHoldPriority) {
  std::size_t position = mayHoldTime ? text::FindNoCase(1, text, kTime) : 0;
  std::size_t keywordLength = kTime.size() - 1;
  if (position == 0) {
    position = mayHoldPriority ? text::FindNoCase(1, text, kPriority) : 0;
    keywordLength = kPriority.size();
  }
  if (position == 0) return;

  const std::size_t afterKeyword = position - 1 + keywordLength;  // 0-based
  if (afterKeyword < text.size() && text[afterKeyword] != ' ') return;

  const Range left = TrimmedRange(text, {0, afterKeyword});
  const Range right = TrimmedRange(text, {std::min(afterKeyword + 1, text.size()), text.size()});
  const std::size_t valueStart = JoinRanges(text, left, "", right);
  InsertEqualsOperator(text, valueStart);
}

}  // namespace

void ApplyTimeAndPriorityRule(std::string& text) { ApplyRule(text, true, true); }

void ApplyTimeAndPriorityRule(std::string& text, text::CharacterSet& held) {
  static constexpr text::CharacterSet kTimeNeeds(kTime);
  static constexpr text::CharacterSet kPriorityNeeds(kPriority);
  const bool mayHoldTime = held.MayContain(kTimeNeeds);
  const bool mayHoldPriority = held.MayContain(kPriorityNeeds);
  if (!mayHoldTime && !mayHoldPriority) return;
  ApplyRule(text, mayHoldTime, mayHoldPriority);
  held.Add(" = ");
}

}  // namespace quindral::rewriter
