/*
 * Turns the text rows of the controller table into a lookup by controller name, and tells how the
 * value of a given key is to be read. The first call to FindController builds the index: each row
 * is split at its separators, each parameter's short code becomes a ParameterReading, and the
 * result stays in one map for the rest of the program. A caller first finds the Controller for a
 * type and then asks it for the Reading of a key. Keys are compared through KeyMatches, because
 * some names in the table are patterns rather than literal keys.
 */
#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "check/controller_table.hpp"
#include "text/text_search.hpp"

namespace quindral::check {
namespace {

// Marks a parameter that takes a list of no fixed length. It is the largest std::size_t, so it
// must be tested for before it is used as a count.
constexpr std::size_t kListLength = static_cast<std::size_t>(-1);

// Cuts the text at each separator and keeps empty parts, so "a,,b" gives three parts and an empty
// text gives one empty part. The parts are views into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    // For the last part, end is npos and end - start is larger than what remains. substr cuts the
    // length down to the rest of the text, so no special case is needed.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    // Steps over the separator. If it was the last character, start equals the size of the text,
    // which substr still accepts, and one empty part is added.
    start = end + 1;
  }
}

// Translates the code after "=" in an arity item. The whole-word codes are tried first; what is
// left is taken as a number, with or without "+enum" behind it. So "3" gives three expressions and
// "2+enum" gives two expressions followed by a word.
ParameterReading ReadingOf(std::string_view text) {
  using Kind = ParameterReading::Kind;
  if (text == "n") return {Kind::Expressions, kListLength};
  if (text == "key-form") return {Kind::KeyForm, 1};
  if (text == "flags") return {Kind::Flags, 1};
  if (text == "enum") return {Kind::Enumerated, 1};
  if (text == "string") return {Kind::Text, 1};
  // The starting value is also the fallback: from_chars leaves count alone when the text does not
  // begin with a number. The code "int(0|1)" is read this way as one expression.
  std::size_t count = 1;
  // Parsing stops at the first character that is not a digit, so for "1+enum" count becomes 1 and
  // the suffix is left for the test below.
  std::from_chars(text.data(), text.data() + text.size(), count);
  if (text.ends_with("+enum")) return {Kind::ExpressionsThenWord, count};
  return {Kind::Expressions, count};
}

// Builds the parsed form of one row. A "-" or "?" leaves the matching list empty, and only a "?"
// in the required column clears the second field, so that flag is what separates a controller with
// nothing required from one whose requirements are not known.
Controller MakeController(const ControllerRow& row) {
  Controller controller{row.name, row.required != "?", {}, {}};
  if (row.required != "-" && row.required != "?") {
    for (std::string_view name : Split(row.required, '|')) {
      // The required column writes "var(N)=" where the arity column names the parameter "var(N)".
      // Dropping the "=" gives both lists the same spelling, the one KeyMatches expects. Only the
      // loop's own view is shortened, not the row.
      if (name.ends_with('=')) name.remove_suffix(1);
      controller.requiredOneOf.emplace_back(name);
    }
  }
  if (row.arity != "-" && row.arity != "?") {
    for (std::string_view item : Split(row.arity, ',')) {
      // The first "=" divides name from code, so each item must have one: "pos=2+enum" becomes the
      // name "pos" and the code "2+enum".
      const std::size_t equals = item.find('=');
      controller.parameters.emplace_back(std::string(item.substr(0, equals)), ReadingOf(item.substr(equals + 1)));
    }
  }
  return controller;
}

// Holds the parsed controllers by name. The map is built on the first call, and the language
// guarantees that threads arriving at the same time wait for that one build. It is const
// afterwards, so pointers to its entries stay valid until the program shuts down.
const std::unordered_map<std::string_view, Controller>& Index() {
  static const std::unordered_map<std::string_view, Controller> index = [] {
    std::unordered_map<std::string_view, Controller> controllers;
    // The keys are views of the row names, so the rows must live as long as the map. They do,
    // because ControllerRows returns a static vector that is complete before this map is, and is
    // therefore destroyed after it. If a name occurred twice, emplace would keep the first row.
    for (const ControllerRow& row : ControllerRows()) controllers.emplace(row.name, MakeController(row));
    return controllers;
  }();
  return index;
}

}  // namespace

// Tests a key against a name from the table, which may be literal or hold one of two placeholders,
// "(N)" or "<n>". The comparison is case-sensitive, so the key has to come in the table's
// spelling.
bool KeyMatches(std::string_view key, std::string_view name) {
  if (const std::size_t open = name.find("(N)"); open != std::string_view::npos) {
    // The prefix includes the opening parenthesis: for "var(N)" it is "var(", so "var(12)" matches
    // while "fvar(12)" and "var" do not. What stands between the parentheses is not looked at,
    // which lets an index be an expression such as "var(3+1)".
    return key.starts_with(name.substr(0, open + 1)) && key.ends_with(')');
  }
  if (name.ends_with("<n>")) {
    name.remove_suffix(3);
    // At least one digit must follow the prefix. Without the size test the bare prefix would pass
    // too, because all_of is true for an empty range. For "text<n>", "text12" matches, while
    // "text" and "text1a" do not.
    return key.size() > name.size() && key.starts_with(name) &&
           std::all_of(key.begin() + static_cast<std::ptrdiff_t>(name.size()), key.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
  }
  return key == name;
}

// Finds how the value of a key is read for this controller by trying its parameters in table order
// and taking the first match. The answer is a copy, so it does not depend on the controller
// staying alive.
std::optional<ParameterReading> Controller::Reading(std::string_view key) const {
  // These two keys are accepted for every controller and are not listed in the rows. They are
  // tested before the parameters, so they also get a reading where the row lists none, and that
  // reading is a default-constructed one.
  if (key == "persistent" || key == "ignorehitpause") return ParameterReading{};
  for (const auto& [name, reading] : parameters) {
    if (KeyMatches(key, name)) return reading;
  }
  // The row does not list this key. A row whose arity is "?" has no parameters at all, so every
  // key other than the two above ends here; a caller must look at the controller's flag before
  // calling such a key unknown.
  return std::nullopt;
}

// Looks up a controller by its type, which may be written in any mix of ASCII case because the
// names in the table are lower case. The result is null for a type without a row and otherwise
// points into the shared index, so the caller must not delete it. Controllers marked "?" are found
// as well.
const Controller* FindController(std::string_view type) {
  // The lowered name only has to last for this statement: the iterator refers to the map's entry
  // and not to the key used for the search.
  const auto found = Index().find(text::LowerAscii(type));
  return found == Index().end() ? nullptr : &found->second;
}

}  // namespace quindral::check
