// Rules that each remove the blank beside one byte, as ", " -> "," removes the
// blank after a comma and " ," -> "," the blank before one, applied in one pass.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "rewriter/replacement_rule.hpp"

namespace quindral::rewriter {

// For each byte, whether a blank just after it, or just before it, goes.
struct BlankRemovals {
  std::array<bool, 256> after{};
  std::array<bool, 256> before{};
};

// The removals of a table whose every rule replaces all of a blank and one
// other byte, in either order, with that byte, matched exactly.
template <std::size_t N>
constexpr BlankRemovals BlankRemovalsOf(const std::array<ReplacementRule, N>& rules) {
  BlankRemovals removals;
  for (const ReplacementRule& rule : rules) {
    const std::string_view find = rule.find.Text();
    const bool shaped = find.size() == 2 && (find[0] == ' ') != (find[1] == ' ') &&
                        rule.replacement == find.substr(find[0] == ' ' ? 1 : 0, 1) && rule.count == text::Count::All &&
                        rule.find.Mode() == text::CaseMode::Exact;
    if (!shaped) throw "a blank removal replaces a blank and a byte beside it with that byte";
    if (find[0] == ' ') {
      removals.before[static_cast<unsigned char>(find[1])] = true;
    } else {
      removals.after[static_cast<unsigned char>(find[0])] = true;
    }
  }
  return removals;
}

// The same as ApplyRules over the table the removals come from, for a line
// with no two blanks in a row: there every blank keeps its neighbours until
// it is removed, so the rules, in any order, remove exactly the blanks that
// stand beside one of their bytes in the line as given.
void ApplyBlankRemovals(std::string& line, const BlankRemovals& removals);

}  // namespace quindral::rewriter
