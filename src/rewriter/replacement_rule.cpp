#include "rewriter/replacement_rule.hpp"

namespace quindral::rewriter {

void ApplyRule(std::string& line, const ReplacementRule& rule) {
  text::ReplaceText(line, rule.find, rule.replacement, rule.count, rule.mode);
}

void ApplyRules(std::string& line, std::span<const ReplacementRule> rules) {
  text::CharacterSet held(line);
  ApplyRules(line, rules, held);
}

void ApplyRules(std::string& line, std::span<const ReplacementRule> rules, text::CharacterSet& held) {
  for (const ReplacementRule& rule : rules) {
    if (!held.MayContain(rule.needs)) continue;
    if (text::ReplaceText(line, rule.find, rule.replacement, rule.count, rule.mode)) held.Add(rule.replacement);
  }
}

}  // namespace quindral::rewriter
