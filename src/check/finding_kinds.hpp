// What each finding is, as codes the front ends word: the kinds of the file
// checks and of the expression check, and the form of a message that has more than one.
#pragma once

#include <variant>

namespace quindral::check {

// A kind of finding of the file checks.
enum class Code {
  UnknownController,
  ControllerWithoutType,
  MissingTrigger1,
  KeyWithoutEquals,
  EmptyValue,
  EmptyEnumeratedValue,
  RequiredParameterMissing,
  TooFewValues,
  InvalidValue,
  TextNotQuoted,
  CommandNameNotQuoted,
  FileNotFound,
  DroppedLine,
  TriggerNumberGap,
  MisspeltStatedef,
  StateBeforeStatedef,
  DuplicateStatedef,
  DuplicateKey,
  SemicolonInQuotes,
  DroppedFrame,
  MissingCollisionBoxes,
  ActionWithoutFrames,
  DuplicateAction,
  FileNameOnlyOnWindows,
  NonAsciiFileNameNotFound,
  AnimationFileNotFound,
  SoundFileNotFound,
  FileNotLoaded,
};

// A kind of fault of an expression.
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

// Which of its messages a kind gives, for the kinds that have more than one.
enum class MessageForm {
  Plain,
  ClosingWithoutOpening,  // UnbalancedParentheses: a ')' with no '(' before it
  MissingClosing,         // UnbalancedParentheses: no ')' at the end
  MissingLimitComma,      // IncompleteInterval: no comma between the two limits
  MissingLimitEnd,        // IncompleteInterval: no ']' or ')' after the second limit
};

using FindingKind = std::variant<Code, ExpressionFaultKind>;

}  // namespace quindral::check
