#include "rewriter/rewrite_line.hpp"

#include "rewriter/keyword_chain.hpp"
#include "rewriter/line_screen.hpp"
#include "rewriter/name_rule.hpp"
#include "rewriter/normalisation.hpp"
#include "rewriter/rewrite_stages.hpp"
#include "rewriter/time_priority_rule.hpp"

namespace quindral::rewriter {

bool RewriteLine(std::string& text) {
  if (text.empty()) return false;  // no stage changes an empty line
  // One screen, kept true through the stages, lets every rule whose text
  // cannot occur be skipped without a search.
  LineScreen screen(text);
  return RunRewriteStages(text, screen);
}

bool RunRewriteStages(std::string& text, LineScreen& screen) {
  const bool assignmentKept = NormaliseLine(text, screen);
  const bool argumentKept = ApplyTimeAndPriorityRule(text, screen);
  ApplyNameRule(text, screen);
  const bool parameterKept = RunKeywordChain(text, screen);
  const bool emptyValueKept = FinalCleanUp(text);
  return assignmentKept || argumentKept || parameterKept || emptyValueKept;
}

}  // namespace quindral::rewriter
