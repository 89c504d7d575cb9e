// Ordered find-and-replace rules kept as data, and the engine that walks them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "text/text_search.hpp"

namespace quindral::rewriter {

struct ReplacementRule {
  std::string_view find;
  std::string_view replacement;
  text::Count count;
  text::CaseMode mode;
};

// Applies each rule in order, each to the result of the one before.
void ApplyRules(std::string& line, std::span<const ReplacementRule> rules);

}  // namespace quindral::rewriter
