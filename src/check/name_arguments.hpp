// The names that Const(...), GetHitVar(...) and the other name-argument
// triggers accept, and what the engine does with a name it does not know.
#pragma once

#include <span>
#include <string_view>

namespace quindral::check {

struct NameArgumentRow {
  std::string_view trigger;  // lower case
  std::string_view name;     // lower case, except the buttons of inputtime
};

// What an unknown name does, per trigger.
enum class UnknownNameOutcome {
  Accepted,         // no error and no warning: the value is looked up elsewhere or undefined
  ReadsZero,        // Const: looked up in the character's [Constants], 0 when absent
  InvalidData,      // "Invalid data: <name>"
  InvalidArgument,  // "Invalid argument: %s<name>"
  InvalidBoxType,   // "Invalid collision box type"
};

// Every row, sorted by trigger, then name.
std::span<const NameArgumentRow> NameArgumentRows();

// Whether `trigger` accepts `name` (both as the rows spell them).
bool IsKnownNameArgument(std::string_view trigger, std::string_view name);

// What `trigger` does with a name it does not know.
UnknownNameOutcome OutcomeOfUnknownName(std::string_view trigger);

}  // namespace quindral::check
