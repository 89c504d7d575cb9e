// Splits an expression into the engine's tokens: numbers, names (which run to
// the next operator, bracket, comma, quote or blank, so `data.life` is one),
// quoted texts, operators and brackets.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quindral::check {

enum class TokenKind {
  End,
  Number,  // starts with a digit, or a "." and a digit; the whole run, which may be malformed
  Name,
  Text,          // a quoted text, quotes included
  UnclosedText,  // a quote with no closing quote: the rest of the expression
  Operator,      // || ^^ && | ^ & = != < <= > >= + - * ** / % ! ~
  Assign,        // :=
  Open,          // (
  Close,         // )
  OpenBracket,   // [
  CloseBracket,  // ]
  Comma,
  Other,  // a delimiter the grammar gives no meaning to: ; { } # :
};

struct Token {
  TokenKind kind = TokenKind::End;
  std::string_view text;
};

class ExpressionTokens {
 public:
  explicit ExpressionTokens(std::string_view expression) : rest_(expression) { Advance(); }

  const Token& Peek() const { return next_; }
  Token Take() {
    Token taken = next_;
    afterTaken_ = afterPeeked_;
    Advance();
    return taken;
  }
  // Whether the byte right after the token just taken is `c`, with no blank between.
  bool FollowedBy(char c) const { return !afterTaken_.empty() && afterTaken_.front() == c; }

 private:
  void Advance();

  std::string_view rest_;         // what follows the peeked token
  std::string_view afterPeeked_;  // the same, blanks included
  std::string_view afterTaken_;   // what followed the token last taken, blanks included
  Token next_;
};

// Whether `text` holds a blank of Unicode written in UTF-8 (no-break space,
// ideographic space...), which the engine may take for a blank between names.
bool HoldsUnicodeBlank(std::string_view text);

// Whether a name byte would end a name: an operator, bracket, comma, quote, blank or other delimiter.
bool IsNameDelimiter(char c);

}  // namespace quindral::check
