// Every kind of finding the checker gives: its stable code, severity, message in
// Portuguese and, where the engine has one, the engine's own text, in one table.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/expression_check.hpp"
#include "check/finding.hpp"

namespace quindral::check {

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

struct CodeText {
  Code code;
  Severity severity;
  std::string_view name;     // the stable code
  std::string_view message;  // Portuguese; a detail may follow after ": "
  std::string_view engine;   // the engine's text, "{}" standing for each argument in turn; empty: none
};

std::span<const CodeText> CodeTexts();
const CodeText& TextOf(Code code);

// The findings of one file, kept in the order they are found and handed out by line.
// A huge file with very many of one kind costs no more memory: the first
// kKeptPerCode of each code are kept, the last of them saying how many more there were.
class FileFindings {
 public:
  static constexpr std::size_t kKeptPerCode = 1000;

  explicit FileFindings(std::string file) : file_(std::move(file)) {}
  void Add(Code code, std::size_t line, std::string_view detail = {},
           std::initializer_list<std::string_view> engineArguments = {});
  // A fault of the expression on `line`.
  void Add(const ExpressionFault& fault, std::size_t line);
  // Moves the findings, ordered by line (the order found among one line's), to the end of `out`.
  void MoveTo(std::vector<Finding>& out);

 private:
  bool Keeps(std::string_view code);

  std::string file_;
  std::vector<Finding> findings_;
  std::map<std::string, std::size_t, std::less<>> counts_;  // code -> findings of it, kept or not
};

}  // namespace quindral::check
