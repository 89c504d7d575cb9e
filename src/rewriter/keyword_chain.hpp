// Stage 4 of RewriteLine: the first keyword found, in a fixed order, selects
// the one branch that rewrites the line.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "text/character_set.hpp"

namespace quindral::rewriter {

// A row of the chain: it is taken when the line holds any of its tests
// (without regard to case); a row without tests is taken by every line that
// reaches it.
struct ChainRow {
  std::array<std::string_view, 2> tests;
  void (*branch)(std::string& line);
  // A branch that is also handed the bytes the line may hold, called in place of `branch` when set.
  void (*branchGivenBytes)(std::string& line, const text::CharacterSet& held) = nullptr;
};

// The rows in the order they are tried.
std::span<const ChainRow> KeywordChainRows();

// Runs the branch of the first row whose test the line passes.
void RunKeywordChain(std::string& line);
// The same, with the bytes the line may hold already known.
void RunKeywordChain(std::string& line, const text::CharacterSet& held);

}  // namespace quindral::rewriter
