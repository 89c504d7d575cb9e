// The engine's state controllers and how each reads its parameters, as rows
// written from the engine's source, and an index of them by name.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quindral::check {

struct ControllerRow {
  std::string_view name;      // lower case
  std::string_view required;  // "-", "?" or alternatives joined by "|"
  std::string_view arity;     // "key=reading" joined by ","; "-" or "?" when none or not known
};

const std::vector<ControllerRow>& ControllerRows();

// How a controller reads one parameter.
struct ParameterReading {
  enum class Kind {
    Expressions,          // up to `count` comma-separated expressions (a list when count is large)
    KeyForm,              // a key written var(N) = ...: one expression
    Flags,                // letters and items such as attr
    Enumerated,           // a word from a fixed list
    Text,                 // a text in quotes
    ExpressionsThenWord,  // `count` expressions, then a word
  };
  Kind kind = Kind::Expressions;
  std::size_t count = 1;
};

struct Controller {
  std::string_view name;
  bool parametersKnown = true;             // false for a controller of later releases: nothing is checked
  std::vector<std::string> requiredOneOf;  // the block needs one of these keys; empty: none
  std::vector<std::pair<std::string, ParameterReading>> parameters;

  // The reading of `key` (lower case), persistent and ignorehitpause included;
  // none when the controller does not read it.
  std::optional<ParameterReading> Reading(std::string_view key) const;
};

// Whether `key` is the parameter `name` of the table: "var(N)" stands for any
// key "var(...)", "text<n>" for "text" and a number.
bool KeyMatches(std::string_view key, std::string_view name);

// The controller named `type` (any letter case); nullptr when the engine knows none.
const Controller* FindController(std::string_view type);

}  // namespace quindral::check
