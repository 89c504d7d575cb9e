// The parser behind CheckExpression: reads an expression as the engine reads a
// character's files, with their tolerances, and stops at the first error. Where
// the engine's reading is not known for certain it stops silently instead, so
// that every fault it reports is real. Nesting is bounded, so the work is
// linear in the input and the stack stays small.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "check/expression_check.hpp"
#include "check/expression_faults.hpp"
#include "check/expression_tokens.hpp"
#include "check/trigger_table.hpp"

namespace quindral::check {

class ExpressionParser {
 public:
  ExpressionParser(std::string_view expression, const ExpressionUse& use)
      : expression_(expression), tokens_(expression), use_(use) {}

  std::vector<ExpressionFault> Run();

 private:
  struct Stop {};  // ends the reading: after an error, or where the engine's reading is uncertain

  // expression_parser.cpp: values, operators, operands, brackets.
  void SkipEffectPrefix();
  void ParseValues();
  void ParseExpression();
  void ParseOperand(std::string_view after);
  void ParseComparedValue(std::string_view op);
  void ParseArguments(const Token& name, std::size_t count);
  void ExpectClose();
  void TakeNumber();

  // trigger_forms.cpp: what follows a name.
  void ParseName(const Token& name);
  void ParseRedirection(const RedirectionRow& row, const Token& name);
  void ParseTrigger(const TriggerRow& row, const Token& name);
  void ParseNameArgument(const Token& name, std::string_view trigger);
  void ParseKeyArgument(const Token& name);
  void ParseComponent(const TriggerRow& row, const Token& name);
  void ParseElementCount(const TriggerRow& row, const Token& name);
  void ParseProjectileContact(const Token& name);
  void ParseAttributeList(const Token& name);
  void ParseLetterValue(const TriggerRow& row, const Token& name);
  void ParseQuoted(const TriggerRow& row, const Token& name);
  void ParseTeamMode(const Token& name);
  void ParseHitDefVar(const Token& name);
  void ParseObjectVar(const Token& name, std::string_view trigger);
  void ParseClsnVar(const Token& name, bool overlap);
  void ParseOpaqueArguments();
  void ParseFlagsComparison();
  void ParseOptionalComparison();
  void SkipToEquals(const Token& name);

  // The stop after an error, and the silent one.
  [[noreturn]] void Fail(ExpressionFault fault);
  [[noreturn]] void GiveUp() { throw Stop{}; }
  void Expect(TokenKind kind);

  // Far deeper than any character writes; a deeper input is left unchecked.
  static constexpr std::size_t kMaxDepth = 64;

  // One more of a count for as long as it lives: an operand or an argument list open.
  class Open {
   public:
    explicit Open(std::size_t& count) : count_(++count) {}
    ~Open() { --count_; }
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;

   private:
    std::size_t& count_;
  };

  std::string_view expression_;
  ExpressionTokens tokens_;
  const ExpressionUse& use_;
  std::vector<ExpressionFault> faults_;
  std::size_t depth_ = 0;          // operands open inside one another
  std::size_t argumentLists_ = 0;  // argument lists and intervals open, where a comma belongs to them
  std::string_view lastTaken_;     // the text of the token taken last, for messages
};

}  // namespace quindral::check
