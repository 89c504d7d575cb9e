/*
 * Applies one row's comma rule to a line: spacing first, then the keyword test, then the cut or
 * comment mark at the chosen comma. True comes back only when that comma stays because something
 * other than plain numbers follows it.
 */
#include "rewriter/component_rules.hpp"

#include <string_view>

#include "text/numbers.hpp"
#include "text/text_search.hpp"
#include "text/text_slice.hpp"

namespace quindral::rewriter {
namespace {

// What follows a "," replaced by this is read by the engine as a comment.
constexpr std::string_view kCommentMarker = "       ;";

constexpr text::Needle kComma(",", text::CaseMode::Exact);
constexpr text::Needle kSemicolon(";", text::CaseMode::Exact);

// The 1-based position of the line's n-th ",", 0 when it has fewer.
std::size_t FindComma(std::string_view line, std::size_t n) {
  std::size_t comma = text::Find(1, line, kComma);
  // Searching resumes one past the last comma; a 0 ends the count early.
  for (std::size_t counted = 1; counted < n && comma != 0; ++counted) comma = text::Find(comma + 1, line, kComma);
  return comma;
}

}  // namespace

bool ApplyCommaRule(std::string& line, const CommaRule& rule) {
  PutBlankBeforeEquals(line, *rule.keyword, rule.blank);
  if (rule.needsSpacedKeyword && FindSpaced(line, *rule.keyword, *rule.needsSpacedKeyword) == 0) {
    return false;
  }
  // Looked up after the blank goes in, which can shift positions.
  const std::size_t comma = FindComma(line, rule.comma);
  if (comma != 0 && !text::IsPlainNumberList(text::MidChars(line, comma + 1))) return true;
  if (comma != 0) {
    // From 1-based to 0-based: "velset = 1,2,3" with comma 2 finds 13, and resizing to 12 leaves
    // "velset = 1,2".
    const std::size_t at = comma - 1;
    switch (rule.action) {
      case CommaAction::CutBefore: line.resize(at); return false;
      case CommaAction::Semicolon: line[at] = ';'; return false;
      case CommaAction::CommentMarker:
      case CommaAction::CommentMarkerEndingTheLine: line.replace(at, 1, kCommentMarker); break;
    }
  }
  // Also reached when the line has no such comma, so an existing ";" still ends it.
  if (rule.action == CommaAction::CommentMarkerEndingTheLine) {
    if (const std::size_t semicolon = text::Find(1, line, kSemicolon)) line.resize(semicolon);
  }
  return false;
}

}  // namespace quindral::rewriter
