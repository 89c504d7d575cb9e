// Stage 4 of RewriteLine: the first keyword found, in a fixed order, selects
// the one action that rewrites the line.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "rewriter/component_rules.hpp"
#include "rewriter/whole_value_rules.hpp"

namespace quindral::rewriter {

class LineScreen;

// The number after the test found is put in parentheses (ParenthesizeArgumentAfter).
// With `leavesGluedNumber`, a digit right after the test leaves the line as it
// stands: "ProjHit1010" is the newer syntax's form of the projectile triggers.
struct ParenthesizeAfterTest {
  bool leavesGluedNumber = false;
};
// A rule that rewrites the line on its own.
using LineRule = void (*)(std::string& line);
// A rule handed the line's screen, which it keeps true.
using ScreenedRule = void (*)(std::string& line, LineScreen& screen);

using ChainAction = std::variant<ValueRule, CommaRule, ParenthesizeAfterTest, LineRule, ScreenedRule>;

inline constexpr std::size_t kMostTestsOfARow = 4;

// A row of the chain: it is taken when the line holds any of its tests
// (without regard to case), the earlier test of the row searched first; a row
// without tests is taken by every line that reaches it.
struct ChainRow {
  std::array<std::string_view, kMostTestsOfARow> tests;
  ChainAction action;
};

// The rows in the order they are tried.
std::span<const ChainRow> KeywordChainRows();

// Runs the action of the first row whose test the line passes; `screen`
// tells which tests need no search. Returns true when a value or comma rule
// kept part of the line as written because it met something it was not
// written for (a value or components that are no plain list of numbers, a
// projectile id glued to its trigger).
bool RunKeywordChain(std::string& line, LineScreen& screen);

}  // namespace quindral::rewriter
