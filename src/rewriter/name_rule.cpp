#include "rewriter/name_rule.hpp"

#include <array>

#include "rewriter/argument_helpers.hpp"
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
constexpr std::array<std::string_view, 2> kQuotedForms{"name =", "name !="};
constexpr std::string_view kName = "name";

}  // namespace

void ApplyNameRule(std::string& text) {
  if (!text::ContainsNoCase(text, kName)) return;
  ApplyRules(text, kOperatorSpacing);
  for (const std::string_view form : kQuotedForms) {
    if (text::ContainsNoCase(text, form)) {
      QuoteArgument(text, form);
      break;
    }
  }
  FixQuoteSpacing(text);
}

void ApplyNameRule(std::string& text, text::CharacterSet& held) {
  static constexpr text::CharacterSet kNameNeeds(kName);
  if (!held.MayContain(kNameNeeds)) return;
  ApplyNameRule(text);
  held.Add("name !=\"");
}

}  // namespace quindral::rewriter
