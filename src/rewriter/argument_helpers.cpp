#include "rewriter/argument_helpers.hpp"

#include <optional>

#include "rewriter/line_splice.hpp"
#include "rewriter/whole_number.hpp"
#include "text/numbers.hpp"
#include "text/text_search.hpp"
#include "text/text_slice.hpp"

namespace quindral::rewriter {
namespace {

struct KeywordSplit {
  Range head;
  Range tail;
};

KeywordSplit SplitAfterKeyword(std::string_view line, std::size_t keywordEnd) {
  return {TrimmedRange(line, {0, keywordEnd}), TrimmedRange(line, {keywordEnd, line.size()})};
}

// The number that begins `tail` (which starts with a non-blank), as
// ParenthesizeArgument wraps it; empty when there is none. Characters are
// taken while the text taken is numeric, and the one that ends that is kept.
// A blank is trimmed away as soon as it is taken, so blanks never count.
// A text that stays numeric while it grows is digits with at most one "."
// and then tabs (set aside at its end), so each character is judged in one
// step and a long number costs no more than its length.
std::string ScanLeadingNumber(std::string_view tail) {
  std::string scan;
  bool point = false;
  bool tab = false;
  for (const char c : tail) {
    if (c == ' ' && !scan.empty()) continue;
    scan.push_back(c);
    const bool digit = c >= '0' && c <= '9';
    const bool staysNumeric = scan.size() == 1 ? digit : c == '\t' || (!tab && (digit || (c == '.' && !point)));
    if (!staysNumeric) break;
    point = point || c == '.';
    tab = tab || c == '\t';
  }
  for (int dropped = 0; dropped < 2; ++dropped) {
    if (!scan.empty() && !text::IsNumericText(text::RightChars(scan, 1))) scan.pop_back();
  }
  return scan;
}

// Appends one half of a pair, made whole or kept as written.
void AppendHalf(std::string& pair, std::string_view half) {
  if (const std::optional<std::string> whole = WholeNumberFor(half, DecimalComma::Read)) {
    pair.append(*whole);
  } else {
    pair.append(half);
  }
}

// The argument after the keyword that ends at the 0-based `keywordEnd`, quoted as QuoteArgument does.
void QuoteArgumentAfter(std::string& line, std::size_t keywordEnd) {
  const KeywordSplit split = SplitAfterKeyword(line, keywordEnd);
  const std::string_view tail(line.data() + split.tail.begin, split.tail.end - split.tail.begin);
  const bool alreadyQuoted = tail.find('"') != std::string_view::npos;
  const std::size_t tailStart = JoinRanges(line, split.head, "", split.tail);
  if (alreadyQuoted) return;
  line.insert(tailStart, 1, '"');
  line.push_back('"');
}

}  // namespace

void ParenthesizeArgument(std::string& line, std::string_view keyword) {
  ParenthesizeArgument(line, text::Needle(keyword, text::CaseMode::NoCase));
}

void ParenthesizeArgument(std::string& line, const text::Needle& keyword) {
  const std::size_t position = text::Find(1, line, keyword);
  if (position != 0) ParenthesizeArgumentAfter(line, position - 1 + keyword.Size());
}

void ParenthesizeArgumentAfter(std::string& line, std::size_t keywordEnd) {
  const KeywordSplit split = SplitAfterKeyword(line, keywordEnd);
  if (split.tail.begin == split.tail.end) return;

  const std::string_view tail(line.data() + split.tail.begin, split.tail.end - split.tail.begin);
  const std::string number = ScanLeadingNumber(tail);
  const std::size_t tailStart = JoinRanges(line, split.head, "", split.tail);
  if (number.empty()) return;

  // The number is mostly the tail's own first characters, the earliest place it can be found.
  const bool startsTail = std::string_view(line).substr(tailStart).starts_with(number);
  const std::size_t found = startsTail ? tailStart + 1 : text::FindNoCase(tailStart + 1, line, number);
  if (found == 0) return;
  line.insert(found - 1 + number.size(), 1, ')');
  line.insert(found - 1, 1, '(');
}

void QuoteArgument(std::string& line, std::string_view keyword) {
  const std::size_t position = text::FindNoCase(1, line, keyword);
  if (position != 0) QuoteArgumentAfter(line, position - 1 + keyword.size());
}

void QuoteArgumentOfFirstForm(std::string& line, std::span<const text::Needle> forms) {
  for (const text::Needle& form : forms) {
    if (const std::size_t position = text::Find(1, line, form)) {
      QuoteArgumentAfter(line, position - 1 + form.Size());
      return;
    }
  }
}

void FixQuoteSpacing(std::string& line) {
  static constexpr text::Needle kEqualsQuote("=\"", text::CaseMode::Exact);
  // One pass that builds the new line, so that many quotes cost no more than a few.
  text::ReplaceText(line, kEqualsQuote, "= \"", text::Count::All);
}

void PairToWholeNumbers(std::string& value) { PairToWholeNumbers(value, 0); }

void PairToWholeNumbers(std::string& line, std::size_t valueStart) {
  const std::string_view value = std::string_view(line).substr(valueStart);
  static constexpr text::Needle kComma(",", text::CaseMode::Exact);
  const std::size_t comma = text::Find(1, value, kComma);
  if (comma == 0) return;

  std::string pair;
  AppendHalf(pair, text::TrimSpaces(text::LeftChars(value, comma - 1)));
  pair.push_back(',');
  AppendHalf(pair, text::TrimSpaces(text::MidChars(value, comma + 1)));
  line.replace(valueStart, std::string::npos, pair);
}

void InsertEqualsOperator(std::string& value) { InsertEqualsOperator(value, 0); }

void InsertEqualsOperator(std::string& line, std::size_t valueStart) {
  if (valueStart >= line.size()) return;
  switch (line[valueStart]) {
    case '>':
    case '=':
    case '<':
    case '!': return;
    default: line.insert(valueStart, " = ");
  }
}

}  // namespace quindral::rewriter
