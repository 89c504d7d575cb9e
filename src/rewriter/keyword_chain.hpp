// Stage 4 of RewriteLine: the first keyword found, in a fixed order, selects
// the one branch that rewrites the line.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace quindral::rewriter {

class LineScreen;

// A row of the chain: it is taken when the line holds any of its tests
// (without regard to case); a row without tests is taken by every line that
// reaches it.
struct ChainRow {
  std::array<std::string_view, 2> tests;
  void (*branch)(std::string& line) = nullptr;
  // Called in place of `branch` when set: a parameter rule, which returns true
  // when it kept part of the line as written because it met something it was
  // not written for (a value or components that are no plain list of numbers).
  bool (*parameterRule)(std::string& line) = nullptr;
  // Called in place of `branch` when set: a branch handed where the test
  // found ends (0-based), so that it need not search for it again.
  void (*branchAfterTest)(std::string& line, std::size_t testEnd) = nullptr;
  // Called in place of `branch` when set: a branch handed the line's screen.
  void (*branchGivenScreen)(std::string& line, LineScreen& screen) = nullptr;
};

// The rows in the order they are tried.
std::span<const ChainRow> KeywordChainRows();

// Runs the branch of the first row whose test the line passes; `screen`
// tells which tests need no search. Returns what a parameter rule returns,
// false for the other branches.
bool RunKeywordChain(std::string& line, LineScreen& screen);

}  // namespace quindral::rewriter
