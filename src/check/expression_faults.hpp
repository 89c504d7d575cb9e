// The faults an expression can hold: one row each, with its stable code, its
// severity, the Portuguese message and the engine's own text where it has one.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "check/expression_check.hpp"

namespace quindral::check {

enum class ExpressionFaultKind {
  UnbalancedParentheses,
  UnknownTrigger,
  UnknownRedirection,
  MissingRedirectionComma,
  MissingEquals,
  SkippedTokens,
  MissingTimeModRemainder,
  MissingOperator,
  DroppedNumber,
  IncompleteExpression,
  IncompleteInterval,
  MissingArgumentList,
  WrongArgumentCount,
  MissingComponent,
  AnimElemZero,
  AnimElemNegative,
  TimeModZero,
  NotAnInteger,
  InvalidStateLetter,
  InvalidTeamMode,
  UnquotedText,
  UnclosedText,
  UnknownCommand,
  CommandLetterCase,
  UnknownNameArgument,
  InvalidNameArgument,
  InvalidCollisionBoxType,
  UnknownConstant,
  TooManyValues,
  TrailingComma,
  InvalidNumber,
};

struct ExpressionFaultRow {
  ExpressionFaultKind kind;
  Severity severity;
  std::string_view code;
  std::string_view message;  // each "{}" stands for one detail of the place, in order
  std::string_view engine;   // the same for the engine's details; empty when the engine has no text of its own
};

std::span<const ExpressionFaultRow> ExpressionFaultRows();

// The fault of `kind`, with `details` put into its message and `engineDetails` into its engine text.
ExpressionFault MakeExpressionFault(ExpressionFaultKind kind, std::initializer_list<std::string_view> details,
                                    std::initializer_list<std::string_view> engineDetails = {});

}  // namespace quindral::check
