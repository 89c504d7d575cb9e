/*
 * Runs one rule through ReplaceText; the result tells ApplyPossibleRules whether the screen must
 * take in new bytes.
 */
#include "rewriter/replacement_rule.hpp"

namespace quindral::rewriter {

void ApplyRule(std::string& line, const ReplacementRule& rule) { ApplyRuleFound(line, rule); }

bool ApplyRuleFound(std::string& line, const ReplacementRule& rule) {
  return text::ReplaceText(line, rule.find, rule.replacement, rule.count);
}

}  // namespace quindral::rewriter
