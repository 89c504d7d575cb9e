// Keyword-chain actions that cut a parameter's surplus comma-separated
// components or turn them into a comment, as rows of one shape: {keyword,
// blank before "=", what is done at which comma}. They act only where what
// follows the comma is a plain list of numbers, never inside an expression
// ("velset = ifelse(a,2,-3),-8" keeps its commas); each returns true when it
// left a comma in place for that reason. Commas are counted over the whole
// line, also those before the keyword.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "rewriter/parameter_keyword.hpp"
#include "text/needle.hpp"

namespace quindral::rewriter {

enum class CommaAction {
  // The line ends in front of the comma.
  CutBefore,
  // The comma becomes ";".
  Semicolon,
  // The comma becomes the comment marker (seven blanks and ";"); the rest of
  // the line stays behind it.
  CommentMarker,
  // The same, then the line ends after its first ";", dropping what followed
  // the comma when the line had no ";" of its own.
  CommentMarkerEndingTheLine,
};

struct CommaRule {
  const KeywordForms* keyword;
  BlankBeforeEquals blank;
  CommaAction action;
  // Which comma of the line, 1 for the first.
  std::size_t comma = 1;
  // When set, the rule does nothing more than its blanks unless the line holds
  // "K =" found in this case mode (Exact: in the row's own letter case).
  std::optional<text::CaseMode> needsSpacedKeyword = std::nullopt;
};

bool ApplyCommaRule(std::string& line, const CommaRule& rule);

}  // namespace quindral::rewriter
