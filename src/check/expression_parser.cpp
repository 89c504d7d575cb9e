#include "check/expression_parser.hpp"

#include <string>

#include "text/text_search.hpp"

namespace quindral::check {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::vector<ExpressionFault> ExpressionParser::Run() {
  try {
    if (use_.effectPrefix) SkipEffectPrefix();
    ParseValues();
  } catch (const Stop&) {
  }
  return std::move(faults_);
}

void ExpressionParser::Fail(ExpressionFault fault) {
  faults_.push_back(std::move(fault));
  throw Stop{};
}

void ExpressionParser::Expect(TokenKind kind) {
  if (tokens_.Peek().kind != kind) GiveUp();
  lastTaken_ = tokens_.Take().text;
}

// S0, F8, GO12: letters glued to the number of a common effect. A name that is
// neither such a prefix nor a trigger may be a prefix a screen pack defines.
void ExpressionParser::SkipEffectPrefix() {
  const Token first = tokens_.Peek();
  if (first.kind != TokenKind::Name) return;
  const std::string lower = text::LowerAscii(first.text);
  if (FindTrigger(lower) != nullptr || FindRedirection(lower) != nullptr) return;
  const std::size_t letters = lower.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
  if (letters != std::string::npos && lower.find_first_not_of("0123456789", letters) != std::string::npos) GiveUp();
  const std::string prefix = lower.substr(0, letters);
  if (prefix != "f" && prefix != "s" && prefix != "go") GiveUp();
  tokens_ = ExpressionTokens(expression_.substr(first.text.data() - expression_.data() + prefix.size()));
}

// The comma-separated values of a key: empty ones are the key's defaults, one
// past `maxValues` stops the engine.
void ExpressionParser::ParseValues() {
  std::size_t values = 0;
  while (tokens_.Peek().kind != TokenKind::End) {
    if (tokens_.Peek().kind != TokenKind::Comma) ParseExpression();
    ++values;
    switch (tokens_.Peek().kind) {
      case TokenKind::End: return;
      case TokenKind::Comma: {
        tokens_.Take();
        if (values < use_.maxValues) break;
        const std::string count = std::to_string(use_.maxValues);
        if (tokens_.Peek().kind == TokenKind::End)
          Fail(MakeExpressionFault(ExpressionFaultKind::TrailingComma, {count}));
        Fail(MakeExpressionFault(ExpressionFaultKind::TooManyValues, {count}));
      }
      case TokenKind::Close:
        Fail(MakeExpressionFault(ExpressionFaultKind::UnbalancedParentheses, MessageForm::ClosingWithoutOpening));
      default: GiveUp();
    }
  }
}

// Operands joined by operators, up to a comma, a closing bracket or the end.
// Precedence changes no fault, so the operators are read in one loop.
void ExpressionParser::ParseExpression() {
  ParseOperand(lastTaken_);
  for (;;) {
    const Token& next = tokens_.Peek();
    switch (next.kind) {
      case TokenKind::Operator: {
        if (next.text == "~") GiveUp();
        const Token op = tokens_.Take();
        lastTaken_ = op.text;
        if (op.text == "!") break;  // a "!" after a value is tolerated
        if (op.text == "=" || op.text == "!=") {
          ParseComparedValue(op.text);
        } else {
          ParseOperand(op.text);
        }
        break;
      }
      case TokenKind::Number: {
        // The engine drops a number written right after a value (`time 5` reads `time`).
        const std::string_view number = next.text;
        TakeNumber();
        if (tokens_.Peek().kind == TokenKind::Open) GiveUp();
        faults_.push_back(MakeExpressionFault(ExpressionFaultKind::DroppedNumber, {number}));
        break;
      }
      case TokenKind::Name:
        if (HoldsUnicodeBlank(next.text)) GiveUp();
        Fail(MakeExpressionFault(ExpressionFaultKind::MissingOperator, {next.text}));
      case TokenKind::End:
      case TokenKind::Comma:
      case TokenKind::Close:
      case TokenKind::CloseBracket: return;
      default: GiveUp();
    }
  }
}

// One value: prefix operators, at most one stray operator (tolerated where a
// value is expected), then a number, a text, a bracketed expression or a name.
void ExpressionParser::ParseOperand(std::string_view after) {
  const Open nested(depth_);
  if (depth_ > kMaxDepth) GiveUp();
  bool strayTaken = false;
  while (tokens_.Peek().kind == TokenKind::Operator) {
    const std::string_view op = tokens_.Peek().text;
    if (op != "-" && op != "!" && op != "~") {
      if (strayTaken) GiveUp();
      strayTaken = true;
    }
    after = lastTaken_ = tokens_.Take().text;
  }
  const Token& next = tokens_.Peek();
  switch (next.kind) {
    case TokenKind::Number: TakeNumber(); return;
    case TokenKind::Text: lastTaken_ = tokens_.Take().text; return;
    case TokenKind::UnclosedText: Fail(MakeExpressionFault(ExpressionFaultKind::UnclosedText, {next.text}));
    case TokenKind::Open:
      lastTaken_ = tokens_.Take().text;
      ParseExpression();
      ExpectClose();
      return;
    case TokenKind::Name: ParseName(tokens_.Take()); return;
    case TokenKind::End:
      if (!after.empty()) Fail(MakeExpressionFault(ExpressionFaultKind::IncompleteExpression, {after}));
      GiveUp();
    default: GiveUp();
  }
}

// The value after "=" or "!=", which may be an interval: [a, b], (a, b), [a, b), (a, b].
void ExpressionParser::ParseComparedValue(std::string_view op) {
  const TokenKind open = tokens_.Peek().kind;
  if (open != TokenKind::Open && open != TokenKind::OpenBracket) {
    ParseOperand(op);
    return;
  }
  const Open nested(depth_);
  if (depth_ > kMaxDepth) GiveUp();
  const Open bounds(argumentLists_);
  lastTaken_ = tokens_.Take().text;
  ParseExpression();
  if (tokens_.Peek().kind != TokenKind::Comma) {
    if (open == TokenKind::Open) {
      ExpectClose();
      return;
    }
    Fail(MakeExpressionFault(ExpressionFaultKind::IncompleteInterval, MessageForm::MissingLimitComma));
  }
  lastTaken_ = tokens_.Take().text;
  ParseExpression();
  const TokenKind close = tokens_.Peek().kind;
  if (close == TokenKind::Close || close == TokenKind::CloseBracket) {
    lastTaken_ = tokens_.Take().text;
    return;
  }
  if (close == TokenKind::End) {
    Fail(MakeExpressionFault(ExpressionFaultKind::IncompleteInterval, MessageForm::MissingLimitEnd));
  }
  GiveUp();
}

// `count` expressions in parentheses after a trigger's name.
void ExpressionParser::ParseArguments(const Token& name, std::size_t count) {
  if (tokens_.Peek().kind != TokenKind::Open) {
    Fail(MakeExpressionFault(ExpressionFaultKind::MissingArgumentList, {name.text}, {text::LowerAscii(name.text)}));
  }
  const Open arguments(argumentLists_);
  lastTaken_ = tokens_.Take().text;
  const std::string wanted = std::to_string(count);
  for (std::size_t k = 0; k < count; ++k) {
    if (k > 0) {
      if (tokens_.Peek().kind == TokenKind::Close) {
        Fail(MakeExpressionFault(ExpressionFaultKind::WrongArgumentCount, {name.text, wanted}));
      }
      Expect(TokenKind::Comma);
    }
    ParseExpression();
  }
  if (tokens_.Peek().kind == TokenKind::Comma) {
    Fail(MakeExpressionFault(ExpressionFaultKind::WrongArgumentCount, {name.text, wanted}));
  }
  ExpectClose();
}

void ExpressionParser::ExpectClose() {
  const TokenKind next = tokens_.Peek().kind;
  if (next == TokenKind::End)
    Fail(MakeExpressionFault(ExpressionFaultKind::UnbalancedParentheses, MessageForm::MissingClosing));
  Expect(TokenKind::Close);
}

// A number as the engine reads it: digits with at most one ".", an exponent
// only after a "." (so `1e3` stops it); int literals are clamped, not refused.
void ExpressionParser::TakeNumber() {
  const std::string_view run = tokens_.Take().text;
  lastTaken_ = run;
  std::size_t at = 0;
  while (at < run.size() && IsDigit(run[at])) ++at;
  const bool point = at < run.size() && run[at] == '.';
  if (point) {
    ++at;
    while (at < run.size() && IsDigit(run[at])) ++at;
  }
  if (at == run.size()) return;
  if (point && (run[at] == 'e' || run[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < run.size() && (run[exponent] == '+' || run[exponent] == '-')) ++exponent;
    const std::size_t digits = exponent;
    while (exponent < run.size() && IsDigit(run[exponent])) ++exponent;
    if (exponent == run.size() && exponent > digits) return;
    GiveUp();
  }
  if (IsLetter(run[at])) Fail(MakeExpressionFault(ExpressionFaultKind::InvalidNumber, {run}));
  GiveUp();
}

}  // namespace quindral::check
