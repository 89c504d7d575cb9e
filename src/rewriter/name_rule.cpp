#include "rewriter/name_rule.hpp"

#include <array>

#include "rewriter/argument_helpers.hpp"
#include "rewriter/line_screen.hpp"
#include "rewriter/replacement_rule.hpp"
#include "text/text_search.hpp"

namespace quindral::rewriter {
namespace {

using text::CaseMode;
using text::Count;

constexpr RuleTable kOperatorSpacing{std::array{
    ReplacementRule{"name=", "name =", Count::All, CaseMode::NoCase},
    ReplacementRule{"name!=", "name !=", Count::All, CaseMode::NoCase},
}};

// The comparison forms whose argument is quoted, the first one present winning.
constexpr std::array kQuotedForms{text::Needle("name =", CaseMode::NoCase), text::Needle("name !=", CaseMode::NoCase)};

}  // namespace

void ApplyNameRule(std::string& text, LineScreen& screen) {
  if (screen.Possible(kNameSlice) == 0 || !text::Contains(text, kNameKeyword)) return;
  ApplyRules(text, kOperatorSpacing);
  QuoteArgumentOfFirstForm(text, kQuotedForms);
  FixQuoteSpacing(text);
  screen.Add("name !=\"");  // the bytes the rule may have put in
}

}  // namespace quindral::rewriter
