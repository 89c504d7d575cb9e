#include "rewriter/rewrite_line.hpp"

#include "rewriter/keyword_chain.hpp"
#include "rewriter/name_rule.hpp"
#include "rewriter/normalisation.hpp"
#include "rewriter/time_priority_rule.hpp"

namespace quindral::rewriter {

void RewriteLine(std::string& text) {
  // One set of the bytes the line holds, kept true through the stages, lets
  // every rule whose text cannot occur be skipped without a search.
  text::CharacterSet held(text);
  NormaliseLine(text, held);
  ApplyTimeAndPriorityRule(text, held);
  ApplyNameRule(text, held);
  RunKeywordChain(text, held);
  FinalCleanUp(text);
}

}  // namespace quindral::rewriter
