#include "rewriter/replacement_rule.hpp"

namespace quindral::rewriter {

void ApplyRules(std::string& line, std::span<const ReplacementRule> rules) {
  for (const ReplacementRule& rule : rules) {
    text::ReplaceText(line, rule.find, rule.replacement, rule.count, rule.mode);
  }
}

}  // namespace quindral::rewriter
