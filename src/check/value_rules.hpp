// The accepted values of controller keys that the engine does not read as
// expressions, as rows written from the engine's source, and their check; and
// the expression keys that take an effect prefix.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quindral::check {

struct ValueRule {
  enum class Kind {
    AttributeList,  // state letters S C A, then ", XY" items
    FirstLetter,    // only the first letter is read: one of `accepted`
    Word,           // one of the words of `accepted`, joined by "|", any letter case
    NotChecked,     // the engine takes any value of the key (or reads it as it can)
  };
  std::string_view controllers;  // joined by ","; "statedef" for the [Statedef] keys
  std::string_view keys;         // joined by ","
  Kind kind;
  std::string_view accepted;
  bool emptyAccepted = false;
};

std::span<const ValueRule> ValueRules();

// The rule of `key` (lower case) of `controller` (lower case); none when no row names it.
const ValueRule* FindValueRule(std::string_view controller, std::string_view key);

enum class ValueVerdict { Accepted, Empty, Invalid };

// Whether `value` passes `rule`. An empty item of an attribute list (a trailing
// comma) passes only when `emptyAttributeItemsAccepted` (a character of the 1.x releases).
ValueVerdict JudgeValue(const ValueRule& rule, std::string_view value, bool emptyAttributeItemsAccepted);

// The expression keys whose value may start with the prefix of a common effect
// or sound (`F8`, `S0, 1`), from the engine's data and the controllers' documentation.
struct EffectPrefixRow {
  std::string_view controllers;  // joined by ","; "statedef" for the [Statedef] keys
  std::string_view keys;         // joined by ","
};
std::span<const EffectPrefixRow> EffectPrefixRows();

// Whether `key` (lower case) of `controller` (lower case, or "statedef") takes an effect prefix.
bool TakesEffectPrefix(std::string_view controller, std::string_view key);

}  // namespace quindral::check
