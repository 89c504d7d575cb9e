#include "rewriter/normalisation.hpp"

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
static_assert(KeepBlanksSingle(kOperatorAndNameRules));
constexpr BlankRemovals kSeparatorRemovals = BlankRemovalsOf(kSeparatorRules);

}  // namespace

void NormaliseLine(std::string& text, LineScreen& screen) {
  text::CollapseBlankRuns(text);
  ApplyRules(text, kOperatorAndNameRules, screen.Slice(kOperatorAndNameSlice));
  // Removing blanks brings no byte into the line, so the screen stays true.
  if (screen.Possible(kSeparatorSlice) != 0 && !text::SameTextExact(text::LeftChars(text, 1), "[")) {
    ApplyBlankRemovals(text, kSeparatorRemovals);
  }
}

}  // namespace quindral::rewriter
