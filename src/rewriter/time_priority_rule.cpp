#include "rewriter/time_priority_rule.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "rewriter/argument_helpers.hpp"
#include "rewriter/line_screen.hpp"
#include "rewriter/line_splice.hpp"
#include "text/text_search.hpp"

namespace quindral::rewriter {
namespace {

// The triggers whose names end in "time" and that take their argument in
// parentheses: an operator between the name and its argument breaks the call.
constexpr std::array<std::string_view, 5> kTimeTriggersWithArgument{"AnimElemTime", "ProjCancelTime", "ProjContactTime",
                                                                    "ProjGuardedTime", "ProjHitTime"};

constexpr bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Whether the "time" that ends at the 0-based `timeEnd` ends one of those
// triggers, as a whole word, and a "(" follows it after blanks.
bool IsTimeTriggerWithArgument(std::string_view text, std::size_t timeEnd) {
  const std::size_t next = text.find_first_not_of(' ', timeEnd);
  if (next == std::string_view::npos || text[next] != '(') return false;
  const std::string_view before = text.substr(0, timeEnd);
  return std::any_of(kTimeTriggersWithArgument.begin(), kTimeTriggersWithArgument.end(), [&](std::string_view name) {
    if (before.size() < name.size() || !text::SameTextNoCase(before.substr(before.size() - name.size()), name)) {
      return false;
    }
    return before.size() == name.size() || !IsWordChar(before[before.size() - name.size() - 1]);
  });
}

}  // namespace

bool ApplyTimeAndPriorityRule(std::string& text, LineScreen& screen) {
  // Either search is skipped when the screen rules its keyword out; most
  // lines rule out both, which is told first.
  if ((screen.Possible(kTimeSlice) | screen.Possible(kPrioritySlice)) == 0) return false;
  std::size_t position = screen.Possible(kTimeSlice) != 0 ? text::Find(1, text, kTimeKeyword) : 0;
  std::size_t keywordLength = kTimeKeyword.Size() - 1;  // the blank is not part of the keyword
  if (position == 0) {
    position = screen.Possible(kPrioritySlice) != 0 ? text::Find(1, text, kPriorityKeyword) : 0;
    keywordLength = kPriorityKeyword.Size();
  }
  if (position == 0) return false;

  const std::size_t afterKeyword = position - 1 + keywordLength;  // 0-based
  if (afterKeyword < text.size() && text[afterKeyword] != ' ') return false;
  if (IsTimeTriggerWithArgument(text, afterKeyword)) return true;

  const Range left = TrimmedRange(text, {0, afterKeyword});
  const Range right = TrimmedRange(text, {std::min(afterKeyword + 1, text.size()), text.size()});
  const std::size_t valueStart = JoinRanges(text, left, "", right);
  const std::size_t joinedSize = text.size();
  InsertEqualsOperator(text, valueStart);
  // Joining only removes blanks; the screen learns of the operator when it was put in.
  if (text.size() != joinedSize) screen.Add(" = ");
  return false;
}

}  // namespace quindral::rewriter
