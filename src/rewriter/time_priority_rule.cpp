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

}  // namespace

void ApplyTimeAndPriorityRule(std::string& text) {
  std::size_t position = text::FindNoCase(1, text, kTime);
  std::size_t keywordLength = kTime.size() - 1;
  if (position == 0) {
    position = text::FindNoCase(1, text, kPriority);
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

void ApplyTimeAndPriorityRule(std::string& text, text::CharacterSet& held) {
  static constexpr text::CharacterSet kTimeNeeds(kTime);
  static constexpr text::CharacterSet kPriorityNeeds(kPriority);
  if (!held.MayContain(kTimeNeeds) && !held.MayContain(kPriorityNeeds)) return;
  ApplyTimeAndPriorityRule(text);
  held.Add(" = ");
}

}  // namespace quindral::rewriter
