/*
 * Checks one controller block in stages: its type, the words standing alone, the triggers, then
 * the parameters. The first type line selects the controller, and its table entry decides which
 * keys are read and how. Without a known controller the words and triggers are still checked, but
 * the parameters are not. Triggers and parameters both hand their expressions to the shared
 * expression check, while flags, enumerated values and quoted texts are judged here or by the
 * value rules.
 */
#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string_view>

#include "check/block_checks.hpp"
#include "check/controller_table.hpp"
#include "check/value_rules.hpp"
#include "text/text_search.hpp"

namespace quindral::check {
namespace {

// "trigger7": 7; none for triggerall and for what the engine does not number ("trigger", "trigger01").
std::optional<unsigned long> TriggerNumber(std::string_view key) {
  if (!key.starts_with("trigger")) return std::nullopt;
  key.remove_prefix(7);
  unsigned long number = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
  // The empty test must come before key[0]. Refusing a leading 0 also refuses "trigger0", so a
  // number returned is at least 1; CheckTriggers counts up from there.
  if (key.empty() || key[0] == '0' || error != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return number;
}

// One such key in a block is enough to keep CheckTriggers from reporting a missing trigger1.
bool IsOddTriggerKey(std::string_view key) {
  return key.starts_with("trigger") && key != "triggerall" && !TriggerNumber(key);
}

// The triggers: trigger1 is needed (a "triggerall = 0" spares it beside another
// numbered trigger); the groups after a gap in the numbers are dropped, unchecked.
void CheckTriggers(const StateBlock& block, const StateContext& context, bool typed, FileFindings& findings) {
  std::map<unsigned long, std::size_t> firstLines;  // trigger number -> its first line
  bool triggerAllZero = false;
  bool oddTriggerKeys = false;
  for (const BlockLine& line : block.lines) {
    if (line.kind == IniLine::Kind::Word) continue;
    if (const auto number = TriggerNumber(line.key)) firstLines.emplace(*number, line.number);
    triggerAllZero |= line.key == "triggerall" && line.kind == IniLine::Kind::Key && line.value == "0";
    oddTriggerKeys |= IsOddTriggerKey(line.key);
  }
  // The map runs in ascending order, so the walk stops at the first missing number: triggers 1, 2,
  // 4 give 2, and triggers 2, 3 give 0, which is handled as a missing trigger1 and not as a gap.
  unsigned long contiguous = 0;
  for (const auto& [number, line] : firstLines) {
    if (number != contiguous + 1) break;
    contiguous = number;
  }
  if (contiguous == 0) {
    // A block without its type is reported once, for the type.
    if (typed && !(triggerAllZero && !firstLines.empty()) && !oddTriggerKeys) {
      findings.Add(Code::MissingTrigger1, block.headerLine);
    }
  } else if (const auto gap = firstLines.upper_bound(contiguous); gap != firstLines.end()) {
    // The lowest dropped number need not come first in the file. With triggers 1, 2, 5 and 4 in
    // that order, the finding stands on the line of trigger5 and names 3 as the missing number.
    std::size_t first = gap->second;
    for (auto it = gap; it != firstLines.end(); ++it) first = std::min(first, it->second);
    findings.Add(Code::TriggerNumberGap, first, std::vector<std::string>{std::to_string(contiguous + 1)});
  }
  // A second pass is needed because which groups count is known only once every trigger line has
  // been seen.
  for (const BlockLine& line : block.lines) {
    if (line.kind == IniLine::Kind::Word) continue;
    const auto number = TriggerNumber(line.key);
    if (line.key == "triggerall" || (number && *number <= contiguous)) {
      CheckExpressionValue(line, context.Use(1), findings);
    }
  }
}

// The comma-separated values of an expression list, the commas inside brackets and quotes left out.
std::size_t ValueCount(std::string_view value) {
  // Counts the commas outside brackets and quotes, plus one: "ifelse(a,b,c), 2" has 2 values.
  // Depth stops at 0, so a stray closing bracket does not hide the commas after it. An empty text
  // would count as 1, so the caller leaves those out.
  std::size_t count = 1;
  int depth = 0;
  bool quoted = false;
  for (const char c : value) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '(' || c == '[') ++depth;
    if ((c == ')' || c == ']') && depth > 0) --depth;
    if (c == ',' && depth == 0) ++count;
  }
  return count;
}

// The palette effects read their colour keys as three values at least.
bool NeedsThreeValues(std::string_view controller, std::string_view key) {
  return (controller == "palfx" || controller == "allpalfx" || controller == "bgpalfx") &&
         (key == "add" || key == "mul" || key == "sinadd" || key == "sinmul");
}

void CheckParameter(const Controller& controller, const BlockLine& line, const ParameterReading& reading,
                    const StateContext& context, FileFindings& findings) {
  using Kind = ParameterReading::Kind;
  switch (reading.kind) {
    case Kind::Expressions:
    case Kind::KeyForm:
      // Too few values replace the expression check, so "add = 10,20" gives one finding here. An
      // empty value or a key without "=" goes on to CheckExpressionValue, which has errors of its
      // own for them.
      if (line.kind == IniLine::Kind::Key && !line.value.empty() && NeedsThreeValues(controller.name, line.key) &&
          ValueCount(line.value) < 3) {
        findings.Add(Code::TooFewValues, line.number, line.key + " = " + line.value, {line.key});
        return;
      }
      CheckExpressionValue(line, context.Use(reading.count, TakesEffectPrefix(controller.name, line.key)), findings);
      return;
    case Kind::ExpressionsThenWord: return;
    case Kind::Text:
      // A ";" inside the quotes cuts the text before its closing quote, which the engine stops at.
      if (line.kind == IniLine::Kind::Key && !line.value.empty() &&
          (line.value.front() != '"' || line.value.find('"', 1) == std::string::npos)) {
        findings.Add(Code::TextNotQuoted, line.number, line.key + " = " + line.value, {line.key});
      }
      return;
    case Kind::Flags:
    case Kind::Enumerated: break;
  }
  // Only flags and enumerated values get here. A key without a rule passes unchecked.
  const ValueRule* rule = FindValueRule(controller.name, line.key);
  if (rule == nullptr) return;
  // A line that is not a full key and value is judged as an empty value.
  const std::string_view value = line.kind == IniLine::Kind::Key ? std::string_view(line.value) : "";
  switch (JudgeValue(*rule, value, context.emptyAttributeItemsAccepted)) {
    case ValueVerdict::Accepted: return;
    case ValueVerdict::Empty: findings.Add(Code::EmptyEnumeratedValue, line.number, line.key, {line.key}); return;
    case ValueVerdict::Invalid:
      findings.Add(Code::InvalidValue, line.number, line.key + " = " + line.value, {line.key, line.value});
  }
}

// The engine's own words for some missing parameters; "<key> not specified" for the others.
std::string MissingParameterSubject(const Controller& controller) {
  if (controller.name == "assertspecial") return "AssertSpecial flags";
  if (controller.name == "reversaldef") return "ReversalDef reversal.attr";
  // front() needs at least one name. CheckParameters calls this only when a required name was not
  // found, which cannot happen with an empty list.
  return controller.requiredOneOf.front();
}

void CheckParameters(const Controller& controller, const StateBlock& block, const StateContext& context,
                     FileFindings& findings) {
  std::map<std::string, std::string> seen;  // key -> its first value
  bool hasRequired = controller.requiredOneOf.empty();
  for (const BlockLine& line : block.lines) {
    if (line.kind == IniLine::Kind::Word || line.key == "type" || line.key.starts_with("trigger")) continue;
    const std::optional<ParameterReading> reading = controller.Reading(line.key);
    if (!reading) continue;
    // Being present is enough: a required key whose value is then found wrong does not also count
    // as missing. Any one of the names satisfies the requirement.
    hasRequired |= std::any_of(controller.requiredOneOf.begin(), controller.requiredOneOf.end(),
                               [&](const std::string& name) { return KeyMatches(line.key, name); });
    // emplace leaves the first value in place, so a third occurrence is also compared with the
    // first. Later values are not checked themselves.
    if (const auto [first, isNew] = seen.emplace(line.key, line.value); !isNew) {
      ReportRepeat(line, first->second, findings);
      continue;
    }
    CheckParameter(controller, line, *reading, context, findings);
  }
  if (!hasRequired) {
    std::string names;  // one from the next by "|", for the words to list as alternatives
    for (const std::string& name : controller.requiredOneOf) names += (names.empty() ? "" : "|") + name;
    findings.Add(Code::RequiredParameterMissing, block.headerLine, names, {MissingParameterSubject(controller)});
  }
}

}  // namespace

void CheckControllerBlock(const StateBlock& block, const StateContext& context, FileFindings& findings) {
  const BlockLine* type = nullptr;
  for (const BlockLine& line : block.lines) {
    if (line.key == "type" && line.kind == IniLine::Kind::Key) {
      if (type != nullptr) {
        // Type names are compared without regard to case. For "VelSet" and then "velset" the
        // line's own value is passed as the first one, so ReportRepeat sees no difference.
        ReportRepeat(line, text::LowerAscii(type->value) == text::LowerAscii(line.value) ? line.value : type->value,
                     findings);
      } else {
        type = &line;
      }
    }
  }
  // Stays nullptr for a missing, empty or unknown type, and the steps below must allow for that.
  const Controller* controller = nullptr;
  if (type == nullptr || type->value.empty()) {
    findings.Add(Code::ControllerWithoutType, block.headerLine);
  } else if (controller = FindController(type->value); controller == nullptr) {
    findings.Add(Code::UnknownController, type->number, type->value, {text::LowerAscii(type->value)});
  }
  // A word alone is dropped: worth telling where it is a key the controller reads.
  for (const BlockLine& line : block.lines) {
    if (line.kind != IniLine::Kind::Word) continue;
    const std::string word = text::LowerAscii(line.value);
    if (word == "type" || word == "triggerall" || TriggerNumber(word) ||
        (controller != nullptr && controller->Reading(word))) {
      findings.Add(Code::DroppedLine, line.number, line.value);
    }
  }
  // An unknown type still counts as a type here, so its block can also be reported for a missing
  // trigger1.
  CheckTriggers(block, context, type != nullptr && !type->value.empty(), findings);
  if (controller != nullptr && controller->parametersKnown) CheckParameters(*controller, block, context, findings);
}

}  // namespace quindral::check
