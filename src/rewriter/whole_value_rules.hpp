// Keyword-chain actions that make a parameter's value a whole number, as rows
// of one shape: {keyword, blank before "=", how the value is made whole}.
//
// A row with keyword K first puts its blanks before "=", then splits the line
// at the first "K =": the head is the line up to and including that "=", the
// value is the trimmed rest, and the line becomes the head, one blank and the
// new value. A line without "K =" keeps only the blanks. A value that is no
// plain list of numbers ("0+random%4", "[1,6]") is kept as written, and the
// rule returns true. A plain value with no digit (",") or whose whole number
// lies outside the 32-bit range is kept as written too. An empty value becomes "0".
#pragma once

#include <string>

#include "rewriter/parameter_keyword.hpp"
#include "text/needle.hpp"

namespace quindral::rewriter {

enum class WholeValue {
  // Rounded, a "," ending the number ("3,5" gives "3").
  Rounded,
  // Rounded, the first "," read as a decimal point ("0,8" gives "1").
  CommaAsPoint,
  // Mapped through the spark table when it is one of its keys, then made
  // whole as CommaAsPoint.
  SparkTableThenCommaAsPoint,
  // Both halves of a pair made whole ("5.5,7" gives "6,7"); a value with no
  // "," stays as written.
  Pair,
};

struct ValueRule {
  const KeywordForms* keyword;
  BlankBeforeEquals blank;
  // How "K =" is found: Exact when only the row's own letter case counts, as
  // the blank before "=" writes it.
  text::CaseMode spacedKeyword;
  WholeValue value;
};

bool ApplyValueRule(std::string& line, const ValueRule& rule);

}  // namespace quindral::rewriter
