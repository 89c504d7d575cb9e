#include "rewriter/replacement_rule.hpp"

namespace quindral::rewriter {

void ApplyRule(std::string& line, const ReplacementRule& rule) {
  text::ReplaceText(line, rule.find, rule.replacement, rule.count, rule.mode);
}

void ApplyRules(std::string& line, std::span<const ReplacementRule> rules) {
  for (const ReplacementRule& rule : rules) ApplyRule(line, rule);
}

}  // namespace quindral::rewriter
