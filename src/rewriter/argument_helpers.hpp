// Reshaping the argument that follows a keyword in a line, in place.
//
// ParenthesizeArgument and QuoteArgument split the line at the first
// occurrence of the keyword, found without regard to case: the head runs up to
// and including the keyword (in the line's own letter case), the tail is the
// rest; both lose their surrounding blanks and are joined with nothing between
// them. A keyword that does not occur leaves the line unchanged.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "text/needle.hpp"

namespace quindral::rewriter {

// Puts the number at the start of the tail in parentheses directly after the
// keyword: "trigger1 = Var1 = 5" with "var" gives "trigger1 = Var(1) = 5".
// The number is found by taking the tail's characters one at a time, blanks left
// out, until they no longer read as a number; up to two trailing non-digits are
// then dropped, and the first occurrence of what is left is wrapped. An empty
// tail leaves the line exactly as it was.
void ParenthesizeArgument(std::string& line, std::string_view keyword);
// The same for a keyword whose search patterns are worked out (its case mode counts).
void ParenthesizeArgument(std::string& line, const text::Needle& keyword);
// The same with the keyword already found: it ends at the 0-based `keywordEnd`.
void ParenthesizeArgumentAfter(std::string& line, std::size_t keywordEnd);

// Puts the tail between double quotes unless it already holds one anywhere;
// an empty tail becomes "". No blank is put after the keyword: follow with
// FixQuoteSpacing.
void QuoteArgument(std::string& line, std::string_view keyword);
// Quotes the argument after the first of `forms` the line holds, taken in the
// order of the list; a line holding none is left as it was.
void QuoteArgumentOfFirstForm(std::string& line, std::span<const text::Needle> forms);

// Puts one blank between every "=" and a double quote that directly follows it.
void FixQuoteSpacing(std::string& line);

// "a,b" becomes the whole numbers of a and b joined by ","; the first "," of
// each half is read as a decimal point ("1,2,7" gives "1,3"). Each half is
// trimmed; an empty half gives "0"; a half with no number, or outside the
// 32-bit range, is kept as written. A value with no "," is left as it was.
void PairToWholeNumbers(std::string& value);
// The same for the value that runs from `valueStart` to the end of `line`.
void PairToWholeNumbers(std::string& line, std::size_t valueStart);

// Puts " = " in front of a value whose first character is none of ">", "=",
// "<" and "!"; an empty value stays empty. Blanks are not skipped.
void InsertEqualsOperator(std::string& value);
// The same for the value that runs from `valueStart` to the end of `line`.
void InsertEqualsOperator(std::string& line, std::size_t valueStart);

}  // namespace quindral::rewriter
