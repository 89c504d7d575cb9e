#include "rewriter/rewrite_line.hpp"

#include "rewriter/keyword_chain.hpp"
#include "rewriter/line_screen.hpp"
#include "rewriter/name_rule.hpp"
#include "rewriter/normalisation.hpp"
#include "rewriter/recent_lines.hpp"
#include "rewriter/time_priority_rule.hpp"

namespace quindral::rewriter {

void RewriteLine(std::string& text) {
  if (text.empty()) return;  // no stage changes an empty line
  constinit thread_local RecentLines recent;
  if (recent.Recall(text)) return;
  RewriteLineByRules(text);
  recent.Remember(text);
}

void RewriteLineByRules(std::string& text) {
  if (text.empty()) return;
  // One screen, kept true through the stages, lets every rule whose text
  // cannot occur be skipped without a search.
  LineScreen screen(text);
  NormaliseLine(text, screen);
  ApplyTimeAndPriorityRule(text, screen);
  ApplyNameRule(text, screen);
  RunKeywordChain(text, screen);
  FinalCleanUp(text);
}

}  // namespace quindral::rewriter
