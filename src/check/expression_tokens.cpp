/*
 * Cuts an expression into tokens on demand, holding one token ahead. The constructor's Advance
 * reads the first; Take hands out the held token, remembers what followed it and calls Advance for
 * the next. Tokens are views into the caller's expression, so its bytes must outlive them. Blanks
 * are skipped when the next token is read, not when one is cut, so FollowedBy can still see them.
 */
#include "check/expression_tokens.hpp"

#include <array>

namespace quindral::check {
namespace {

constexpr std::string_view kDelimiters = " \t\r\n\v\f!=<>()|&+-*/%,[]^:;{}#\"";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The two-byte operators, each before its one-byte start.
constexpr std::array<std::string_view, 8> kTwoByteOperators{"||", "^^", "&&", "!=", "<=", ">=", "**", ":="};

std::size_t NameLength(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() && !IsNameDelimiter(text[length])) ++length;
  return length;
}

// A number's run, with the sign of an exponent written after a "." (1.5e+3) kept in it.
std::size_t NumberLength(std::string_view text) {
  // For "1.5e+3" the run first stops at the "+", giving "1.5e"; the sign and the "3" are then
  // added, 6 bytes in all. "1e+3" has no ".", so it splits into "1e", "+" and "3".
  std::size_t length = NameLength(text);
  const std::string_view run = text.substr(0, length);
  const bool exponentOpen =
      run.size() >= 2 && (run.back() == 'e' || run.back() == 'E') && run.find('.') != std::string_view::npos;
  if (exponentOpen && length + 1 < text.size() && (text[length] == '+' || text[length] == '-') &&
      IsDigit(text[length + 1])) {
    length += 1 + NameLength(text.substr(length + 1));
  }
  return length;
}

}  // namespace

bool HoldsUnicodeBlank(std::string_view text) {
  // U+0085, U+00A0, U+1680, U+2000-U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
  static constexpr std::array<std::string_view, 6> kStarts{"\xC2\x85", "\xC2\xA0",     "\xE1\x9A\x80",
                                                           "\xE2\x80", "\xE2\x81\x9F", "\xE3\x80\x80"};
  for (const std::string_view start : kStarts) {
    if (text.find(start) != std::string_view::npos) return true;
  }
  return false;
}

bool IsNameDelimiter(char c) { return kDelimiters.find(c) != std::string_view::npos; }

void ExpressionTokens::Advance() {
  std::size_t start = 0;
  while (start < rest_.size() && (rest_[start] == ' ' || rest_[start] == '\t' || rest_[start] == '\r' ||
                                  rest_[start] == '\n' || rest_[start] == '\v' || rest_[start] == '\f')) {
    ++start;
  }
  rest_.remove_prefix(start);
  if (rest_.empty()) {
    // Taking at the end gives End again, so a caller may peek past the last token.
    next_ = {TokenKind::End, {}};
    afterPeeked_ = {};
    return;
  }
  const char c = rest_.front();
  std::size_t length = 1;
  TokenKind kind = TokenKind::Other;
  if (IsDigit(c) || (c == '.' && rest_.size() > 1 && IsDigit(rest_[1]))) {
    kind = TokenKind::Number;
    length = NumberLength(rest_);
  } else if (c == '"') {
    // The next quote closes the text: a backslash before it has no effect.
    const std::size_t close = rest_.find('"', 1);
    kind = close == std::string_view::npos ? TokenKind::UnclosedText : TokenKind::Text;
    length = close == std::string_view::npos ? rest_.size() : close + 1;
  } else if (c == '(' || c == ')' || c == '[' || c == ']' || c == ',') {
    kind = c == '('   ? TokenKind::Open
           : c == ')' ? TokenKind::Close
           : c == '[' ? TokenKind::OpenBracket
           : c == ']' ? TokenKind::CloseBracket
                      : TokenKind::Comma;
  } else if (std::string_view("!=<>|&+-*/%^~").find(c) != std::string_view::npos || c == ':') {
    // A ":" alone stays Other. "~" is an operator only where a token starts: it is not in
    // kDelimiters, so "a~b" is one name.
    kind = c == ':' ? TokenKind::Other : TokenKind::Operator;
    for (const std::string_view pair : kTwoByteOperators) {
      if (rest_.starts_with(pair)) {
        kind = pair == ":=" ? TokenKind::Assign : TokenKind::Operator;
        length = 2;
        break;
      }
    }
  } else if (!IsNameDelimiter(c)) {
    // A "." with no digit after it also lands here. Delimiters such as ";" keep the one-byte Other
    // set above, so the reader moves on.
    kind = TokenKind::Name;
    length = NameLength(rest_);
  }
  next_ = {kind, rest_.substr(0, length)};
  rest_.remove_prefix(length);
  afterPeeked_ = rest_;
}

}  // namespace quindral::check
