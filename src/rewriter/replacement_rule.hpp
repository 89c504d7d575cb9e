// Ordered find-and-replace rules kept as data, and the engine that walks them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "text/character_set.hpp"
#include "text/text_search.hpp"

namespace quindral::rewriter {

struct ReplacementRule {
  std::string_view find;
  std::string_view replacement;
  text::Count count;
  text::CaseMode mode;
  text::CharacterSet needs = text::CharacterSet(find);  // the bytes a line must hold for `find` to occur
};

void ApplyRule(std::string& line, const ReplacementRule& rule);

// Applies each rule in order, each to the result of the one before. Rules
// whose find text cannot occur in the line are skipped without a search.
void ApplyRules(std::string& line, std::span<const ReplacementRule> rules);

// The same, with the caller's set of the bytes the line may hold; the set
// gains the bytes of every replacement made, so it stays true for the line.
void ApplyRules(std::string& line, std::span<const ReplacementRule> rules, text::CharacterSet& held);

// True when every rule has something to find; an empty find text would
// silently do nothing.
constexpr bool HasFindTexts(std::span<const ReplacementRule> rules) {
  for (const ReplacementRule& rule : rules) {
    if (rule.find.empty()) return false;
  }
  return true;
}

}  // namespace quindral::rewriter
