#include "rewriter/normalisation.hpp"

#include <array>

#include "rewriter/replacement_rule.hpp"
#include "text/text_slice.hpp"

namespace quindral::rewriter {
namespace {

using text::CaseMode;
using text::Count;

// Operator spellings and renamed names, in the order they are applied
// (after runs of spaces have been collapsed).
constexpr RuleTable kOperatorAndNameRules{std::array{
    ReplacementRule{"=>", ">=", Count::All, CaseMode::Exact},
    ReplacementRule{"=<", "<=", Count::All, CaseMode::Exact},
    ReplacementRule{"= >", ">=", Count::All, CaseMode::Exact},
    ReplacementRule{"= <", "<=", Count::All, CaseMode::Exact},
    ReplacementRule{"< =", "<=", Count::All, CaseMode::Exact},
    ReplacementRule{"> =", ">=", Count::All, CaseMode::Exact},
    ReplacementRule{"=!", "!=", Count::All, CaseMode::Exact},
    ReplacementRule{"= !", "!=", Count::All, CaseMode::Exact},
    ReplacementRule{"MakeExplod", "Explod", Count::First, CaseMode::NoCase},
    ReplacementRule{"NumHelperid", "NumHelper", Count::First, CaseMode::NoCase},
    ReplacementRule{"NumExplodid", "NumExplod", Count::First, CaseMode::NoCase},
}};

// Blanks around separators; skipped for section headers ("[State 200, 1]").
constexpr RuleTable kSeparatorRules{std::array{
    ReplacementRule{", ", ",", Count::All, CaseMode::Exact},
    ReplacementRule{" ,", ",", Count::All, CaseMode::Exact},
    ReplacementRule{". ", ".", Count::All, CaseMode::Exact},
    ReplacementRule{" .", ".", Count::All, CaseMode::Exact},
}};

// Every run of blanks becomes one blank, as replacing two blanks by one until
// none are left would do, in one pass.
void CollapseSpaceRuns(std::string& text) {
  std::size_t run = 1;
  while (run < text.size() && !(text[run] == ' ' && text[run - 1] == ' ')) ++run;
  if (run >= text.size()) return;
  std::size_t write = run;
  for (std::size_t read = run + 1; read < text.size(); ++read) {
    if (text[read] == ' ' && text[write - 1] == ' ') continue;
    text[write++] = text[read];
  }
  text.resize(write);
}

}  // namespace

void NormaliseLine(std::string& text) {
  text::CharacterSet held(text);
  NormaliseLine(text, held);
}

void NormaliseLine(std::string& text, text::CharacterSet& held) {
  CollapseSpaceRuns(text);
  ApplyRules(text, kOperatorAndNameRules, held);
  if (!text::SameTextExact(text::LeftChars(text, 1), "[")) ApplyRules(text, kSeparatorRules, held);
}

void FinalCleanUp(std::string& text) {
  text::TrimSpacesInPlace(text);
  if (text.empty()) return;
  const char last = text.back();
  if (last == ',' || last == '-' || last == '=' || last == '!') text.pop_back();
}

}  // namespace quindral::rewriter
