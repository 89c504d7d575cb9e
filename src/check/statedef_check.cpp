/*
 * Checks the lines of a Statedef block against a small table of keys. The table's number decides
 * the path: above 0 the value is parsed as that many expressions at most, and 0 sends it to the
 * value rules as a letter. Names outside the table are passed over, and a repeated key is only
 * compared with its first value.
 */
#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "check/block_checks.hpp"
#include "check/value_rules.hpp"
#include "text/text_search.hpp"

namespace quindral::check {
namespace {

constexpr std::array kStatedefKeys{
    StatedefKey{"type", 0},          StatedefKey{"movetype", 0},       StatedefKey{"physics", 0},
    StatedefKey{"anim", 1},          StatedefKey{"velset", 3},         StatedefKey{"ctrl", 1},
    StatedefKey{"poweradd", 1},      StatedefKey{"juggle", 1},         StatedefKey{"facep2", 1},
    StatedefKey{"hitdefpersist", 1}, StatedefKey{"movehitpersist", 1}, StatedefKey{"hitcountpersist", 1},
    StatedefKey{"sprpriority", 1},
};

}  // namespace

std::span<const StatedefKey> StatedefKeys() { return kStatedefKeys; }

void CheckStatedefBlock(const StateBlock& block, const StateContext& context, FileFindings& findings) {
  // The views point into the key table and into `block`, so both outlive the map.
  std::map<std::string_view, std::string_view> seen;  // key -> its first value
  for (const BlockLine& line : block.lines) {
    // A Word line carries its text in `value`, not in `key`.
    const std::string name = line.kind == IniLine::Kind::Word ? text::LowerAscii(line.value) : line.key;
    const auto* key =
        std::find_if(kStatedefKeys.begin(), kStatedefKeys.end(), [&](const StatedefKey& k) { return k.name == name; });
    if (key == kStatedefKeys.end()) continue;
    // Handled before `seen` is touched, so a bare word never counts as the first value of its key.
    if (line.kind == IniLine::Kind::Word) {
      findings.Add(Code::DroppedLine, line.number, line.value);
      continue;
    }
    if (const auto [first, isNew] = seen.emplace(key->name, line.value); !isNew) {
      ReportRepeat(line, first->second, findings);
      continue;
    }
    if (key->values > 0) {
      CheckExpressionValue(line, context.Use(key->values, TakesEffectPrefix("statedef", line.key)), findings);
      continue;
    }
    const std::string_view value = line.kind == IniLine::Kind::Key ? std::string_view(line.value) : "";
    // The rule is used without a null test: a key given 0 in the table needs a "statedef" row in
    // the value rules, as type, movetype and physics have.
    switch (JudgeValue(*FindValueRule("statedef", line.key), value, context.emptyAttributeItemsAccepted)) {
      case ValueVerdict::Accepted: break;
      case ValueVerdict::Empty: findings.Add(Code::EmptyEnumeratedValue, line.number, line.key, {line.key}); break;
      case ValueVerdict::Invalid:
        findings.Add(Code::InvalidValue, line.number, line.key + " = " + line.value, {line.key, line.value});
    }
  }
}

// The texts are compared exactly: "ctrl = 1" twice is silent, while "type = S" followed by "type =
// s" is reported.
void ReportRepeat(const BlockLine& line, std::string_view firstValue, FileFindings& findings) {
  if (line.value != firstValue) findings.Add(Code::DuplicateKey, line.number, line.key + " = " + line.value);
}

// A missing "=" is tested before an empty value, so such a line gets one finding and its
// expression is not parsed.
void CheckExpressionValue(const BlockLine& line, const ExpressionUse& use, FileFindings& findings) {
  if (line.kind == IniLine::Kind::KeyWithoutEquals) {
    findings.Add(Code::KeyWithoutEquals, line.number, line.key, {line.key});
  } else if (line.value.empty()) {
    findings.Add(Code::EmptyValue, line.number, line.key, {line.key});
  } else {
    for (const ExpressionFault& fault : CheckExpression(line.value, use)) findings.Add(fault, line.number);
  }
}

}  // namespace quindral::check
