// Checks one expression of a trigger or a controller parameter against the
// engine's grammar and vocabulary.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "check/finding.hpp"
#include "check/finding_kinds.hpp"

namespace quindral::check {

// Names of the `[Command]` sections of the character and of the engine's common
// commands; the engine compares them with letter case.
using CommandNames = std::unordered_set<std::string>;

// Names of the character's own `[Constants]` entries, in lower case: `Const(name)` reads them too.
using ConstantNames = std::unordered_set<std::string>;

// How a key reads its value.
struct ExpressionUse {
  std::size_t maxValues = 1;               // comma-separated values the key takes
  const CommandNames* commands = nullptr;  // nullptr: `Command = "..."` is not checked
  // nullptr: the character's constants are not known (its constants file is missing), so a
  // `Const(name)` of a name the engine does not know is not reported.
  const ConstantNames* constants = nullptr;
  // The value may start with the prefix of a common effect or sound (F, S, and
  // others a screen pack defines), as sparkno, hitsound and anim do: `S0, 1`, `F8`.
  bool effectPrefix = false;
};

// A fault of an expression: a finding without its file and line.
struct ExpressionFault {
  Severity severity = Severity::Error;
  std::string code;
  ExpressionFaultKind kind = ExpressionFaultKind::UnbalancedParentheses;
  MessageForm form = MessageForm::Plain;
  std::vector<std::string> details;  // what its message names, in order
  std::string engine;
};

// Checks `expression`, the value after a key's "=" with its comment already cut off.
// Reports the first error the engine would stop at, and the warnings met before it.
// A blank expression has no fault here: whether the key may be empty is the caller's to say.
std::vector<ExpressionFault> CheckExpression(std::string_view expression, const ExpressionUse& use);

}  // namespace quindral::check
