#include "rewriter/normalisation.hpp"

#include <algorithm>

#include "rewriter/blank_removals.hpp"
#include "rewriter/line_screen.hpp"
#include "text/text_search.hpp"
#include "text/text_slice.hpp"

namespace quindral::rewriter {
namespace {

// Whether every replacement of `rules` keeps a line without two blanks in a
// row so: it is not empty, has no blank at either end and no two inside.
template <std::size_t N>
constexpr bool KeepBlanksSingle(const std::array<ReplacementRule, N>& rules) {
  for (const ReplacementRule& rule : rules) {
    const std::string_view replacement = rule.replacement;
    if (replacement.empty() || replacement.front() == ' ' || replacement.back() == ' ') return false;
    if (replacement.find("  ") != std::string_view::npos) return false;
  }
  return true;
}

// The separator rules run on a line whose blank runs are collapsed, which is
// what lets them run as blank removals in one pass.
static_assert(KeepBlanksSingle(kOperatorRules) && KeepBlanksSingle(kNotEqualsRules) &&
              KeepBlanksSingle(kRenamedNameRules));
constexpr BlankRemovals kSeparatorRemovals = BlankRemovalsOf(kSeparatorRules);

static_assert(std::all_of(kNotEqualsRules.begin(), kNotEqualsRules.end(),
                          [](const ReplacementRule& rule) { return rule.find.Text().front() == '='; }));

constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A letter or "_", then letters, digits, "_" and ".": "trigger1", "ground.velocity".
bool IsParameterName(std::string_view text) {
  if (text.empty() || !(IsLetter(text.front()) || text.front() == '_')) return false;
  return std::all_of(text.begin() + 1, text.end(),
                     [](char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '.'; });
}

// The 0-based offset of the "=" that assigns a parameter: the line's first
// "=", when what stands before it, without its blanks and tabs, is a
// parameter name; npos when the line has none.
std::size_t AssigningEquals(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos || !IsParameterName(text::TrimBlanksAndTabs(line.substr(0, equals)))) {
    return std::string_view::npos;
  }
  return equals;
}

// The "!=" rules in order, each leaving alone an occurrence that begins at the
// assigning "=". Returns true when one was left alone.
bool ApplyNotEqualsRules(std::string& text, LineScreen& screen) {
  bool heldBack = false;
  for (std::size_t k = 0; k < kNotEqualsRules.size(); ++k) {
    if (((screen.Possible(kNotEqualsSlice) >> k) & 1) == 0) continue;
    const ReplacementRule& rule = kNotEqualsRules[k];
    std::size_t start = 1;  // 1-based, where the search begins
    const std::size_t equals = AssigningEquals(text);
    if (equals != std::string_view::npos && std::string_view(text).substr(equals).starts_with(rule.find.Text())) {
      start = equals + rule.find.Size() + 1;
      heldBack = true;
    }
    if (text::ReplaceText(text, start, rule.find, rule.replacement, rule.count)) screen.Add(rule.replacement);
  }
  return heldBack;
}

}  // namespace

bool IsKeyWithEmptyValue(std::string_view text) { return !text.empty() && AssigningEquals(text) == text.size() - 1; }

bool NormaliseLine(std::string& text, LineScreen& screen) {
  text::CollapseBlankRuns(text);
  ApplyRules(text, kOperatorRules, screen.Slice(kOperatorSlice));
  const bool heldBack = ApplyNotEqualsRules(text, screen);
  ApplyRules(text, kRenamedNameRules, screen.Slice(kRenamedNameSlice));
  // Removing blanks brings no byte into the line, so the screen stays true.
  if (screen.Possible(kSeparatorSlice) != 0 && !text::SameTextExact(text::LeftChars(text, 1), "[")) {
    ApplyBlankRemovals(text, kSeparatorRemovals);
  }
  return heldBack;
}

}  // namespace quindral::rewriter
