// What follows a name in an expression: a redirection's term, a trigger's
// arguments, or the special forms that read their own tokens after "=".
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "check/expression_parser.hpp"
#include "check/name_arguments.hpp"
#include "text/text_search.hpp"

namespace quindral::check {
namespace {

using enum ExpressionFaultKind;

constexpr std::array<std::string_view, 3> kProjectileContacts{"projhit", "projguarded", "projcontact"};

// ProjHit1200 and the like: the projectile's id glued to the name.
bool IsProjectileContactWithId(std::string_view lowerName) {
  for (const std::string_view prefix : kProjectileContacts) {
    if (lowerName.size() > prefix.size() && lowerName.starts_with(prefix) &&
        lowerName.find_first_not_of("0123456789", prefix.size()) == std::string_view::npos) {
      return true;
    }
  }
  return false;
}

// The choices of a row, one from the next by "|", for the words to list: "x|y|z" as it is,
// the letters "scal" as "S|C|A|L".
std::string ChoicesOf(std::string_view choices, bool letters) {
  if (!letters) return std::string(choices);
  std::string text;
  for (const char letter : choices) {
    if (!text.empty()) text += '|';
    text += static_cast<char>(letter - 'a' + 'A');
  }
  return text;
}

bool IsComparison(const Token& token) {
  return token.kind == TokenKind::Operator && (token.text == "=" || token.text == "!=" || token.text == "<" ||
                                               token.text == ">" || token.text == "<=" || token.text == ">=");
}

}  // namespace

void ExpressionParser::ParseName(const Token& name) {
  lastTaken_ = name.text;
  const std::string lower = text::LowerAscii(name.text);
  if (const RedirectionRow* row = FindRedirection(lower)) return ParseRedirection(*row, name);
  if (const TriggerRow* row = FindTrigger(lower)) return ParseTrigger(*row, name);
  if (IsProjectileContactWithId(lower)) return ParseProjectileContact(name);
  if (HoldsUnicodeBlank(name.text)) GiveUp();
  // A name followed by a comma where no list is open was meant as a redirection.
  const bool redirection = tokens_.Peek().kind == TokenKind::Comma && argumentLists_ == 0 && use_.maxValues == 1;
  Fail(MakeExpressionFault(redirection ? UnknownRedirection : UnknownTrigger, {name.text}, {lower}));
}

void ExpressionParser::ParseRedirection(const RedirectionRow& row, const Token& name) {
  const bool argument = row.argument == RedirectionArgument::Required ||
                        (row.argument == RedirectionArgument::Optional && tokens_.Peek().kind == TokenKind::Open);
  if (argument) ParseArguments(name, 1);
  if (tokens_.Peek().kind != TokenKind::Comma) Fail(MakeExpressionFault(MissingRedirectionComma, {name.text}));
  lastTaken_ = tokens_.Take().text;
  ParseOperand(lastTaken_);
}

void ExpressionParser::ParseTrigger(const TriggerRow& row, const Token& name) {
  const std::string lower = text::LowerAscii(name.text);
  switch (row.shape) {
    case TriggerShape::Plain: return;
    case TriggerShape::OptionalArgument:
      if (tokens_.Peek().kind == TokenKind::Open) ParseArguments(name, row.arity);
      return;
    case TriggerShape::Arguments: ParseArguments(name, row.arity); return;
    case TriggerShape::Assignable: ParseArguments(name, row.arity); break;
    case TriggerShape::NamedAssignable:
      if (tokens_.Peek().kind != TokenKind::Open) Fail(MakeExpressionFault(MissingArgumentList, {name.text}, {lower}));
      Expect(TokenKind::Open);
      Expect(TokenKind::Name);
      ExpectClose();
      break;
    case TriggerShape::NameArgument: return ParseNameArgument(name, lower);
    case TriggerShape::KeyArgument: return ParseKeyArgument(name);
    case TriggerShape::Component: return ParseComponent(row, name);
    case TriggerShape::AnimElem:
    case TriggerShape::TimeMod: return ParseElementCount(row, name);
    case TriggerShape::ProjectileContact: return ParseProjectileContact(name);
    case TriggerShape::AttributeList: return ParseAttributeList(name);
    case TriggerShape::LetterValue: return ParseLetterValue(row, name);
    case TriggerShape::TeamMode: return ParseTeamMode(name);
    case TriggerShape::CommandName:
    case TriggerShape::QuotedText: return ParseQuoted(row, name);
    case TriggerShape::HitDefVar: return ParseHitDefVar(name);
    case TriggerShape::ObjectVar: return ParseObjectVar(name, lower);
    case TriggerShape::ClsnVar: return ParseClsnVar(name, false);
    case TriggerShape::ClsnOverlap: return ParseClsnVar(name, true);
    case TriggerShape::Unknown: return ParseOpaqueArguments();
  }
  // Var(3) := value, Map(name) := value.
  if (tokens_.Peek().kind == TokenKind::Assign) {
    lastTaken_ = tokens_.Take().text;
    ParseOperand(lastTaken_);
  }
}

// Const(name) and the other triggers whose argument is a name of their own list.
void ExpressionParser::ParseNameArgument(const Token& name, std::string_view trigger) {
  if (tokens_.Peek().kind != TokenKind::Open) {
    Fail(MakeExpressionFault(MissingArgumentList, {name.text}, {trigger}));
  }
  Expect(TokenKind::Open);
  const TokenKind kind = tokens_.Peek().kind;
  if (kind != TokenKind::Name && kind != TokenKind::Number) GiveUp();
  const Token argument = tokens_.Take();
  lastTaken_ = argument.text;
  const std::string key = text::LowerAscii(argument.text);
  const bool known = IsKnownNameArgument(trigger, key);
  if (trigger == "const") {
    // The engine takes the byte after the name as ")" whatever it is; only a real ")" is read on.
    if (!tokens_.FollowedBy(')')) GiveUp();
    if (!known && use_.constants != nullptr && !use_.constants->contains(key)) {
      faults_.push_back(MakeExpressionFault(UnknownConstant, {argument.text}));
    }
    Expect(TokenKind::Close);
    return;
  }
  if (!known) {
    const UnknownNameOutcome outcome = OutcomeOfUnknownName(trigger);
    if (outcome == UnknownNameOutcome::InvalidData) {
      Fail(MakeExpressionFault(UnknownNameArgument, {name.text, argument.text}, {key}));
    }
    if (outcome != UnknownNameOutcome::Accepted) GiveUp();
  }
  ExpectClose();
}

// InputTime(a): the buttons keep their letter case.
void ExpressionParser::ParseKeyArgument(const Token& name) {
  if (tokens_.Peek().kind != TokenKind::Open) {
    Fail(MakeExpressionFault(MissingArgumentList, {name.text}, {text::LowerAscii(name.text)}));
  }
  Expect(TokenKind::Open);
  if (tokens_.Peek().kind != TokenKind::Name) GiveUp();
  const Token key = tokens_.Take();
  lastTaken_ = key.text;
  if (!IsKnownNameArgument("inputtime", key.text)) {
    Fail(MakeExpressionFault(UnknownNameArgument, {name.text, key.text}, {key.text}));
  }
  ExpectClose();
}

void ExpressionParser::ParseComponent(const TriggerRow& row, const Token& name) {
  const Token& next = tokens_.Peek();
  if (next.kind == TokenKind::Name) {
    const std::string component = "|" + text::LowerAscii(next.text) + "|";
    if (("|" + std::string(row.values) + "|").find(component) != std::string::npos) {
      lastTaken_ = tokens_.Take().text;
      return;
    }
  }
  Fail(MakeExpressionFault(MissingComponent, {name.text, ChoicesOf(row.values, false)}));
}

// AnimElem = n [, op m] and TimeMod = d, r: a whole number above 0, then the comparison.
void ExpressionParser::ParseElementCount(const TriggerRow& row, const Token& name) {
  SkipToEquals(name);
  const bool animElem = row.shape == TriggerShape::AnimElem;
  const Token& next = tokens_.Peek();
  if (next.kind == TokenKind::Operator && next.text == "-" && animElem) Fail(MakeExpressionFault(AnimElemNegative, {}));
  if (next.kind != TokenKind::Number) GiveUp();
  const std::string_view number = next.text;
  TakeNumber();
  if (number.find_first_not_of("0123456789") != std::string_view::npos) {
    Fail(MakeExpressionFault(NotAnInteger, {number}, {number}));
  }
  if (number.find_first_not_of('0') == std::string_view::npos) {
    Fail(MakeExpressionFault(animElem ? AnimElemZero : TimeModZero, {}));
  }
  if (tokens_.Peek().kind != TokenKind::Comma) {
    if (!animElem) Fail(MakeExpressionFault(MissingTimeModRemainder, {number}));
    return;
  }
  ParseOptionalComparison();
}

void ExpressionParser::ParseProjectileContact(const Token& name) {
  SkipToEquals(name);
  ParseOperand(lastTaken_);
  if (tokens_.Peek().kind == TokenKind::Comma) ParseOptionalComparison();
}

// The ", op value" after AnimElem, TimeMod and ProjHit; a bare ", value" means "= value".
void ExpressionParser::ParseOptionalComparison() {
  // Inside an argument list or a key of several values the comma may be the list's;
  // the engine takes it, and a comparison after it shows that the author meant that too.
  ExpressionTokens ahead = tokens_;
  ahead.Take();
  if ((argumentLists_ > 0 || use_.maxValues > 1) && !IsComparison(ahead.Peek())) GiveUp();
  lastTaken_ = tokens_.Take().text;
  if (IsComparison(tokens_.Peek())) lastTaken_ = tokens_.Take().text;
  ParseComparedValue(lastTaken_);
}

// HitDefAttr = SCA, NA, SP: the state letters, then the attributes, all names.
void ExpressionParser::ParseAttributeList(const Token& name) {
  SkipToEquals(name);
  Expect(TokenKind::Name);
  while (tokens_.Peek().kind == TokenKind::Comma) {
    if (argumentLists_ > 0 || use_.maxValues > 1) GiveUp();
    tokens_.Take();
    Expect(TokenKind::Name);
  }
}

// StateType = S, MoveType = A, Physics = N: only the first letter is read.
void ExpressionParser::ParseLetterValue(const TriggerRow& row, const Token& name) {
  SkipToEquals(name);
  const Token& next = tokens_.Peek();
  if (next.kind != TokenKind::Name) GiveUp();
  if (row.values.find(text::LowerAscii(next.text.substr(0, 1))) == std::string_view::npos) {
    Fail(MakeExpressionFault(InvalidStateLetter, {name.text, next.text, ChoicesOf(row.values, true)}));
  }
  lastTaken_ = tokens_.Take().text;
}

// Command = "name", Name = "text" and the like.
void ExpressionParser::ParseQuoted(const TriggerRow& row, const Token& name) {
  SkipToEquals(name);
  const Token& next = tokens_.Peek();
  if (next.kind == TokenKind::Name) Fail(MakeExpressionFault(UnquotedText, {name.text}));
  if (next.kind == TokenKind::UnclosedText) Fail(MakeExpressionFault(UnclosedText, {next.text}));
  if (next.kind != TokenKind::Text) GiveUp();
  const Token text = tokens_.Take();
  lastTaken_ = text.text;
  if (row.shape != TriggerShape::CommandName || use_.commands == nullptr) return;
  const std::string command(text.text.substr(1, text.text.size() - 2));
  if (use_.commands->contains(command)) return;
  const std::string folded = text::LowerAscii(command);
  for (const std::string& known : *use_.commands) {
    if (text::LowerAscii(known) == folded) Fail(MakeExpressionFault(CommandLetterCase, {command, known}, {command}));
  }
  Fail(MakeExpressionFault(UnknownCommand, {command}, {command}));
}

void ExpressionParser::ParseTeamMode(const Token& name) {
  SkipToEquals(name);
  const Token& next = tokens_.Peek();
  if (next.kind != TokenKind::Name) GiveUp();
  const std::string mode = text::LowerAscii(next.text);
  if (!IsKnownNameArgument("teammode", mode)) Fail(MakeExpressionFault(InvalidTeamMode, {next.text}, {mode}));
  lastTaken_ = tokens_.Take().text;
}

// HitDefVar(guardflag) = MA, HitDefVar(hitdamage).
void ExpressionParser::ParseHitDefVar(const Token& name) {
  if (tokens_.Peek().kind != TokenKind::Open) {
    Fail(MakeExpressionFault(MissingArgumentList, {name.text}, {text::LowerAscii(name.text)}));
  }
  Expect(TokenKind::Open);
  if (tokens_.Peek().kind != TokenKind::Name) GiveUp();
  const Token argument = tokens_.Take();
  const std::string key = text::LowerAscii(argument.text);
  if (!IsKnownNameArgument("hitdefvar", key)) {
    Fail(MakeExpressionFault(UnknownNameArgument, {name.text, argument.text}, {key}));
  }
  ExpectClose();
  if (key == "guardflag" || key == "hitflag") ParseFlagsComparison();
}

// ExplodVar(id, index, name) and ProjVar(id, index, name); some names are two words (pos x).
void ExpressionParser::ParseObjectVar(const Token& name, std::string_view trigger) {
  if (tokens_.Peek().kind != TokenKind::Open) Fail(MakeExpressionFault(MissingArgumentList, {name.text}, {trigger}));
  std::string key;
  {
    const Open arguments(argumentLists_);
    Expect(TokenKind::Open);
    ParseExpression();
    Expect(TokenKind::Comma);
    ParseExpression();
    Expect(TokenKind::Comma);
    if (tokens_.Peek().kind != TokenKind::Name) GiveUp();
    key = text::LowerAscii(tokens_.Take().text);
    if (tokens_.Peek().kind == TokenKind::Name) key += " " + text::LowerAscii(tokens_.Take().text);
    if (!IsKnownNameArgument(trigger, key)) Fail(MakeExpressionFault(InvalidNameArgument, {name.text, key}, {key}));
    ExpectClose();
  }
  if (trigger == "projvar" && (key == "guardflag" || key == "hitflag")) ParseFlagsComparison();
}

// ClsnVar(box, index, side) and ClsnOverlap(box, index, box).
void ExpressionParser::ParseClsnVar(const Token& name, bool overlap) {
  const std::string_view trigger = overlap ? "clsnoverlap" : "clsnvar";
  if (tokens_.Peek().kind != TokenKind::Open) Fail(MakeExpressionFault(MissingArgumentList, {name.text}, {trigger}));
  const Open arguments(argumentLists_);
  Expect(TokenKind::Open);
  for (int argument = 0; argument < 3; ++argument) {
    if (argument == 1) {
      ParseExpression();
    } else {
      if (tokens_.Peek().kind != TokenKind::Name) GiveUp();
      const Token box = tokens_.Take();
      const std::string key = text::LowerAscii(box.text);
      // ClsnVar's first argument is not checked by the engine.
      if ((overlap || argument == 2) && !IsKnownNameArgument(trigger, key)) {
        Fail(overlap ? MakeExpressionFault(InvalidCollisionBoxType, {box.text})
                     : MakeExpressionFault(InvalidNameArgument, {name.text, key}, {key}));
      }
    }
    if (argument < 2) Expect(TokenKind::Comma);
  }
  ExpectClose();
}

// A trigger only later releases know: its arguments, whatever they hold, are left unchecked.
void ExpressionParser::ParseOpaqueArguments() {
  std::size_t open = 0;
  do {
    const TokenKind kind = tokens_.Peek().kind;
    if (kind == TokenKind::End) GiveUp();
    if (open == 0 && kind != TokenKind::Open) return;
    open += kind == TokenKind::Open;
    open -= kind == TokenKind::Close;
    lastTaken_ = tokens_.Take().text;
  } while (open > 0);
}

// "= flags" after HitDefVar(guardflag) and ProjVar(..., hitflag): the flags are a name of letters.
void ExpressionParser::ParseFlagsComparison() {
  const Token& op = tokens_.Peek();
  if (op.kind != TokenKind::Operator || (op.text != "=" && op.text != "!=")) GiveUp();
  tokens_.Take();
  Expect(TokenKind::Name);
}

// The special forms skip stray tokens up to one ending in "=" (so "!=", ">=" count),
// which drops what was written there (ProjHit(100) = 1 reads any projectile);
// with none at all the engine stops.
void ExpressionParser::SkipToEquals(const Token& name) {
  const std::string_view start = tokens_.Peek().text;
  std::string_view skippedEnd;
  for (;;) {
    if (tokens_.Peek().kind == TokenKind::End) Fail(MakeExpressionFault(MissingEquals, {name.text}));
    const Token token = tokens_.Take();
    lastTaken_ = token.text;
    if ((token.kind == TokenKind::Operator || token.kind == TokenKind::Assign) && token.text.ends_with('=')) break;
    skippedEnd = token.text;
  }
  if (skippedEnd.data() != nullptr) {
    const std::string_view skipped(start.data(), skippedEnd.data() + skippedEnd.size() - start.data());
    faults_.push_back(MakeExpressionFault(SkippedTokens, {name.text, skipped}));
  }
}

}  // namespace quindral::check
