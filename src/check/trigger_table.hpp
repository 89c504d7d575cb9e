// The engine's triggers and redirection keywords, with the shape of what
// follows each name. Names are lower case; the engine reads them without case.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quindral::check {

enum class TriggerShape {
  Plain,              // the name alone: Time
  OptionalArgument,   // the name, or the name and one argument: NumHelper, NumHelper(10)
  Arguments,          // `arity` expressions in parentheses: IfElse(a, b, c)
  Assignable,         // one argument, then optionally ":= expression": Var(3) := 1
  NamedAssignable,    // a free name in parentheses, then optionally ":= expression": Map(hits)
  NameArgument,       // a name of the name-argument table in parentheses: Const(size.height)
  KeyArgument,        // a button of the name-argument table, with letter case: InputTime(a)
  Component,          // the name and one of `values` ("x|y|z"): Pos X
  AnimElem,           // AnimElem = n [, op m]
  TimeMod,            // TimeMod = d, r
  ProjectileContact,  // ProjHit<id> = 0|1 [, op t]; the id is glued to the name
  AttributeList,      // HitDefAttr = SCA, NA, SP
  LetterValue,        // = one letter among `values`, the first of a word: StateType = S
  TeamMode,           // = single, simul, turns or tag
  CommandName,        // = "name" of a command
  QuotedText,         // = "text": Name = "Kung Fu Man"
  HitDefVar,          // HitDefVar(name), then "= flags" after guardflag and hitflag
  ObjectVar,          // ExplodVar(id, index, name), ProjVar(...)
  ClsnVar,            // ClsnVar(box, index, side)
  ClsnOverlap,        // ClsnOverlap(box, index, box)
  Unknown,            // known only to later releases: the name, and any arguments in parentheses
};

struct TriggerRow {
  std::string_view name;
  TriggerShape shape;
  std::uint8_t arity;       // Arguments, OptionalArgument, Assignable: how many expressions
  std::string_view values;  // Component: "x|y|z"; LetterValue: the letters accepted
};

// How a redirection keyword takes its argument: parent, helper(2), playerid(var(1)).
enum class RedirectionArgument { None, Optional, Required };

struct RedirectionRow {
  std::string_view name;
  RedirectionArgument argument;
};

// Every row, sorted by name.
std::span<const TriggerRow> TriggerRows();
std::span<const RedirectionRow> RedirectionRows();

// The row of `lowerName`, or nullptr.
const TriggerRow* FindTrigger(std::string_view lowerName);
const RedirectionRow* FindRedirection(std::string_view lowerName);

}  // namespace quindral::check
