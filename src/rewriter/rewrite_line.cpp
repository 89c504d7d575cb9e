#include "rewriter/rewrite_line.hpp"

#include "rewriter/keyword_chain.hpp"
#include "rewriter/name_rule.hpp"
#include "rewriter/normalisation.hpp"
#include "rewriter/time_priority_rule.hpp"

namespace quindral::rewriter {

void RewriteLine(std::string& text) {
  NormaliseLine(text);
  ApplyTimeAndPriorityRule(text);
  ApplyNameRule(text);
  RunKeywordChain(text);
  FinalCleanUp(text);
}

}  // namespace quindral::rewriter
